#include "grid_circles.h"

#include <cmath>
#include <cstdint>

namespace beam {

void DrawGridCircles(WindowOperations& form1) {
    std::int16_t r = 0;
    for (std::int16_t circle = 1; circle <= 10; ++circle) {
        r += 300;

        // x is advanced by adding the step, never recomputed from the pass: the roundings accumulate,
        // and circles 2, 3 and 4 stop one pass short of their right-most point.
        const double start = -r;
        const double end = r;
        const double step = 0.1;
        for (double x = start; x <= end; x += step) {
            const double h = std::sqrt(std::fabs(std::pow(r, 2) - std::pow(x, 2)));
            form1.SetPoint(static_cast<float>(6000 + x), static_cast<float>(8000 + h), kBlack);
            form1.SetPoint(static_cast<float>(6000 + x), static_cast<float>(8000 - h), kBlack);
        }
    }
}

}  // namespace beam
