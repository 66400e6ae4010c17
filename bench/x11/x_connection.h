#pragma once

#include <X11/Xlib.h>

#include <string>

// This tool's own connection to the private X server, with the XTest extension that it clicks through.
// An X error is kept for the caller to ask about, not printed; a lost connection ends the tool at once, and its
// children with it.
class XConnection {
public:
    explicit XConnection(const std::string& display);
    ~XConnection();
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    Display* display() const { return display_; }
    Window root() const { return DefaultRootWindow(display_); }
    // Sends what is queued and waits until the server has handled it; returns whether it raised an X error.
    bool syncWithoutError();

private:
    Display* display_ = nullptr;
};
