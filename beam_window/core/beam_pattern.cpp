#include "core/beam_pattern.h"

#include <cmath>

namespace beam {

std::int16_t HydrophoneDivisor(WindowOperations& form1) {
    // Whole texts, compared code unit for code unit: no trimming, no case folding, no number parsing.
    std::int16_t k = 10;
    if (form1.ReadComboText() == u"32 IDROFONI") k = 2;
    if (form1.ReadComboText() == u"16 IDROFONI") k = 10;
    if (form1.ReadComboText() == u"8 IDROFONI") k = 25;
    if (form1.ReadComboText() == u"4 IDROFONI") k = 50;
    if (form1.ReadComboText() == u"2 IDROFONI") k = 200;
    return k;
}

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

void PlotBeamPattern(WindowOperations& form1) {
    // t grows by adding the step to its last value; the roundings leave the last pass just below 270.
    const double start = 90;
    const double end = 270;
    const double step = 0.01;
    for (double t = start; t <= end; t += step) {
        const std::int16_t k = HydrophoneDivisor(form1);
        const double d = BeamResponse(t, k);
        const SurfacePosition centre = BeamPoint(t, d);
        form1.DrawCircle(static_cast<float>(centre.x), static_cast<float>(centre.y), 20.0f, kRed);
    }
}

}  // namespace beam
