#include "floating_point_check.h"

#include <cfenv>
#include <string>

#include "runtime_error.h"

namespace beam {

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
