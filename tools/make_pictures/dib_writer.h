#pragma once

#include <cstdint>

#include "byte_writer.h"
#include "pictures/rgb_image.h"

namespace beam::make_pictures {

// The bytes of one row of width pixels of the given depth, padded to a multiple of four bytes.
std::uint32_t RowBytes(std::int32_t width, int bits_per_pixel);

// The length of a 24-bit bitmap's rows, each padded to a multiple of four bytes, times its height.
std::uint32_t DibPixelBytes(const pictures::RgbImage& image);

// A device-independent bitmap as both our bitmap files and our metafiles carry it: a 40-byte information
// header (one plane, 24 bits, no compression, no colour table, resolution 0), then the rows bottom-up.
void WriteDib(ByteWriter& out, const pictures::RgbImage& image);

}  // namespace beam::make_pictures
