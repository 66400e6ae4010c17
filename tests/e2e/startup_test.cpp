// How the program starts, or declines to, on what a user may have: screens of several colour depths, and
// displays or platforms that cannot show its window. Each test starts it once, and reads how it ended and what
// it said on stderr.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <string>

#include "desktop.h"
#include "private_display.h"

namespace {

using namespace e2e;

// How long a program that opened its window must then keep running. On an 8-bit screen Qt crashes at the
// first paint of the focused text field, long before this.
constexpr int kStaysUpMs = 2'000;

// A Wayland socket that no compositor serves: run-e2e's runtime folder holds none.
constexpr const char* kNoCompositor = "beam-e2e-no-compositor";

enum class Outcome {
    kOpens,          // the window shows, and the program keeps running until it is killed
    kOneLine,        // it ends with a failure status after one line of its own
    kQtsOwnMessages  // it ends with a failure status after Qt's messages, as Qt gave them
};

std::string text(const QString& string) { return string.toStdString(); }

// Each row of a table is a test of its own, by the row's name.
template <typename Row>
std::string rowName(const testing::TestParamInfo<Row>& row) {
    return row.param.name;
}

// Starts the program in environment, and checks that it comes to outcome; its stderr matches every pattern of
// saying.
void expectStart(const QProcessEnvironment& environment, Outcome outcome, const QStringList& saying) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(BEAM_PATTERN_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(kPatienceMs)) << text(program.errorString());

    if (outcome == Outcome::kOpens) {
        QStringList windows;
        waitUntil([&] {
            windows = visibleWindows(program.processId(), "Form1", environment);
            return !windows.isEmpty() || program.state() == QProcess::NotRunning;
        });
        EXPECT_EQ(windows.size(), 1) << "the visible windows captioned Form1: " << text(windows.join(", "));
        EXPECT_FALSE(program.waitForFinished(kStaysUpMs))
            << "the program ended "
            << (program.exitStatus() == QProcess::CrashExit ? "by a signal"
                                                            : "with status " + std::to_string(program.exitCode()))
            << ": " << text(QString::fromLocal8Bit(program.readAllStandardError()));
        program.kill();
        program.waitForFinished(kPatienceMs);
        return;
    }

    ASSERT_TRUE(program.waitForFinished(kPatienceMs)) << "the program goes on";
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    // A normal exit: no signal, so no core dump.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << text(error);
    EXPECT_NE(program.exitCode(), 0) << text(error);
    for (const QString& pattern : saying)
        EXPECT_TRUE(error.contains(QRegularExpression(pattern))) << text(pattern) << " in: " << text(error);
    if (outcome == Outcome::kOneLine) {
        EXPECT_EQ(error.count(QLatin1Char('\n')), 1) << text(error);
        EXPECT_TRUE(error.startsWith("beam-pattern: ") && error.endsWith(QLatin1Char('\n'))) << text(error);
    } else {
        // Qt's own account, not replaced by one of the program's.
        EXPECT_FALSE(error.contains("beam-pattern: ")) << text(error);
    }
}

// Screens of several depths, on an X server of the test's own.
struct ScreenCase {
    const char* name;
    QStringList screens;  // the X server's screens, WIDTHxHEIGHTxDEPTH
    int screen;           // the one that the program is started on
    Outcome outcome;
    QStringList saying;
};

void PrintTo(const ScreenCase& row, std::ostream* out) { *out << row.name; }

class Form1OnAScreen : public testing::TestWithParam<ScreenCase> {};

TEST_P(Form1OnAScreen, OpensOnlyWhereQtCanPaint) {
    const ScreenCase& row = GetParam();
    const PrivateDisplay display(row.screens);
    ASSERT_TRUE(display.error().isEmpty()) << text(display.error());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display.screenName(row.screen));
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.remove("WAYLAND_DISPLAY");
    expectStart(environment, row.outcome, row.saying);
}

// The depth that the one line names.
const QStringList kSaysDepthEight{R"(\bdepth\b.*\b8\b)"};

INSTANTIATE_TEST_SUITE_P(
    Depths, Form1OnAScreen,
    testing::Values(
        ScreenCase{"EightBits", {"1024x768x8"}, 0, Outcome::kOneLine, kSaysDepthEight},
        ScreenCase{"SixteenBits", {"1024x768x16"}, 0, Outcome::kOpens, {}},
        // An X server's screens are separate desktops: only the one that DISPLAY names counts.
        ScreenCase{"TwentyFourBitsBesideEight", {"1024x768x24", "800x600x8"}, 0, Outcome::kOpens, {}},
        ScreenCase{"EightBitsBesideTwentyFour", {"1024x768x24", "800x600x8"}, 1, Outcome::kOneLine, kSaysDepthEight}),
    rowName<ScreenCase>);

// An X display number that no server has taken: neither its socket nor its lock file is there.
QString displayWithoutAServer() {
    for (int number = 1000;; ++number) {
        if (!QFileInfo::exists(QString("/tmp/.X11-unix/X%1").arg(number)) &&
            !QFileInfo::exists(QString("/tmp/.X%1-lock").arg(number)))
            return QString(":%1").arg(number);
    }
}

// Displays and platforms that cannot show the window, beside run-e2e's X server, which can.
struct PlatformCase {
    const char* name;
    void (*set)(QProcessEnvironment& environment);
    Outcome outcome;
    QStringList saying;
};

void PrintTo(const PlatformCase& row, std::ostream* out) { *out << row.name; }

class Form1OnAPlatform : public testing::TestWithParam<PlatformCase> {};

TEST_P(Form1OnAPlatform, StartsOrSaysWhyNot) {
    const PlatformCase& row = GetParam();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Qt chooses its platform by these as well; each row sets what it needs of them.
    for (const char* name :
         {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP"})
        environment.remove(name);
    row.set(environment);
    expectStart(environment, row.outcome, row.saying);
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, Form1OnAPlatform,
    testing::Values(
        PlatformCase{"AnXDisplayWithoutAServer",
                     [](QProcessEnvironment& environment) { environment.insert("DISPLAY", displayWithoutAServer()); },
                     Outcome::kOneLine,
                     {"cannot open a display"}},
        PlatformCase{"WaylandWithoutACompositor",
                     [](QProcessEnvironment& environment) {
                         environment.insert("QT_QPA_PLATFORM", "wayland");
                         environment.insert("WAYLAND_DISPLAY", kNoCompositor);
                     },
                     Outcome::kOneLine,
                     {"cannot open a display"}},
        // Qt's reasons stay in sight: the platform asked for, and those that there are.
        PlatformCase{"APlatformThatQtDoesNotHave",
                     [](QProcessEnvironment& environment) { environment.insert("QT_QPA_PLATFORM", "nonsense"); },
                     Outcome::kQtsOwnMessages,
                     {R"(Could not find the Qt platform plugin "nonsense")", "Available platform plugins are: .*xcb"}},
        // The platform starts without a screen; making the native window is what fails.
        PlatformCase{"TheLinuxFramebufferWithoutAFramebuffer",
                     [](QProcessEnvironment& environment) {
                         environment.insert("QT_QPA_PLATFORM", "linuxfb:fb=/nonexistent/fb0");
                     },
                     Outcome::kQtsOwnMessages,
                     {"/nonexistent/fb0", "Cannot create window: no screens available"}},
        // A Wayland session asks Qt for Wayland first; without a compositor Qt falls back on the X server.
        PlatformCase{"AWaylandSessionWithoutItsCompositorButWithX",
                     [](QProcessEnvironment& environment) {
                         environment.insert("XDG_SESSION_TYPE", "wayland");
                         environment.insert("WAYLAND_DISPLAY", kNoCompositor);
                     },
                     Outcome::kOpens,
                     {}}),
    rowName<PlatformCase>);

}  // namespace
