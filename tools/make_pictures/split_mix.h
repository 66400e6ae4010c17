#pragma once

#include <cstdint>

namespace beam::make_pictures {

// A small fixed-seed generator of our own (SplitMix64), so that every build writes the same pictures:
// the standard library's distributions may differ from one implementation to the next.
class SplitMix {
public:
    explicit SplitMix(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    // One fair bit.
    bool Bit() { return (Next() >> 63) != 0; }
    // Uniform in [0, 1), from the top 53 bits.
    double Uniform();
    // Roughly normal with mean 0 and standard deviation 1: the sum of four uniforms, centred and scaled.
    double Gauss();

private:
    std::uint64_t state_;
};

}  // namespace beam::make_pictures
