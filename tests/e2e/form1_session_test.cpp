// The program in a real X server with a window manager, driven as a user drives it: each test starts it, works
// its window through the X tools and reads the result off the screen.
#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QPalette>
#include <QProcess>
#include <QProcessEnvironment>
#include <QWidget>
#include <functional>
#include <memory>

#include "desktop.h"
#include "diagram_view.h"

namespace {

using namespace e2e;

// The middle of the button "CALCOLO", in client-area pixels.
constexpr QPoint kCalcolo{728 + 121 / 2, 512 + 41 / 2};

// The two sides of the main lobe, well above the centre: left of the vertical axis (the axis included) and
// right of it. Each holds a long stretch of the chain once a pattern is plotted.
constexpr QRect kLeftOfAxis{QPoint(320, 360), QPoint(400, 479)};
constexpr QRect kRightOfAxis{QPoint(400, 360), QPoint(480, 479)};
// The top of the main lobe, above both.
constexpr QRect kLobeTop{QPoint(360, 330), QPoint(440, 359)};
constexpr int kStretchOfChain = 100;  // pixels; a side of the lobe shows several hundred

// In the yellow band of the noise picture (x 6030 to 6105 twips), above the diagram, where no grid line runs.
constexpr QPoint kYellowBand{404, 200};

// The covering window's colour, which nothing in the window shows.
constexpr QRgb kCoverColour = qRgb(0, 200, 0);

std::string text(const QStringList& list) { return list.join(", ").toStdString(); }

class Form1Session : public testing::Test {
protected:
    void SetUp() override {
        program_.setProgram(QStringLiteral(BEAM_PATTERN_PROGRAM));
        program_.setProcessChannelMode(QProcess::ForwardedChannels);
        program_.start();
        ASSERT_TRUE(program_.waitForStarted(kPatienceMs)) << program_.errorString().toStdString();

        QStringList windows;
        waitUntil([&] {
            windows = visibleWindows(program_.processId(), "Form1");
            return !windows.isEmpty() || program_.state() == QProcess::NotRunning;
        });
        ASSERT_EQ(windows.size(), 1) << "the visible windows captioned Form1: " << text(windows);
        window_ = windows.front();
        ASSERT_TRUE(waitForDiagram("the grid", [](const QImage& shown) { return readDiagram(shown).showsGrid(); }));
    }

    void TearDown() override {
        cover_.reset();
        if (program_.state() != QProcess::NotRunning) {
            program_.kill();
            program_.waitForFinished(kPatienceMs);
        }
    }

    // What the client area shows now, wherever it lies on the screen.
    QImage grabClientArea() const {
        const QRect area = clientArea(window_);
        return area.isEmpty() ? QImage() : grabScreen(area);
    }

    // Waits until the client area shows what `shows` looks for. On failure tells what the diagram showed last,
    // and keeps that grab beside the test program, in the build tree.
    testing::AssertionResult waitForDiagram(const char* what, const std::function<bool(const QImage&)>& shows) {
        QImage shown;
        if (waitUntil([&] {
                shown = grabClientArea();
                return !shown.isNull() && shows(shown);
            }))
            return testing::AssertionSuccess();
        const QString grab =
            QDir(QCoreApplication::applicationDirPath())
                .absoluteFilePath(QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                                  "-last-seen.png");
        shown.save(grab);
        return testing::AssertionFailure()
               << "waited in vain for " << what << "; last seen: " << readDiagram(shown).describe()
               << " (grab: " << grab.toStdString() << ")";
    }

    static bool showsPattern(const QImage& shown) {
        return patternPixelsIn(shown, kLeftOfAxis) >= kStretchOfChain &&
               patternPixelsIn(shown, kRightOfAxis) >= kStretchOfChain;
    }

    testing::AssertionResult pressCalcolo() {
        const QRect area = clientArea(window_);
        if (area.isEmpty()) return testing::AssertionFailure() << "the client area cannot be read";
        const ToolRun click = clickAt(area.topLeft() + kCalcolo);
        if (!click.ok) return testing::AssertionFailure() << click.error.toStdString();
        return waitForDiagram("the pattern", showsPattern);
    }

    testing::AssertionResult windowStateBecomes(const std::function<bool(const QStringList&)>& wanted) {
        QStringList states;
        if (waitUntil([&] {
                states = windowStates(window_);
                return wanted(states);
            }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "_NET_WM_STATE stays: " << text(states);
    }

    // A window of this test's own over part of the client area, on top of everything and left alone by the
    // window manager.
    testing::AssertionResult cover(const QRect& part) {
        const QRect area = clientArea(window_);
        if (area.isEmpty()) return testing::AssertionFailure() << "the client area cannot be read";
        cover_ =
            std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        QPalette palette = cover_->palette();
        palette.setColor(QPalette::Window, QColor(kCoverColour));
        cover_->setPalette(palette);
        cover_->setAutoFillBackground(true);
        cover_->setGeometry(part.translated(area.topLeft()));
        cover_->show();
        if (waitUntil([&] {
                const QImage shown = grabClientArea();
                return !shown.isNull() && pixelsOf(shown, part, kCoverColour) == part.width() * part.height();
            }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the covering window does not show";
    }

    QProcess program_;
    QString window_;
    std::unique_ptr<QWidget> cover_;
};

TEST_F(Form1Session, OpensMaximisedShowingTheGridAndNoPattern) {
    EXPECT_TRUE(windowStateBecomes([](const QStringList& states) {
        return states.contains("_NET_WM_STATE_MAXIMIZED_VERT") && states.contains("_NET_WM_STATE_MAXIMIZED_HORZ");
    }));
    const QImage shown = grabClientArea();
    const DiagramView view = readDiagram(shown);
    EXPECT_TRUE(view.showsGrid()) << view.describe();
    EXPECT_EQ(view.patternPixels, 0) << view.describe();
    EXPECT_EQ(shown.pixel(kYellowBand), qRgb(255, 255, 0));
}

TEST_F(Form1Session, CalcoloPlotsThePatternInTheUpperHalfOverTheGrid) {
    ASSERT_TRUE(pressCalcolo());

    const QImage shown = grabClientArea();
    const DiagramView view = readDiagram(shown);
    EXPECT_TRUE(view.showsGrid()) << view.describe();
    EXPECT_GT(patternPixelsIn(shown, kLobeTop), 0);
    EXPECT_EQ(view.strayPixels, 0) << view.describe();

    // BEAM_SCREENSHOT=path asks for a picture of the screen with the pattern plotted.
    if (const QString path = qEnvironmentVariable("BEAM_SCREENSHOT"); !path.isEmpty()) {
        EXPECT_TRUE(grabScreen().save(path, "PNG")) << path.toStdString();
    }
}

TEST_F(Form1Session, AnUncoveredPartShowsTheGridWithoutThePatternWhileTheRestKeepsIt) {
    ASSERT_TRUE(pressCalcolo());
    ASSERT_TRUE(cover(kLeftOfAxis));
    cover_->hide();

    ASSERT_TRUE(waitForDiagram("the grid alone where the covering window was", [](const QImage& shown) {
        return pixelsOf(shown, kLeftOfAxis, kCoverColour) == 0 &&
               axisRowsIn(shown, kLeftOfAxis) == kLeftOfAxis.height() && patternPixelsIn(shown, kLeftOfAxis) == 0;
    }));
    const QImage shown = grabClientArea();
    EXPECT_GE(patternPixelsIn(shown, kRightOfAxis), kStretchOfChain);
    EXPECT_GT(patternPixelsIn(shown, kLobeTop), 0);
    EXPECT_TRUE(readDiagram(shown).showsGrid()) << readDiagram(shown).describe();
}

TEST_F(Form1Session, MinimisingAndRestoringLeavesTheGridWithNoPatternUntilTheNextPress) {
    ASSERT_TRUE(pressCalcolo());

    const ToolRun minimise = runTool("xdotool", {"windowminimize", window_});
    ASSERT_TRUE(minimise.ok) << minimise.error.toStdString();
    ASSERT_TRUE(windowStateBecomes([](const QStringList& states) { return states.contains("_NET_WM_STATE_HIDDEN"); }));
    const ToolRun restore = runTool("xdotool", {"windowmap", window_});
    ASSERT_TRUE(restore.ok) << restore.error.toStdString();
    ASSERT_TRUE(windowStateBecomes([](const QStringList& states) { return !states.contains("_NET_WM_STATE_HIDDEN"); }));

    ASSERT_TRUE(waitForDiagram("the grid without a pattern", [](const QImage& shown) {
        const DiagramView view = readDiagram(shown);
        return view.showsGrid() && view.patternPixels == 0 && view.strayPixels == 0;
    }));
    EXPECT_TRUE(pressCalcolo());
}

TEST_F(Form1Session, ClosingThroughTheWindowManagerEndsTheProgramWithStatusZero) {
    ASSERT_TRUE(pressCalcolo());

    const ToolRun close = runTool("wmctrl", {"-i", "-c", window_});
    ASSERT_TRUE(close.ok) << close.error.toStdString();
    ASSERT_TRUE(program_.waitForFinished(kPatienceMs)) << "the program goes on after its window was closed";
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program_.exitCode(), 0);
}

TEST(Form1WithoutDisplay, SaysSoInOneLineAndEndsWithAFailureStatus) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // As a user without a desktop starts it: no display of any kind, nor a platform that this test chose.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(BEAM_PATTERN_PROGRAM), {});
    ASSERT_TRUE(program.waitForFinished(kPatienceMs));

    // A normal exit: no signal, so no core dump.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(program.exitCode(), 0);
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_EQ(error.count(QLatin1Char('\n')), 1) << error.toStdString();
    EXPECT_TRUE(error.endsWith(QLatin1Char('\n')) && error.size() > 1) << error.toStdString();
}

}  // namespace
