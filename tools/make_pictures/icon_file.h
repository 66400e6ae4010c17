#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace beam::make_pictures {

using Rgb = std::array<std::uint8_t, 3>;

// One image of an icon: a square of palette indices and a transparency mask, both top row first.
struct IconImage {
    int size = 0;
    int bits_per_pixel = 0;
    std::vector<Rgb> palette;
    std::vector<std::uint8_t> indices;
    std::vector<bool> transparent;
};

// The 16-colour palette that every Windows display knows, in its usual order.
const std::vector<Rgb>& StandardPalette16();

// An icon file: the directory, then each image as an information header (of twice its height, for the
// mask), its palette, its colour bits and its AND mask, rows bottom-up and padded to four bytes.
// Transparent pixels have index 0 and mask bit 1.
std::vector<std::uint8_t> IconFile(std::span<const IconImage> images);

}  // namespace beam::make_pictures
