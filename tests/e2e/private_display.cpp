/*
 * Runs an X server of the test's own: Xvfb first, then openbox, which needs the display number
 * that Xvfb reports. The constructor stops at the first failure and leaves its reason in error_.
 * The destructor stops openbox before Xvfb. home_ gives openbox fresh configuration and cache
 * folders.
 */
#include "private_display.h"

#include <QProcessEnvironment>

#include "desktop.h"

namespace e2e {

PrivateDisplay::PrivateDisplay(const QStringList& screens) {
    if (!home_.isValid()) {
        error_ = "no temporary folder: " + home_.errorString();
        return;
    }
    // openbox is started only once Xvfb has given a display.
    if (startXvfb(screens)) startOpenbox();
}

PrivateDisplay::~PrivateDisplay() {
    // openbox is stopped first, while its server still runs.
    stop(openbox_);
    stop(xvfb_);
}

QString PrivateDisplay::screenName(int screen) const { return display_ + QLatin1Char('.') + QString::number(screen); }

bool PrivateDisplay::startXvfb(const QStringList& screens) {
    // Xvfb picks a free display by itself and writes its number to standard output once it takes connections.
    QStringList arguments{"-displayfd", "1", "-nolisten", "tcp"};
    // Screen n gets the nth spec: {"1024x768x24", "800x600x8"} gives "-screen 0 1024x768x24
    // -screen 1 800x600x8".
    for (qsizetype n = 0; n < screens.size(); ++n) arguments << "-screen" << QString::number(n) << screens[n];
    xvfb_.start("Xvfb", arguments);
    if (!xvfb_.waitForStarted(kPatienceMs)) {
        error_ = "Xvfb did not start: " + xvfb_.errorString();
        return false;
    }
    // Waits for a whole line; the loop also ends when a read wait runs out or Xvfb exits.
    while (!xvfb_.canReadLine() && xvfb_.waitForReadyRead(kPatienceMs)) {
    }
    const QString number = QString::fromLatin1(xvfb_.readLine()).trimmed();
    // An empty line means Xvfb wrote no number before exiting or before the wait ran out.
    if (number.isEmpty()) {
        error_ =
            "Xvfb " + arguments.join(' ') + " gave no display: " + QString::fromLocal8Bit(xvfb_.readAllStandardError());
        return false;
    }
    // For example "5" becomes ":5", and screenName(1) then gives ":5.1".
    display_ = QLatin1Char(':') + number;
    return true;
}

bool PrivateDisplay::startOpenbox() {
    // openbox with its default settings, whatever the user's own configuration says.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display_);
    environment.insert("XDG_CONFIG_HOME", home_.filePath("config"));
    environment.insert("XDG_CACHE_HOME", home_.filePath("cache"));
    openbox_.setProcessEnvironment(environment);
    openbox_.setProcessChannelMode(QProcess::MergedChannels);
    openbox_.start("openbox", {"--sm-disable"});
    // It is managing the screen once it names itself on the root window.
    const bool managing = waitUntil([&] {
        // xprop is given the display explicitly, because this process's own DISPLAY names another
        // server; an exited openbox ends the wait early.
        return openbox_.state() == QProcess::NotRunning ||
               runTool("xprop", {"-display", display_, "-root", "_NET_SUPPORTING_WM_CHECK"})
                   .output.contains("window id");
    });
    // The wait also ends on openbox exiting, so it must still be running as well.
    if (managing && openbox_.state() != QProcess::NotRunning) return true;
    // Merged channels, so readAll holds both of openbox's outputs.
    error_ = "openbox did not start on " + display_ + ": " + QString::fromLocal8Bit(openbox_.readAll());
    return false;
}

void PrivateDisplay::stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    // terminate lets the process end by itself; it is killed only if it is still running after
    // kPatienceMs.
    process.terminate();
    if (process.waitForFinished(kPatienceMs)) return;
    process.kill();
    process.waitForFinished(kPatienceMs);
}

}  // namespace e2e
