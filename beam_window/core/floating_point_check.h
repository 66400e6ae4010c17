#pragma once

namespace beam {

// The check the compiled arithmetic makes after a product: an invalid operation, a division by zero or an
// overflow raised since the flags were last reset becomes the floating-point run-time error.
void ResetFloatingPointFlags();
// Takes the product just formed, so that it is formed before the flags are read.
void CheckFloatingPoint(double product);

}  // namespace beam
