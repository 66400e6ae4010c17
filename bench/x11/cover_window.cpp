/*
 * Creates, maps and unmaps one override-redirect window whose background pixel the server fills in
 * itself; creation is synced so that a refused request throws at once.
 */
#include "cover_window.h"

#include "failure.h"

CoverWindow::CoverWindow(XConnection& x, int left, int top, int width, int height, std::uint32_t colour) : x_(x) {
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = colour;  // a 24-bit true-colour screen: the pixel is 0xRRGGBB
    window_ =
        XCreateWindow(x_.display(), x_.root(), left, top, static_cast<unsigned>(width), static_cast<unsigned>(height),
                      0, CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
    // Xlib reports errors asynchronously, so only the sync shows whether XCreateWindow was
    // refused.
    if (!x_.syncWithoutError()) throw Failure("cannot make a covering window");
}

CoverWindow::~CoverWindow() {
    XDestroyWindow(x_.display(), window_);
    x_.syncWithoutError();
}

void CoverWindow::map() {
    XMapRaised(x_.display(), window_);
    XFlush(x_.display());
}

void CoverWindow::unmap() {
    XUnmapWindow(x_.display(), window_);
    XFlush(x_.display());
}
