#pragma once

#include <QImage>
#include <QPoint>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

// The X desktop as the tests reach it: the X tools (xdotool, xprop, xwininfo, wmctrl) run as child processes,
// and the screen read through this process's own connection to the same display.
namespace e2e {

// How long a wait for the desktop or the program goes on before a test gives up: far longer than anything
// takes, so that a loaded machine does not fail a test.
inline constexpr int kPatienceMs = 15'000;

struct ToolRun {
    bool ok = false;
    QString output;  // standard output
    QString error;   // what went wrong, when not ok
};

// Runs one tool to its end, in environment; ok when it exits with status 0.
ToolRun runTool(const QString& program, const QStringList& arguments,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// Asks condition again and again until it holds or kPatienceMs has passed; this process's own windows are
// served meanwhile. Returns whether it held.
bool waitUntil(const std::function<bool()>& condition);

// An X window id as the tools take it.
QString windowId(unsigned long window);

// The visible top-level windows of process pid whose caption is exactly caption, on the display that
// environment names.
QStringList visibleWindows(qint64 pid, const QString& caption,
                           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// Where the window's client area lies on the screen; an empty rect when it cannot be read.
QRect clientArea(const QString& window);

// The atoms that the window's _NET_WM_STATE holds, such as _NET_WM_STATE_HIDDEN.
QStringList windowStates(const QString& window);

// What the screen shows in rect (screen coordinates), or the whole screen for an empty rect.
QImage grabScreen(const QRect& rect = {});

// Presses and releases the left mouse button at a point of the screen.
ToolRun clickAt(QPoint point);

}  // namespace e2e
