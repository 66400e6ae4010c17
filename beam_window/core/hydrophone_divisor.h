#pragma once

#include <cstdint>

#include "window_operations.h"

namespace beam {

// The divisor k that the text of Combo1 selects: "32 IDROFONI" 2, "16 IDROFONI" 10, "8 IDROFONI" 25,
// "4 IDROFONI" 50, "2 IDROFONI" 200, any other text 10. Reads the text five times, once per test.
std::int16_t HydrophoneDivisor(WindowOperations& form1);

}  // namespace beam
