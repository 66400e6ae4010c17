#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace e2e {

// An X server of a test's own, beside the session that run-e2e started: Xvfb on a free display with the
// screens asked for, and openbox managing its first screen. Both are ended by process id when it goes.
class PrivateDisplay {
public:
    // screens: one Xvfb screen each, as WIDTHxHEIGHTxDEPTH.
    explicit PrivateDisplay(const QStringList& screens);
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // What went wrong in starting it; empty when it runs.
    const QString& error() const { return error_; }

    // The name that DISPLAY takes for one of its screens, such as ":5.1".
    QString screenName(int screen) const;

private:
    bool startXvfb(const QStringList& screens);
    bool startOpenbox();
    static void stop(QProcess& process);

    QTemporaryDir home_;
    QProcess xvfb_;
    QProcess openbox_;
    QString display_;  // ":N"
    QString error_;
};

}  // namespace e2e
