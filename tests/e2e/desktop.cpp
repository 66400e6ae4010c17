/*
 * Gives the end-to-end tests the X desktop through the X command-line tools plus grabs of the
 * screen. runTool is the one path by which visibleWindows, clientArea, windowStates and clickAt
 * run their tool; each then parses that tool's standard output and turns a failure into an empty
 * result or a ToolRun error. waitUntil polls a condition for up to kPatienceMs and keeps this
 * process's event loop turning meanwhile. Windows are passed between these functions as hex id
 * strings made by windowId.
 */
#include "desktop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>

namespace e2e {

namespace {

constexpr int kPollMilliseconds = 20;

// Reads a line such as "  Width: 800" from xwininfo's output; an absent field gives -1, and a
// Width or Height of -1 makes the rect in clientArea empty, which callers take as unreadable.
int xwininfoField(const QString& output, const char* field) {
    const QRegularExpression pattern(QString("^\\s*%1:\\s*(-?\\d+)\\s*$").arg(QLatin1String(field)),
                                     QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pattern.match(output);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

}  // namespace

ToolRun runTool(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ToolRun run;
    const QString command = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
    // Starting and finishing each wait up to kPatienceMs, so one tool can take up to twice that in
    // all.
    if (!process.waitForStarted(kPatienceMs)) {
        run.error = command + ": did not start: " + process.errorString();
        return run;
    }
    // A tool still running at the deadline is killed and reaped, so no child outlives the call.
    if (!process.waitForFinished(kPatienceMs)) {
        process.kill();
        process.waitForFinished();
        run.error = command + ": did not end";
        return run;
    }
    run.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    // A tool ended by a signal counts as failed even when its exit code reads 0; standard error is
    // read only to explain a failure.
    run.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!run.ok)
        run.error = command + QString(": exit status %1: ").arg(process.exitCode()) +
                    QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return run;
}

bool waitUntil(const std::function<bool()>& condition) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // Events are processed before each check so that this process's own windows get painted
        // while it waits.
        QCoreApplication::processEvents();
        if (condition()) return true;
        // The condition is asked once more before the deadline is checked; at 20 ms a poll, a full
        // wait asks roughly 750 times.
        if (clock.elapsed() > kPatienceMs) return false;
        QThread::msleep(kPollMilliseconds);
    }
}

// For example 4194305 becomes "0x400001".
QString windowId(unsigned long window) { return QString("0x%1").arg(window, 0, 16); }

QStringList visibleWindows(qint64 pid, const QString& caption, const QProcessEnvironment& environment) {
    const ToolRun run = runTool("xdotool",
                                {"search", "--all", "--onlyvisible", "--pid", QString::number(pid), "--name",
                                 QLatin1Char('^') + QRegularExpression::escape(caption) + QLatin1Char('$')},
                                environment);
    // xdotool reports no match with status 1 and no output: that is an empty list, not an error.
    QStringList windows;
    // xdotool prints one decimal id per line; each is rewritten in hex like the ids the other
    // functions take. The caption was anchored and escaped, so "Form1" does not match "Form10".
    for (const QString& line : run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        windows << windowId(line.trimmed().toULong());
    return windows;
}

QRect clientArea(const QString& window) {
    const ToolRun run = runTool("xwininfo", {"-id", window});
    if (!run.ok) return {};
    return {xwininfoField(run.output, "Absolute upper-left X"), xwininfoField(run.output, "Absolute upper-left Y"),
            xwininfoField(run.output, "Width"), xwininfoField(run.output, "Height")};
}

QStringList windowStates(const QString& window) {
    const ToolRun run = runTool("xprop", {"-id", window, "_NET_WM_STATE"});
    // "_NET_WM_STATE(ATOM) = _NET_WM_STATE_MAXIMIZED_VERT, _NET_WM_STATE_MAXIMIZED_HORZ", or "... not found."
    const qsizetype equals = run.output.indexOf(QLatin1Char('='));
    // A failed xprop, or its "not found." answer with no '=', gives an empty list.
    if (!run.ok || equals < 0) return {};
    QStringList states = run.output.mid(equals + 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString& state : states) state = state.trimmed();
    return states;
}

QImage grabScreen(const QRect& rect) {
    QScreen* screen = QGuiApplication::primaryScreen();
    // Window 0 is the root window: what the screen shows, whichever window it belongs to.
    const QPixmap pixels =
        rect.isEmpty() ? screen->grabWindow(0) : screen->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height());
    // A fixed format, so that pixel() compares exactly with qRgb values, whose alpha is always
    // 255.
    return pixels.toImage().convertToFormat(QImage::Format_RGB32);
}

ToolRun clickAt(QPoint point) {
    // No --sync: it waits for ever when the pointer is already there. The server takes the move and the click
    // in the order that they are sent.
    return runTool("xdotool", {"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "1"});
}

}  // namespace e2e
