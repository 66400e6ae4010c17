#include "polar_grid.h"

#include <cmath>
#include <cstdint>

#include "floating_point_check.h"
#include "grid_circles.h"

namespace beam {

void DrawPolarGrid(WindowOperations& form1) {
    // One line every 10 degrees of bearing, clockwise from straight up; 0 and 360 both run to the top.
    for (std::int16_t i = 0; i <= 360; i += 10) {
        const std::int16_t bearing = static_cast<std::int16_t>(90 - i);
        const double theta = bearing * 0.017453293;

        ResetFloatingPointFlags();
        const double dx = std::cos(theta) * 3000.0;
        CheckFloatingPoint(dx);
        // dx times the tangent, not 3000 sin θ: near the poles the tangent is large but finite.
        const double dy = dx * std::tan(theta);

        const double x = 6000 + dx;
        const double y = 8000 - dy;
        form1.DrawLine(6000.0f, 8000.0f, static_cast<float>(x), static_cast<float>(y), kBlack);
    }

    DrawGridCircles(form1);

    // The axes come last, over everything black; bottom end and left end first.
    form1.DrawLine(6000.0f, 11000.0f, 6000.0f, 5000.0f, kRed);
    form1.DrawLine(3000.0f, 8000.0f, 9000.0f, 8000.0f, kRed);
}

}  // namespace beam
