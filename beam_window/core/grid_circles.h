#pragma once

#include "window_operations.h"

namespace beam {

// The ten black circles of radius 300, 600, ..., 3000 around (6000, 8000), set point by point:
// each walked from its left-most point to the right in steps of 0.1 twip, lower point first.
void DrawGridCircles(WindowOperations& form1);

}  // namespace beam
