#pragma once

#include "x_connection.h"

// The pointer as the XTest extension moves it: the events come to the program as from a real mouse.
namespace test_pointer {

// Moves the pointer to a point of the screen and waits until the server has moved it.
void moveTo(XConnection& x, int screenX, int screenY);

// Presses and releases the left button where the pointer is; returns once both are written to the server.
void click(XConnection& x);

}  // namespace test_pointer
