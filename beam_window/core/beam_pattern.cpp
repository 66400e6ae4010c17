#include "beam_pattern.h"

#include <cmath>

namespace beam {

double BeamResponse(double t, std::int16_t k) {
    // The grouping is part of the result: 0.001 is added to t before 180 is taken away.
    const double v = 0.001 + t;
    const double b = v - 180;
    const double u = b / k;
    const double s = std::sin(u);
    const double q = s / u;
    return std::fabs(q);
}

SurfacePosition BeamPoint(double t, double d) {
    const double p = (270 - t) * 0.017453293;
    const double m = 3000 * d;
    // (3000 D) cos p, not 3000 (D cos p).
    const double px = m * std::cos(p);
    const double py = m * std::sin(p);
    const double y = 8000 - py;
    const double x = 6000 + px;
    return {x, y};
}

}  // namespace beam
