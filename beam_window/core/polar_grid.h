#pragma once

#include "window_operations.h"

namespace beam {

// The polar grid around (6000, 8000): 37 black radial lines out to radius 3000, the ten black circles,
// then the red vertical and horizontal axes. Clears nothing.
void DrawPolarGrid(WindowOperations& form1);

}  // namespace beam
