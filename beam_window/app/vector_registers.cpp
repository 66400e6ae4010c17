/*
 * Runs vzeroupper on x86-64 builds with GCC-style builtins, and only when the processor has AVX;
 * other builds do nothing.
 */
#include "app/vector_registers.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>

namespace {

__attribute__((target("avx"))) void zeroUpper() { _mm256_zeroupper(); }

}  // namespace

void clearUpperVectorRegisters() {
    // vzeroupper exists only where AVX does.
    static const bool avx = (__builtin_cpu_init(), __builtin_cpu_supports("avx"));
    if (avx) zeroUpper();
}
#else
void clearUpperVectorRegisters() {}
#endif
