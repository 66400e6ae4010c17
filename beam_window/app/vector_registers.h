#pragma once

// Qt's rasterisers of lines and ellipses, and its fill of an image, return with the upper halves of the AVX
// registers still in use. Until they are cleared, the SSE code that follows can run slowly; how slowly depends
// on the processor and the code (the benchmark upper_registers measures it for the handlers' arithmetic).
// Whoever calls into Qt's drawing clears them afterwards.
void clearUpperVectorRegisters();
