// Waits until the X server's framebuffer, as Xvfb keeps it with -fbdir, shows the diagram's grid or the
// pattern, judged as beam_latency judges them, for scripts such as bench/peak-memory. The client area must lie
// at the screen's top-left corner.
//
//   usage: wait_for_diagram path/to/Xvfb_screen0 grid|pattern
//
// Exits with status 0 once it shows, or 1 and a line saying what it waited for in vain, after 10 s.
#include <cstdio>
#include <string>

#include "diagram_probe.h"
#include "failure.h"
#include "framebuffer.h"
#include "waiting.h"

int main(int argc, char** argv) {
    const std::string what = argc == 3 ? argv[2] : "";
    if (what != "grid" && what != "pattern") {
        std::fprintf(stderr, "usage: %s path/to/Xvfb_screen0 grid|pattern\n", argv[0]);
        return 2;
    }
    waiting::stopOnSignals();
    try {
        const Framebuffer screen(argv[1]);
        if (what == "grid")
            waiting::until("the grid on the screen", [&] { return diagram_probe::gridShown(screen); });
        else
            waiting::until("the pattern on the screen", [&] { return diagram_probe::patternShown(screen); });
        return 0;
    } catch (const Failure& failure) {
        std::fprintf(stderr, "wait_for_diagram: %s\n", failure.what());
        return 1;
    }
}
