#pragma once

// Qt aborts with a core dump when it cannot start its windowing platform or make a native window, and a
// screen of too few colours crashes it at the first paint. While a guard lives, such a start ends the program
// with kExitStatus after an account on stderr:
// - no X server or Wayland compositor could be reached: one line saying so, Qt's details held back;
// - the screen has too few colours: one line with its depth and the depth needed;
// - anything else that Qt finds fatal (a platform it does not have, no screen at all): Qt's own messages.
// Qt's other messages meanwhile are held back and passed on when the guard ends.
class StartupGuard {
public:
    static constexpr int kExitStatus = 2;

    // Qt's X11 backing store paints into 15-, 16-, 24-, 30- and 32-bit pixels only; on an 8-bit screen its
    // paint device has no paint engine and the text cursor of a focused field crashes it.
    static constexpr int kLeastScreenDepth = 15;

    StartupGuard();
    ~StartupGuard();
    StartupGuard(const StartupGuard&) = delete;
    StartupGuard& operator=(const StartupGuard&) = delete;

    // Whether the screens that the window can open on have the colour depth that it needs; when not, says so.
    // Once the application exists, before any window.
    bool checkScreenDepth();

    // Passes on the messages held back; Qt reports as usual from here.
    void end();

private:
    bool ended_ = false;
};
