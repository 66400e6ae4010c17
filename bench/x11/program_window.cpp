/*
 * Finds the program's window among the root's children by process id and caption, moves and sizes
 * it, and reads back where its client area lies. Each query ends with a sync whose errors are
 * discarded, since a window may vanish between the listing and the questions; geometry() turns
 * such an error into an empty result.
 */
#include "program_window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace program_window {

namespace {

std::optional<unsigned long> processId(XConnection& x, Window window) {
    const Atom netWmPid = XInternAtom(x.display(), "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<unsigned long> pid;
    // One 32-bit item is asked for, and Xlib hands 32-bit properties back as unsigned long, so the
    // read matches the format.
    if (XGetWindowProperty(x.display(), window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                           &data) == Success &&
        type == XA_CARDINAL && format == 32 && items == 1)
        pid = *reinterpret_cast<unsigned long*>(data);
    if (data != nullptr) XFree(data);
    return pid;
}

std::optional<std::string> caption(XConnection& x, Window window) {
    char* name = nullptr;
    if (XFetchName(x.display(), window, &name) == 0 || name == nullptr) return std::nullopt;
    std::string text(name);
    XFree(name);
    return text;
}

}  // namespace

std::optional<Window> find(XConnection& x, pid_t pid, const std::string& wanted) {
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(x.display(), x.root(), &root, &parent, &children, &count) == 0) return std::nullopt;
    std::optional<Window> found;
    // The first viewable window that matches wins, and the loop stops there.
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes{};
        // A window may go between the listing and the questions: its errors are kept and dropped.
        if (XGetWindowAttributes(x.display(), children[i], &attributes) == 0 || attributes.map_state != IsViewable)
            continue;
        // A window without the pid or the caption gives an empty optional, which never equals the
        // wanted value.
        if (processId(x, children[i]) == static_cast<unsigned long>(pid) && caption(x, children[i]) == wanted)
            found = children[i];
    }
    if (children != nullptr) XFree(children);
    x.syncWithoutError();
    return found;
}

void place(XConnection& x, Window window, const Geometry& geometry) {
    XMoveResizeWindow(x.display(), window, geometry.x, geometry.y, static_cast<unsigned>(geometry.width),
                      static_cast<unsigned>(geometry.height));
    x.syncWithoutError();
}

std::optional<Geometry> geometry(XConnection& x, Window window) {
    XWindowAttributes attributes{};
    int screenX = 0, screenY = 0;
    Window child = None;
    // Translating the window's origin to the root gives the client area's place on the screen.
    if (XGetWindowAttributes(x.display(), window, &attributes) == 0 ||
        !XTranslateCoordinates(x.display(), window, x.root(), 0, 0, &screenX, &screenY, &child) ||
        !x.syncWithoutError())
        return std::nullopt;
    return Geometry{screenX, screenY, attributes.width, attributes.height};
}

}  // namespace program_window
