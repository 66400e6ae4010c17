/*
 * Installs a Qt message handler for the guard's lifetime that holds non-fatal messages in a static
 * list and turns a fatal one into a one-line stderr report and an immediate exit; the destructor
 * restores the default handler, then prints and clears what was held.
 */
#include "display_guard.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace {

QStringList& heldMessages() {
    static QStringList messages;
    return messages;
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        heldMessages() << qFormatLogMessage(type, context, message);
        return;
    }
    std::fprintf(stderr, "beam-pattern: cannot open a display: no X server or Wayland compositor could be reached\n");
    // std::_Exit ends the process at once, running no atexit handlers or static destructors.
    std::_Exit(DisplayGuard::kExitStatus);
}

}  // namespace

DisplayGuard::DisplayGuard() { qInstallMessageHandler(holdMessage); }

DisplayGuard::~DisplayGuard() {
    qInstallMessageHandler(nullptr);
    for (const QString& message : std::as_const(heldMessages())) std::fprintf(stderr, "%s\n", qPrintable(message));
    heldMessages().clear();
}
