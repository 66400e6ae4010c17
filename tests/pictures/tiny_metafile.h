#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "pictures/metafile_header.h"
#include "pictures/placeable_header.h"

namespace beam::pictures::test {

struct TinyRecord {
    std::uint16_t function = 0;
    std::vector<std::uint8_t> parameters;
    // Written instead of the true size, to make a record lie about its length.
    std::optional<std::uint32_t> size_words;
};

// The stretched bitmap's fields, as a test wants them: by default the whole 2 x 1 bitmap (red, blue)
// onto the whole window.
struct TinyBitmap {
    std::uint32_t raster_operation = 0x00CC0020;
    std::int16_t source_x = 0, source_y = 0, source_width = 2, source_height = 1;
    std::int16_t destination_x = 0, destination_y = 0, destination_width = 2, destination_height = 1;
    std::uint32_t header_size = 40;
    std::int32_t width = 2;
    std::int32_t height = 1;
    std::uint16_t planes = 1;
    std::uint16_t bit_count = 24;
    std::uint32_t compression = 0;
    // Blue, green, red for each pixel, then two bytes to pad the row to eight.
    std::vector<std::uint8_t> pixels = {0, 0, 255, 255, 0, 0, 0, 0};
    // How many bytes of the information header to write; fewer cuts it off.
    std::size_t header_bytes_written = 40;
};

// A small valid placeable metafile: a frame of 30 x 15 twips (2 x 1 pixels), a window of 2 x 1 logical
// units at the origin, the bitmap stretched over it, and the end record. Tests change one thing in it
// to make one fault.
class TinyMetafile {
public:
    TinyMetafile();

    PlaceableHeader placeable;
    // Written instead of the right checksum when set.
    std::optional<std::uint16_t> checksum;
    MetafileHeader header;
    std::vector<TinyRecord> records;

    static TinyRecord Window(std::uint16_t function, std::int16_t x, std::int16_t y);
    static TinyRecord StretchDib(const TinyBitmap& bitmap);
    static TinyRecord End();

    // Puts record in place of the first record with its function.
    void Replace(TinyRecord record);
    std::vector<std::uint8_t> Bytes() const;
};

}  // namespace beam::pictures::test
