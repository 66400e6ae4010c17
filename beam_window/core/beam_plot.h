#pragma once

#include "window_operations.h"

namespace beam {

// The beam pattern as 18,001 red circles of radius 20, for t from 90 to 270 degrees in steps of 0.01.
// Every pass takes the divisor afresh from the text of Combo1.
void PlotBeamPattern(WindowOperations& form1);

}  // namespace beam
