#pragma once

#include <X11/Xlib.h>

#include <cstdint>

#include "x_connection.h"

// A window of this tool's own over part of the screen, in a colour that the program never shows. It is
// override-redirect, so that nothing would manage it, and it has that colour as its background, so the server
// fills it at once when it is mapped. When it is unmapped, the server leaves its colour on the screen where the
// program's window lies under it (Qt's windows have no background) until the program draws there again.
class CoverWindow {
public:
    CoverWindow(XConnection& x, int left, int top, int width, int height, std::uint32_t colour);
    ~CoverWindow();
    CoverWindow(const CoverWindow&) = delete;
    CoverWindow& operator=(const CoverWindow&) = delete;

    // Both return once the request is written to the server, not once it is handled.
    void map();
    void unmap();

private:
    XConnection& x_;
    Window window_ = None;
};
