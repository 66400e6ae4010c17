#pragma once

// Qt's rasterisers of lines and ellipses, and its fill of an image, return with the upper halves of the AVX
// registers still in use. Until they are cleared, the SSE code that follows runs slowly on many x86
// processors, libm's sine and cosine most of all (about fifteen times slower). Whoever calls into those
// clears them afterwards.
void clearUpperVectorRegisters();
