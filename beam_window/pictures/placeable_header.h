#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "pictures/little_endian_reader.h"

namespace beam::pictures {

// The 22-byte header that a placeable metafile puts before the metafile proper: it gives the picture's
// frame in its own units and how many of those make an inch.
struct PlaceableHeader {
    static constexpr std::size_t kSize = 22;
    // The checksum covers the first ten 16-bit words, everything before the checksum itself.
    static constexpr std::size_t kChecksummedWords = 10;

    std::uint32_t magic = 0;
    std::uint16_t handle = 0;
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t right = 0;
    std::int16_t bottom = 0;
    std::uint16_t units_per_inch = 0;
    std::uint32_t reserved = 0;
    std::uint16_t checksum = 0;

    // Width and height of the frame, in 32 bits so that a frame across the whole 16-bit range does not wrap.
    std::int32_t width() const { return std::int32_t{right} - left; }
    std::int32_t height() const { return std::int32_t{bottom} - top; }
};

// Reads the header's fields in file order; the caller has checked that kSize bytes are there.
PlaceableHeader ReadPlaceableHeader(LittleEndianReader& reader);

// The exclusive-or of the header's first ten little-endian 16-bit words.
std::uint16_t PlaceableChecksum(std::span<const std::uint8_t> header);

struct PixelSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool operator==(const PixelSize&) const = default;
};

// The frame at 96 pixels to the inch, each side to the nearest whole pixel (halves round up).
// A frame of 958 twips at 1440 to the inch is 63.87 pixels, so 64.
PixelSize FramePixels(const PlaceableHeader& header);

}  // namespace beam::pictures
