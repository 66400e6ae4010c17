#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "pictures/metafile_fault.h"
#include "pictures/rgb_image.h"

namespace beam::pictures {

// The largest width or height of a bitmap that we decode; a bigger one is refused before anything is allocated.
constexpr std::int32_t kMaxBitmapSide = 16384;

// Decodes a device-independent bitmap (information header, optional colour table, bottom-up rows) that
// fills the given bytes or fewer. Only what our pictures need: 24 bits per pixel, uncompressed.
// On a fault returns nothing and fills error.
std::optional<RgbImage> DecodeDib(std::span<const std::uint8_t> dib, MetafileError& error);

}  // namespace beam::pictures
