/*
 * Opens the display, requires XTest, and installs process-wide handlers. X errors only set a flag,
 * which syncWithoutError() clears, syncs on and reads; a lost connection kills every child and
 * exits.
 */
#include "x_connection.h"

#include <X11/extensions/XTest.h>
#include <unistd.h>

#include <cstdio>

#include "child_process.h"
#include "failure.h"

namespace {

bool errorSeen = false;

int keepError(Display*, XErrorEvent*) {
    errorSeen = true;
    return 0;
}

int lostConnection(Display*) {
    std::fprintf(stderr, "beam_latency: lost the connection to the X server\n");
    endAllChildren();
    _exit(1);
}

}  // namespace

XConnection::XConnection(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
    if (display_ == nullptr) throw Failure("cannot connect to the X server at " + display);
    XSetErrorHandler(keepError);
    XSetIOErrorHandler(lostConnection);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
        XCloseDisplay(display_);
        throw Failure("the X server at " + display + " has no XTest extension");
    }
}

XConnection::~XConnection() { XCloseDisplay(display_); }

bool XConnection::syncWithoutError() {
    // Errors received before this call are dropped; any that arrive during XSync, from this or
    // earlier requests, count.
    errorSeen = false;
    XSync(display_, False);
    const bool clean = !errorSeen;
    errorSeen = false;
    return clean;
}
