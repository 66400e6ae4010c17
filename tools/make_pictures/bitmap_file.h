#pragma once

#include <cstdint>
#include <vector>

#include "pictures/rgb_image.h"

namespace beam::make_pictures {

// A Windows bitmap file: the 14-byte file header, the 40-byte information header, no colour table, then
// 24-bit rows from the bottom up, blue-green-red, each padded with zeros to a multiple of four bytes.
std::vector<std::uint8_t> BitmapFile(const pictures::RgbImage& image);

}  // namespace beam::make_pictures
