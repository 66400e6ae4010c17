/*
 * Reads the 22-byte placeable header, computes its checksum, and converts its frame to pixels at
 * 96 to the inch.
 */
#include "pictures/placeable_header.h"

namespace beam::pictures {

PlaceableHeader ReadPlaceableHeader(LittleEndianReader& reader) {
    PlaceableHeader header;
    header.magic = reader.U32();
    header.handle = reader.U16();
    header.left = reader.I16();
    header.top = reader.I16();
    header.right = reader.I16();
    header.bottom = reader.I16();
    header.units_per_inch = reader.U16();
    header.reserved = reader.U32();
    header.checksum = reader.U16();
    return header;
}

std::uint16_t PlaceableChecksum(std::span<const std::uint8_t> header) {
    std::uint16_t sum = 0;
    // On a span shorter than 20 bytes the loop stops early, so only the complete words present are
    // folded in.
    for (std::size_t word = 0; word < PlaceableHeader::kChecksummedWords && 2 * word + 1 < header.size(); ++word) {
        sum ^= static_cast<std::uint16_t>(header[2 * word] | (header[2 * word + 1] << 8));
    }
    return sum;
}

namespace {

// Rounds units * 96 / per_inch to the nearest whole number (halves up), in 64 bits.
std::int32_t ToPixels(std::int32_t units, std::uint16_t per_inch) {
    if (units <= 0) return 0;
    // Doubling both numerator and denominator rounds halves up. For example, 958 twips at 1440 to
    // the inch gives (183936 + 1440) / 2880 = 64.
    return static_cast<std::int32_t>((std::int64_t{units} * 96 * 2 + per_inch) / (std::int64_t{per_inch} * 2));
}

}  // namespace

PixelSize FramePixels(const PlaceableHeader& header) {
    // This guard keeps ToPixels from dividing by zero; zero units per inch gives an empty size
    // instead.
    if (header.units_per_inch == 0) return {};
    return {ToPixels(header.width(), header.units_per_inch), ToPixels(header.height(), header.units_per_inch)};
}

}  // namespace beam::pictures
