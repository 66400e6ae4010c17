#pragma once

#include <cstdint>

#include "core/window_operations.h"

namespace beam {

// A position on the drawing surface in twips: origin at the top-left corner of the client area,
// x to the right, y downward. Computed in double; handed to the surface in single precision.
struct SurfacePosition {
    double x = 0;
    double y = 0;
};

// The divisor k that the text of Combo1 selects: "32 IDROFONI" 2, "16 IDROFONI" 10, "8 IDROFONI" 25,
// "4 IDROFONI" 50, "2 IDROFONI" 200, any other text 10. Reads the text five times, once per test.
std::int16_t HydrophoneDivisor(WindowOperations& form1);

// The array response D = |sin u / u| with u = ((0.001 + t) - 180) / k, t in degrees, u in radians.
// Defined wherever u is not 0; the plot's angles never make it 0.
double BeamResponse(double t, std::int16_t k);

// The point at distance 3000 D from the centre (6000, 8000), in the direction of bearing t - 180.
SurfacePosition BeamPoint(double t, double d);

// The beam pattern as 18,001 red circles of radius 20, for t from 90 to 270 degrees in steps of 0.01.
// Every pass takes the divisor afresh from the text of Combo1.
void PlotBeamPattern(WindowOperations& form1);

}  // namespace beam
