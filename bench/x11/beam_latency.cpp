// Latency of beam-pattern as a user meets it, in an X server of this tool's own (Xvfb, no window manager), its
// window at the screen's top-left corner with a 1920 x 1080 client area:
//   click-to-pixels:  from an XTest click on CALCOLO until the pattern's pixels are in the server's framebuffer;
//   expose-to-pixels: from unmapping a window that covers the whole client area until the grid's pixels are
//                     in the framebuffer where it was.
// The framebuffer is read where Xvfb keeps it (-fbdir), so that watching it costs the server nothing.
//
//   usage: beam_latency [--rounds=N] [path/to/beam-pattern]
//
// Prints the median (and the extremes) of each against its target. Exits with status 1 and one line saying why
// if the window never shows the grid, or a click never shows the pattern, within 10 s.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "cover_window.h"
#include "diagram_probe.h"
#include "failure.h"
#include "framebuffer.h"
#include "private_x_server.h"
#include "program_window.h"
#include "test_pointer.h"
#include "waiting.h"
#include "x_connection.h"

namespace {

using diagram_probe::Rect;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr Rect kClientArea{0, 0, kWidth, kHeight};

// The middle of CALCOLO (728, 512, 121 x 41), and a place of the client area away from both controls.
constexpr int kCalcoloX = 728 + 121 / 2;
constexpr int kCalcoloY = 512 + 41 / 2;
constexpr int kRestX = kWidth - 20;
constexpr int kRestY = kHeight - 20;

// Green, which nothing in the window shows (checked before the first round).
constexpr std::uint32_t kCoverColour = 0x00C800;

// How often the X server is asked about the program's window while it starts.
constexpr std::chrono::milliseconds kAskingPoll{10};

// Before each timed event the program is left idle for a moment, as it is when a user clicks.
constexpr std::chrono::milliseconds kSettle{50};

constexpr double kClickTargetMs = 10.0;
constexpr double kExposeTargetMs = 8.0;

struct Figures {
    double median, min, max;
};

Figures figuresOf(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const std::size_t n = times.size();
    const double median = n % 2 == 1 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2.0;
    return {median, times.front(), times.back()};
}

std::string loadAverage() {
    std::ifstream loadavg("/proc/loadavg");
    std::string one, five, fifteen;
    loadavg >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// The server, this tool's connection to it, and the program in it. Members end in the reverse order: the
// program first, the server last.
class Session {
public:
    explicit Session(const std::string& program)
        : server_(kWidth, kHeight),
          screen_(server_.framebufferFile()),
          x_(server_.display()),
          program_(ChildProcess::Options{.argv = {program},
                                         .environment = {"DISPLAY=" + server_.display(), "QT_QPA_PLATFORM=xcb",
                                                         "XDG_RUNTIME_DIR=" + server_.runtimeDirectory()},
                                         .unset = {"WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"},
                                         .log = server_.directory() + "/program.log",
                                         .passedFd = -1}) {}

    XConnection& x() { return x_; }
    const Framebuffer& screen() const { return screen_; }

    // waiting::until, telling on failure whether the program has ended, and how.
    waiting::Clock::time_point waitFor(const std::string& what, const std::function<bool()>& condition,
                                       std::chrono::microseconds poll = waiting::kFramebufferPoll) {
        try {
            return waiting::until(what, condition, poll);
        } catch (const Failure& failure) {
            if (program_.running()) throw;
            throw Failure(std::string(failure.what()) + "; beam-pattern ended: " + howTheProgramEnded());
        }
    }

    // Finds the window, puts its client area at the screen's top-left corner, and waits for the grid there.
    void placeWindow() {
        std::optional<Window> window;
        waitFor(
            "a visible window of beam-pattern captioned Form1",
            [&] {
                window = program_window::find(x_, program_.pid(), "Form1");
                return window.has_value() || !program_.running();
            },
            kAskingPoll);
        if (!window) throw Failure("beam-pattern ended before it showed its window: " + howTheProgramEnded());
        program_window::place(x_, *window, {0, 0, kWidth, kHeight});
        std::optional<program_window::Geometry> at;
        try {
            waitFor(
                "the window at (0, 0) with a 1920 x 1080 client area",
                [&] {
                    at = program_window::geometry(x_, *window);
                    return at && at->x == 0 && at->y == 0 && at->width == kWidth && at->height == kHeight;
                },
                kAskingPoll);
        } catch (const Failure& failure) {
            if (!at) throw;
            throw Failure(std::string(failure.what()) + " (it is at (" + std::to_string(at->x) + ", " +
                          std::to_string(at->y) + ") with " + std::to_string(at->width) + " x " +
                          std::to_string(at->height) + ")");
        }
        waitFor("the grid in the window", [&] { return diagram_probe::gridShown(screen_); });
        if (const int used = diagram_probe::pixelsOf(screen_, kClientArea, kCoverColour); used > 0)
            throw Failure("the window shows the covering colour already, in " + std::to_string(used) + " pixels");
    }

private:
    std::string howTheProgramEnded() const {
        const std::string log = server_.logTail("program.log");
        return program_.howItEnded() + (log.empty() ? "" : "; its output ends: " + log);
    }

    PrivateXServer server_;
    Framebuffer screen_;
    XConnection x_;
    ChildProcess program_;
};

// Each round first takes the pattern off the lobe (a cover shown there, then taken away, leaves the grid alone
// once the program has redrawn it), then clicks CALCOLO and times until the pattern shows.
std::vector<double> clickToPixels(Session& session, int rounds) {
    const Rect lobe = diagram_probe::kLobe;
    CoverWindow cover(session.x(), lobe.x, lobe.y, lobe.width, lobe.height, kCoverColour);
    test_pointer::moveTo(session.x(), kCalcoloX, kCalcoloY);
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        cover.map();
        session.waitFor("the cover over the main lobe",
                        [&] { return diagram_probe::allOf(session.screen(), lobe, kCoverColour); });
        cover.unmap();
        session.waitFor("the grid without the pattern where the cover was",
                        [&] { return diagram_probe::lobeShowsGridAlone(session.screen(), kCoverColour); });
        waiting::pause(kSettle);

        const auto clicked = waiting::Clock::now();
        test_pointer::click(session.x());
        const auto shown = session.waitFor("the pattern after a click on CALCOLO",
                                           [&] { return diagram_probe::patternShown(session.screen()); });
        times.push_back(waiting::milliseconds(shown - clicked));
    }
    return times;
}

// Each round covers the whole client area, then times from taking the cover away until the grid shows again
// and no pixel of the cover is left on the diagram.
std::vector<double> exposeToPixels(Session& session, int rounds) {
    CoverWindow cover(session.x(), kClientArea.x, kClientArea.y, kClientArea.width, kClientArea.height, kCoverColour);
    // Away from the button, so that its hover look does not change as the cover comes and goes.
    test_pointer::moveTo(session.x(), kRestX, kRestY);
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        cover.map();
        // The diagram, where the timing looks; elsewhere the pointer, which Xvfb draws into the framebuffer,
        // shows on the cover.
        session.waitFor("the cover over the whole client area",
                        [&] { return diagram_probe::allOf(session.screen(), diagram_probe::kDiagram, kCoverColour); });
        waiting::pause(kSettle);

        const auto uncovered = waiting::Clock::now();
        cover.unmap();
        const auto shown = session.waitFor("the grid where the cover was", [&] {
            return diagram_probe::noneOf(session.screen(), diagram_probe::kDiagram, kCoverColour) &&
                   diagram_probe::gridShown(session.screen());
        });
        times.push_back(waiting::milliseconds(shown - uncovered));
    }
    return times;
}

void report(const char* name, const Figures& figures, double targetMs) {
    std::printf("  %-17s median %6.2f ms (min %.2f, max %.2f); target %.0f ms: %s\n", name, figures.median, figures.min,
                figures.max, targetMs, figures.median <= targetMs ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 20;
    std::string program = BEAM_PATTERN_PROGRAM;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind("--rounds=", 0) == 0 && std::stoi(argument.substr(9)) > 0)
            rounds = std::stoi(argument.substr(9));
        else if (argument.rfind("--", 0) != 0)
            program = argument;
        else {
            std::fprintf(stderr, "usage: %s [--rounds=N] [path/to/beam-pattern]\n", argv[0]);
            return 2;
        }
    }

    if (access(program.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "beam_latency: %s: not a program that can be run\n", program.c_str());
        return 1;
    }

    waiting::stopOnSignals();
    try {
        Session session(program);
        session.placeWindow();
        const Figures click = figuresOf(clickToPixels(session, rounds));
        const Figures expose = figuresOf(exposeToPixels(session, rounds));
        std::printf(
            "Latency of beam-pattern in a private Xvfb (%d x %d x 24, no window manager), client area %d x %d, "
            "%d rounds each, load average %s:\n",
            kWidth, kHeight, kWidth, kHeight, rounds, loadAverage().c_str());
        report("click-to-pixels:", click, kClickTargetMs);
        report("expose-to-pixels:", expose, kExposeTargetMs);
        return 0;
    } catch (const Failure& failure) {
        std::fprintf(stderr, "beam_latency: %s\n", failure.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "beam_latency: %s\n", error.what());
        return 1;
    }
}
