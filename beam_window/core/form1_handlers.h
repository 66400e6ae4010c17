#pragma once

#include "window_operations.h"

namespace beam {

// The window's Paint: the polar grid alone, with nothing cleared before it.
void form_paint(WindowOperations& form1);

// The Click of Command1 ("CALCOLO"): clear, draw the grid again, plot the beam pattern.
void Command1_Click(WindowOperations& form1);

}  // namespace beam
