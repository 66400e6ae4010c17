/*
 * Builds a placeable Windows metafile that stretches one bitmap over its window, padded to an
 * exact length. MetafileFile builds the fixed records with Simple and StretchedBitmap and measures
 * them. It then sizes ten comment escapes so that the bytes left over are shared among them, and
 * interleaves them with the fixed records. Finally it writes the placeable header, the metafile
 * header and the body. Each Record reserves its size field at the start, and Finish fills it in
 * once the parameters are written.
 */
#include "metafile_file.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "byte_writer.h"
#include "dib_writer.h"
#include "pictures/metafile_format.h"
#include "pictures/metafile_header.h"
#include "pictures/placeable_header.h"

namespace beam::make_pictures {

namespace wmf = pictures::wmf;

namespace {

// The entries of kEscapesBefore in MetafileFile must add up to this count (6 + 1 + 1 + 2 = 10).
constexpr int kCommentEscapes = 10;
// An escape record: prefix, escape function and byte count before its data.
constexpr std::size_t kEscapeOverhead = wmf::kRecordPrefixBytes + 4;

// One record: its size in words (filled in by Finish), its function, then its parameters.
class Record {
public:
    explicit Record(std::uint16_t function) {
        out.U32(0);
        out.U16(function);
    }
    std::vector<std::uint8_t> Finish() {
        std::vector<std::uint8_t> bytes = out.bytes();
        // The word count includes the size field and the function, so a record with no parameters,
        // such as the end-of-file record, is three words.
        const auto words = static_cast<std::uint32_t>(bytes.size() / 2);
        // Overwrites the four reserved bytes with the word count, low byte first.
        for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(words >> (8 * i));
        return bytes;
    }
    ByteWriter out;
};

std::vector<std::uint8_t> Simple(std::uint16_t function, std::initializer_list<std::uint16_t> parameters) {
    Record record(function);
    for (std::uint16_t p : parameters) record.out.U16(p);
    return record.Finish();
}

std::vector<std::uint8_t> CommentEscape(int number, std::size_t data_bytes) {
    Record record(wmf::kEscape);
    record.out.U16(wmf::kCommentEscape);
    record.out.U16(static_cast<std::uint16_t>(data_bytes));
    const std::string text = "make_pictures " + std::to_string(number);
    // The label fills the data from its start; if data_bytes is shorter, the label is cut off, and
    // any rest is zeros.
    const std::size_t shown = std::min(text.size(), data_bytes);
    for (std::size_t i = 0; i < shown; ++i) record.out.U8(static_cast<std::uint8_t>(text[i]));
    record.out.Zeros(data_bytes - shown);
    return record.Finish();
}

std::vector<std::uint8_t> StretchedBitmap(const MetafileLayout& layout, const pictures::RgbImage& image) {
    Record record(wmf::kStretchDib);
    ByteWriter& out = record.out;
    // The raster operation and the colour usage come before the rectangles.
    out.U32(wmf::kSourceCopy);
    out.U16(wmf::kDibRgbColours);
    // Source and destination as height, width, y, x: the whole bitmap onto the whole window.
    out.I16(static_cast<std::int16_t>(image.height));
    out.I16(static_cast<std::int16_t>(image.width));
    out.I16(0);
    out.I16(0);
    out.I16(layout.window_height);
    out.I16(layout.window_width);
    out.I16(layout.window_y);
    out.I16(layout.window_x);
    WriteDib(out, image);
    return record.Finish();
}

std::vector<std::uint8_t> Placeable(const MetafileLayout& layout) {
    ByteWriter out;
    out.U32(wmf::kPlaceableMagic);
    out.U16(0);
    out.I16(0);
    out.I16(0);
    out.I16(layout.frame_width);
    out.I16(layout.frame_height);
    // 1440 units per inch, since the frame is given in twips; the reserved word follows.
    out.U16(1440);
    out.U32(0);
    // The checksum covers every header byte written so far, so it must be the last field written.
    out.U16(pictures::PlaceableChecksum(out.bytes()));
    return out.bytes();
}

}  // namespace

std::vector<std::uint8_t> MetafileFile(const MetafileLayout& layout, const pictures::RgbImage& image) {
    // Records between the escapes, in file order; the escapes go in the gaps counted in kEscapesBefore.
    std::vector<std::vector<std::uint8_t>> records = {
        Simple(wmf::kSetWindowOrigin,
               {static_cast<std::uint16_t>(layout.window_y), static_cast<std::uint16_t>(layout.window_x)}),
        Simple(wmf::kSetWindowExtent,
               {static_cast<std::uint16_t>(layout.window_height), static_cast<std::uint16_t>(layout.window_width)}),
        Simple(wmf::kSetRasterOperation2, {wmf::kCopyPen, 0}),
        Simple(wmf::kSetStretchMode, {wmf::kStretchHalftone, 0}),
        StretchedBitmap(layout, image),
        Simple(wmf::kSetStretchMode, {wmf::kStretchBlackOnWhite, 0}),
        Simple(wmf::kCreatePenIndirect, {wmf::kNullPen, 0, 0, 0, 0}),
        Simple(wmf::kSelectObject, {0}),
        Simple(wmf::kCreateBrushIndirect, {wmf::kHollowBrush, 0, 0, 0}),
        Simple(wmf::kSelectObject, {1}),
        Simple(wmf::kEndOfFile, {}),
    };
    // How many escapes stand before each of those records.
    constexpr int kEscapesBefore[] = {6, 0, 0, 1, 0, 0, 1, 0, 0, 0, 2};

    // Counts the bytes that don't depend on the escapes: both headers and every fixed record.
    std::size_t fixed = pictures::PlaceableHeader::kSize + pictures::MetafileHeader::kSize;
    for (const auto& record : records) fixed += record.size();
    const std::size_t overhead = fixed + kCommentEscapes * kEscapeOverhead;
    // The escape data must come in whole words, so the bytes left after all overheads must be
    // even, or no split can reach file_length.
    if (layout.file_length < overhead || (layout.file_length - overhead) % 2 != 0) {
        throw std::runtime_error("a metafile of " + std::to_string(layout.file_length) +
                                 " bytes cannot hold its records");
    }
    // The escapes share the free bytes evenly, in whole words; the last takes what is left.
    const std::size_t free_bytes = layout.file_length - overhead;
    // Each escape gets an even share; for example, 1006 free bytes give 100 each, and the tenth
    // takes 1006 - 900 = 106.
    const std::size_t share = free_bytes / kCommentEscapes / 2 * 2;

    std::vector<std::vector<std::uint8_t>> body;
    int escape = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        for (int e = 0; e < kEscapesBefore[i]; ++e, ++escape) {
            // Escapes are numbered 1 to 10 in file order. The tenth takes the remainder, which
            // stays even because free_bytes and the shares are.
            const std::size_t data = escape + 1 < kCommentEscapes ? share : free_bytes - share * (kCommentEscapes - 1);
            body.push_back(CommentEscape(escape + 1, data));
        }
        body.push_back(std::move(records[i]));
    }

    // The header records the size, in words, of the largest record, escapes included.
    std::size_t largest = 0;
    for (const auto& record : body) largest = std::max(largest, record.size());
    ByteWriter out;
    out.Bytes(Placeable(layout));
    out.U16(wmf::kMemoryMetafile);
    out.U16(wmf::kHeaderWords);
    out.U16(wmf::kVersion3);
    // The file size in the header is in words and leaves out the placeable header.
    out.U32(static_cast<std::uint32_t>((layout.file_length - pictures::PlaceableHeader::kSize) / 2));
    out.U16(2);  // the null pen and the hollow brush
    out.U32(static_cast<std::uint32_t>(largest / 2));
    // No members.
    out.U16(0);
    for (const auto& record : body) out.Bytes(record);
    return out.bytes();
}

}  // namespace beam::make_pictures
