#include "beam_plot.h"

#include <cstdint>

#include "beam_pattern.h"
#include "hydrophone_divisor.h"

namespace beam {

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
