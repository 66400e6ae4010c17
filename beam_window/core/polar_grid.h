#pragma once

#include "core/window_operations.h"

namespace beam {

// The polar grid around (6000, 8000): 37 black radial lines out to radius 3000, the ten black circles,
// then the red vertical and horizontal axes. Clears nothing.
void DrawPolarGrid(WindowOperations& form1);

// The ten black circles of radius 300, 600, ..., 3000 around (6000, 8000), set point by point:
// each walked from its left-most point to the right in steps of 0.1 twip, lower point first.
void DrawGridCircles(WindowOperations& form1);

// The check that the compiled arithmetic of the radial lines makes after cos(θ) × 3000: an invalid operation,
// a division by zero or an overflow raised since the flags were last reset becomes the floating-point
// run-time error.
void ResetFloatingPointFlags();
// Takes the product just formed, so that it is formed before the flags are read.
void CheckFloatingPoint(double product);

}  // namespace beam
