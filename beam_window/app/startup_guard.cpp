#include "app/startup_guard.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

struct HeldMessage {
    QByteArray category;
    QString text;
    QString formatted;  // as Qt's own handler prints it
};

// Messages come from any thread that Qt starts meanwhile.
std::mutex heldMutex;
QList<HeldMessage> heldMessages;

void passOnHeldMessages() {
    for (const HeldMessage& message : std::as_const(heldMessages))
        std::fprintf(stderr, "%s\n", qPrintable(message.formatted));
    heldMessages.clear();
}

// What Qt says when a platform plugin loads but cannot connect to its server: the X one, or Wayland's.
bool isDisplayUnreachable(const HeldMessage& message) {
    return (message.category == "qt.qpa.xcb" && message.text.startsWith(u"could not connect to display")) ||
           message.text.startsWith(u"Failed to create wl_display");
}

// What Qt says when it gives a platform plugin up, whether it was found or not.
bool isPlatformGivenUp(const HeldMessage& message) {
    return message.category == "qt.qpa.plugin" && message.text.contains(u"the Qt platform plugin");
}

bool isNoPlatformAtAll(const HeldMessage& message) {
    return message.text.contains(u"no Qt platform plugin could be initialized");
}

// Whether Qt found no platform because none reached a display: each platform tried and given up (more than
// one when QT_QPA_PLATFORM lists several, or the desktop session asks for Wayland) failed to connect, and none
// was missing or failed for another reason.
bool noDisplayReached(const QList<HeldMessage>& messages) {
    if (messages.isEmpty() || !isNoPlatformAtAll(messages.back())) return false;
    int givenUp = 0;
    bool unreachable = false;
    for (const HeldMessage& message : messages) {
        if (isDisplayUnreachable(message)) {
            unreachable = true;
        } else if (isPlatformGivenUp(message)) {
            if (!unreachable) return false;
            ++givenUp;
            unreachable = false;
        }
    }
    return givenUp > 0;
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard lock(heldMutex);
    heldMessages.append({context.category, text, qFormatLogMessage(type, context, text)});
    if (type != QtFatalMsg) return;

    // Qt aborts once this returns: the program ends here instead, with an ordinary exit status.
    if (noDisplayReached(heldMessages))
        std::fprintf(stderr,
                     "beam-pattern: cannot open a display: no X server or Wayland compositor could be reached\n");
    else
        passOnHeldMessages();
    std::fflush(stderr);
    std::_Exit(StartupGuard::kExitStatus);
}

}  // namespace

StartupGuard::StartupGuard() { qInstallMessageHandler(holdMessage); }

StartupGuard::~StartupGuard() { end(); }

bool StartupGuard::checkScreenDepth() {
    // With no screen at all Qt says so itself, when the window is made.
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr) return true;
    // The window opens on the primary screen and can be moved to the others of its desktop; an X server's
    // other screens, each a desktop of its own, are out of its reach.
    int depth = primary->depth();
    for (const QScreen* screen : primary->virtualSiblings()) depth = std::min(depth, screen->depth());
    if (depth >= kLeastScreenDepth) return true;

    end();
    std::fprintf(stderr, "beam-pattern: the screen's colour depth is %d bits; the window needs at least %d\n", depth,
                 kLeastScreenDepth);
    return false;
}

void StartupGuard::end() {
    if (ended_) return;
    ended_ = true;
    qInstallMessageHandler(nullptr);
    const std::lock_guard lock(heldMutex);
    passOnHeldMessages();
}
