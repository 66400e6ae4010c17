#pragma once

// Qt aborts with a core dump when its windowing platform cannot start (no X server, no Wayland compositor).
// While a guard lives, that failure instead prints one line and ends the program with exitStatus; Qt's other
// messages meanwhile are held back and passed on when the guard goes.
class DisplayGuard {
public:
    static constexpr int kExitStatus = 2;

    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
};
