/*
 * Drives the pointer through XTest: a move that is synced, so that a refusal throws, and a button
 * 1 press and release that are only flushed.
 */
#include "test_pointer.h"

#include <X11/extensions/XTest.h>

#include "failure.h"

namespace test_pointer {

void moveTo(XConnection& x, int screenX, int screenY) {
    XTestFakeMotionEvent(x.display(), DefaultScreen(x.display()), screenX, screenY, CurrentTime);
    if (!x.syncWithoutError()) throw Failure("the X server refused to move the pointer");
}

void click(XConnection& x) {
    XTestFakeButtonEvent(x.display(), 1, True, CurrentTime);
    XTestFakeButtonEvent(x.display(), 1, False, CurrentTime);
    XFlush(x.display());
}

}  // namespace test_pointer
