#include "core/polar_grid.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <string>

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

namespace {

constexpr int kFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

const char* FaultName(int raised) {
    if (raised & FE_INVALID) return "invalid operation";
    if (raised & FE_DIVBYZERO) return "division by zero";
    return "overflow";
}

}  // namespace

void ResetFloatingPointFlags() { std::feclearexcept(kFaults); }

void CheckFloatingPoint(double product) {
    // The flags, not the value, tell: the value is only read so that it exists before they are.
    static_cast<void>(product);
    if (const int raised = std::fetestexcept(kFaults)) [[unlikely]]
        throw RuntimeError(kFloatingPointFault, "Form1", std::string("floating-point ") + FaultName(raised));
}

}  // namespace beam
