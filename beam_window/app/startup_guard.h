#pragma once

// Qt aborts with a core dump when it cannot start its windowing platform or make a native window. While a
// guard lives, such a start ends the program with kExitStatus after an account on stderr:
// - no X server or Wayland compositor could be reached: one line saying so, Qt's details held back;
// - anything else that Qt finds fatal (a platform it does not have, no screen at all): Qt's own messages.
// Qt's other messages meanwhile are held back and passed on when the guard ends.
class StartupGuard {
public:
    static constexpr int kExitStatus = 2;

    StartupGuard();
    ~StartupGuard();
    StartupGuard(const StartupGuard&) = delete;
    StartupGuard& operator=(const StartupGuard&) = delete;

    // Passes on the messages held back; Qt reports as usual from here.
    void end();

private:
    bool ended_ = false;
};
