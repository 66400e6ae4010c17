/*
 * Builds small placeable metafiles in memory for the tests. The constructor fills a valid default:
 * a 30 by 15 frame at 1440 units an inch, then origin, extent, a bitmap record and an end record.
 * Tests change the public fields or swap records with Replace before calling Bytes. Bytes computes
 * the checksum, the file size in words, the largest record and each record's size, unless a test
 * has set the checksum or a size itself.
 */
#include "tiny_metafile.h"

#include <algorithm>
#include <utility>

#include "byte_writer.h"
#include "pictures/metafile_format.h"

namespace beam::pictures::test {

using make_pictures::ByteWriter;

TinyMetafile::TinyMetafile() {
    placeable.magic = wmf::kPlaceableMagic;
    placeable.right = 30;
    placeable.bottom = 15;
    placeable.units_per_inch = 1440;
    header.type = wmf::kMemoryMetafile;
    header.header_words = wmf::kHeaderWords;
    header.version = wmf::kVersion3;
    // Replace matches on function, and these four records each have a different one.
    records = {Window(wmf::kSetWindowOrigin, 0, 0), Window(wmf::kSetWindowExtent, 2, 1), StretchDib(TinyBitmap{}),
               End()};
}

TinyRecord TinyMetafile::Window(std::uint16_t function, std::int16_t x, std::int16_t y) {
    ByteWriter out;
    // y is written before x, the order the window records hold.
    out.I16(y);
    out.I16(x);
    return {function, out.bytes(), std::nullopt};
}

TinyRecord TinyMetafile::StretchDib(const TinyBitmap& b) {
    ByteWriter out;
    out.U32(b.raster_operation);
    out.U16(wmf::kDibRgbColours);
    // Source fields come before destination fields, and within each, height, width, y, x in that
    // order.
    for (std::int16_t value : {b.source_height, b.source_width, b.source_y, b.source_x, b.destination_height,
                               b.destination_width, b.destination_y, b.destination_x}) {
        out.I16(value);
    }
    ByteWriter info;
    info.U32(b.header_size);
    info.I32(b.width);
    info.I32(b.height);
    info.U16(b.planes);
    info.U16(b.bit_count);
    info.U32(b.compression);
    info.Zeros(20);
    const auto& header = info.bytes();
    // header_bytes_written lets a test cut the 40-byte header short. min keeps a larger count
    // within the bytes actually built.
    out.Bytes(std::span(header).first(std::min(header.size(), b.header_bytes_written)));
    out.Bytes(b.pixels);
    return {wmf::kStretchDib, out.bytes(), std::nullopt};
}

TinyRecord TinyMetafile::End() { return {wmf::kEndOfFile, {}, std::nullopt}; }

void TinyMetafile::Replace(TinyRecord record) {
    // Matching on function alone means only the first record with that function is replaced, and
    // such a record must already be present.
    const auto same = [&](const TinyRecord& r) { return r.function == record.function; };
    *std::find_if(records.begin(), records.end(), same) = std::move(record);
}

std::vector<std::uint8_t> TinyMetafile::Bytes() const {
    ByteWriter out;
    out.U32(placeable.magic);
    out.U16(placeable.handle);
    out.I16(placeable.left);
    out.I16(placeable.top);
    out.I16(placeable.right);
    out.I16(placeable.bottom);
    out.U16(placeable.units_per_inch);
    out.U32(placeable.reserved);
    // The checksum is taken over the 20 placeable bytes written so far.
    out.U16(checksum.value_or(PlaceableChecksum(out.bytes())));

    std::size_t largest = 0;
    std::size_t total = 0;
    for (const TinyRecord& r : records) {
        largest = std::max(largest, r.parameters.size() + 6);
        total += r.parameters.size() + 6;
    }
    out.U16(header.type);
    out.U16(header.header_words);
    out.U16(header.version);
    // The size in words counts the 18-byte metafile header and every record, but not the placeable
    // header.
    out.U32(static_cast<std::uint32_t>((MetafileHeader::kSize + total) / 2));
    out.U16(header.object_count);
    out.U32(static_cast<std::uint32_t>(largest / 2));
    out.U16(header.parameter_count);
    for (const TinyRecord& r : records) {
        // By default each record's size is its true length in words: 6 bytes of size and function
        // plus its parameters.
        out.U32(r.size_words.value_or(static_cast<std::uint32_t>((r.parameters.size() + 6) / 2)));
        out.U16(r.function);
        out.Bytes(r.parameters);
    }
    return out.bytes();
}

}  // namespace beam::pictures::test
