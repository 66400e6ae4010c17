#pragma once

#include <cstdint>

#include "surface_position.h"

namespace beam {

// The array response D = |sin u / u| with u = ((0.001 + t) - 180) / k, t in degrees, u in radians.
// Defined wherever u is not 0; the plot's angles never make it 0.
double BeamResponse(double t, std::int16_t k);

// The point at distance 3000 D from the centre (6000, 8000), in the direction of bearing t - 180.
SurfacePosition BeamPoint(double t, double d);

}  // namespace beam
