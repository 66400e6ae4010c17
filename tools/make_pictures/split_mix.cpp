#include "split_mix.h"

namespace beam::make_pictures {

std::uint64_t SplitMix::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double SplitMix::Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

double SplitMix::Gauss() {
    // Four uniforms have variance 4/12; scale by sqrt(3) to bring it to 1.
    const double sum = Uniform() + Uniform() + Uniform() + Uniform();
    return (sum - 2.0) * 1.7320508075688772;
}

}  // namespace beam::make_pictures
