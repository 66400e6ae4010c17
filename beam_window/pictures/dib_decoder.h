#pragma once

#include <cstdint>
#include <optional>

#include "pictures/little_endian_reader.h"
#include "pictures/metafile_fault.h"
#include "pictures/rgb_image.h"

namespace beam::pictures {

// The largest width or height of a bitmap that we decode; a bigger one is refused before anything is allocated.
constexpr std::int32_t kMaxBitmapSide = 16384;

// Decodes a device-independent bitmap (information header, optional colour table, bottom-up rows) that
// fills what is left in dib or less. Only what our pictures need: 24 bits per pixel, uncompressed.
// On a fault returns nothing and fills error.
std::optional<RgbImage> DecodeDib(LittleEndianReader& dib, MetafileError& error);

}  // namespace beam::pictures
