#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <optional>
#include <string>

#include "x_connection.h"

// The program's top-level window, as the X server knows it: found by its caption and the process id that Qt
// puts on it (_NET_WM_PID). There is no window manager: the window is a child of the root, where it is put.
namespace program_window {

struct Geometry {
    int x, y, width, height;  // the client area, in screen pixels
};

// The viewable top-level window of process pid captioned caption, if there is one yet.
std::optional<Window> find(XConnection& x, pid_t pid, const std::string& caption);

// Asks the server to move and size the window; the program sees it as a ConfigureNotify.
void place(XConnection& x, Window window, const Geometry& geometry);

// Where its client area is now; empty if the window is gone.
std::optional<Geometry> geometry(XConnection& x, Window window);

}  // namespace program_window
