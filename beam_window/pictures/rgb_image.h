#pragma once

#include <cstdint>
#include <vector>

namespace beam::pictures {

// Pixels top row first, three bytes each (red, green, blue), rows not padded.
struct RgbImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> pixels;
};

}  // namespace beam::pictures
