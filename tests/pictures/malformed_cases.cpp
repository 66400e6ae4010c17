/*
 * Builds a table of broken metafiles, each made from the tiny metafile by one change and paired
 * with the fault the reader must report and a piece of its message. With and WithBitmap change a
 * freshly built TinyMetafile, or the fields of its bitmap record, before it is serialised.
 * FirstBytes cuts a good file short. The record index constants say which of the four default
 * records a change touches. Tests reach the table through MalformedCases and the committed copies
 * through MalformedPath.
 */
#include "malformed_cases.h"

#include "pictures/metafile_format.h"
#include "tiny_metafile.h"

namespace beam::pictures::test {

namespace {

using F = MetafileFault;

// The tiny metafile with one change to it.
template <typename Change>
std::vector<std::uint8_t> With(Change change) {
    TinyMetafile file;
    // The change runs before Bytes, so a changed field is written as given. The sizes and checksum
    // that Bytes computes still follow the rest of the file, unless the change overrides them too.
    change(file);
    return file.Bytes();
}

// The tiny metafile with its bitmap record made from changed fields.
template <typename Change>
std::vector<std::uint8_t> WithBitmap(Change change) {
    TinyMetafile file;
    TinyBitmap bitmap;
    change(bitmap);
    // Replace finds the record by its function, so the rebuilt bitmap record takes the default
    // one's place at index 2.
    file.Replace(TinyMetafile::StretchDib(bitmap));
    return file.Bytes();
}

std::vector<std::uint8_t> FirstBytes(std::size_t count) {
    std::vector<std::uint8_t> bytes = TinyMetafile().Bytes();
    // Shrinking keeps the first count bytes of the good file. A count above the file's length
    // would pad it with zero bytes instead.
    bytes.resize(count);
    return bytes;
}

// The records of our tiny metafile: 0 window origin, 1 window extent, 2 bitmap, 3 end.
constexpr std::size_t kOrigin = 0;
// These index into records in the default order. Each row makes a single change, so an erase or
// insert shifts only the records that follow it.
constexpr std::size_t kExtent = 1;
// Erasing the bitmap record leaves origin, extent and end. Inserting a copy before it gives two
// bitmap records in a row.
constexpr std::size_t kBitmap = 2;
// The end record has no parameters, so its true size is 3 words, or 6 bytes. A size of 2 words
// falls below that minimum, and a size of 4 words needs 8 bytes where only 6 remain, 2 past the
// end.
constexpr std::size_t kEnd = 3;

// Each make is a captureless lambda, which converts to the plain function pointer that
// MalformedCase holds, so the whole table can be constexpr.
constexpr MalformedCase kCases[] = {
    {"empty.wmf", F::kShorterThanPlaceableHeader, "shorter than the 22-byte placeable header",
     [] { return std::vector<std::uint8_t>{}; }},
    {"placeable_header_cut.wmf", F::kShorterThanPlaceableHeader, "file of 21 bytes", [] { return FirstBytes(21); }},
    {"wrong_magic.wmf", F::kWrongMagic, "wrong placeable magic number 0x9AC6CDD6",
     [] { return With([](TinyMetafile& f) { f.placeable.magic = 0x9AC6CDD6; }); }},
    {"wrong_checksum.wmf", F::kWrongChecksum, "wrong placeable header checksum 0x1234",
     [] { return With([](TinyMetafile& f) { f.checksum = 0x1234; }); }},
    {"zero_units_per_inch.wmf", F::kZeroUnitsPerInch, "zero units per inch",
     [] { return With([](TinyMetafile& f) { f.placeable.units_per_inch = 0; }); }},
    {"empty_frame.wmf", F::kEmptyFrame, "covers no whole pixel",
     [] { return With([](TinyMetafile& f) { f.placeable.right = f.placeable.left; }); }},
    {"reversed_frame.wmf", F::kEmptyFrame, "frame (0, 15) to (30, 0)",
     [] {
         return With([](TinyMetafile& f) {
             // Right 30 stays above left 0, but bottom 0 now lies above top 15. The frame has
             // negative height and is refused as empty, with the message naming its corners.
             f.placeable.top = 15;
             f.placeable.bottom = 0;
         });
     }},
    {"frame_too_large.wmf", F::kFrameTooLarge, "larger than 4096",
     [] {
         return With([](TinyMetafile& f) {
             // A frame 32767 units wide at 96 units an inch, instead of the default 1440, comes
             // out far wider than the 4096-pixel limit in the message.
             f.placeable.right = 32767;
             f.placeable.units_per_inch = 96;
         });
     }},
    {"metafile_header_cut.wmf", F::kShorterThanMetafileHeader, "within the 18-byte metafile header",
     [] { return FirstBytes(22 + 10); }},
    {"wrong_type.wmf", F::kWrongType, "metafile type 3",
     [] { return With([](TinyMetafile& f) { f.header.type = 3; }); }},
    {"wrong_header_size.wmf", F::kWrongHeaderSize, "metafile header of 10 words",
     [] { return With([](TinyMetafile& f) { f.header.header_words = 10; }); }},
    {"wrong_version.wmf", F::kWrongVersion, "metafile version 0x0200",
     [] { return With([](TinyMetafile& f) { f.header.version = 0x0200; }); }},
    {"record_size_zero.wmf", F::kRecordBelowMinimum, "gives its size as 0 words",
     [] { return With([](TinyMetafile& f) { f.records[kOrigin].size_words = 0; }); }},
    {"record_size_two.wmf", F::kRecordBelowMinimum, "gives its size as 2 words",
     [] { return With([](TinyMetafile& f) { f.records[kEnd].size_words = 2; }); }},
    {"record_past_end.wmf", F::kRecordPastEnd, "runs 2 bytes past the end",
     [] { return With([](TinyMetafile& f) { f.records[kEnd].size_words = 4; }); }},
    {"record_size_huge.wmf", F::kRecordPastEnd, "of 4294967295 words",
     [] { return With([](TinyMetafile& f) { f.records[kBitmap].size_words = 0xFFFFFFFF; }); }},
    {"record_cut.wmf", F::kRecordPastEnd, "is cut off by the end of the file",
     [] {
         std::vector<std::uint8_t> bytes = TinyMetafile().Bytes();
         // Dropping the last two bytes leaves the end record's 4-byte size field but not its
         // function, so the record is cut off.
         bytes.resize(bytes.size() - 2);
         return bytes;
     }},
    {"no_end_record.wmf", F::kNoEndRecord, "without an end record",
     [] { return With([](TinyMetafile& f) { f.records.pop_back(); }); }},
    {"window_origin_short.wmf", F::kRecordTooShortForParameters, "record 0x020B at offset 40 has 2 bytes",
     [] { return With([](TinyMetafile& f) { f.records[kOrigin].parameters.resize(2); }); }},
    {"zero_window_extent.wmf", F::kZeroWindowExtent, "window extent of 0 x 1",
     [] {
         // Window takes x before y, so this record carries an extent of x 0 and y 1, the "0 x 1"
         // in the message.
         return With([](TinyMetafile& f) { f.records[kExtent] = TinyMetafile::Window(wmf::kSetWindowExtent, 0, 1); });
     }},
    {"no_bitmap.wmf", F::kNoBitmap, "holds no stretched bitmap",
     [] { return With([](TinyMetafile& f) { f.records.erase(f.records.begin() + kBitmap); }); }},
    {"second_bitmap.wmf", F::kSecondBitmap, "second stretched bitmap",
     [] { return With([](TinyMetafile& f) { f.records.insert(f.records.begin() + kBitmap, f.records[kBitmap]); }); }},
    {"bitmap_record_short.wmf", F::kRecordTooShortForParameters, "fewer than its 22",
     [] { return With([](TinyMetafile& f) { f.records[kBitmap].parameters.resize(20); }); }},
    {"raster_operation.wmf", F::kUnsupportedRasterOperation, "raster operation 0x00EE0086",
     [] { return WithBitmap([](TinyBitmap& b) { b.raster_operation = 0x00EE0086; }); }},
    {"empty_destination.wmf", F::kEmptyDestination, "onto an empty rectangle",
     [] { return WithBitmap([](TinyBitmap& b) { b.destination_width = 0; }); }},
    {"bitmap_header_cut.wmf", F::kBitmapHeaderPastRecord, "bitmap header does not fit the 20 bytes",
     [] {
         return WithBitmap([](TinyBitmap& b) {
             // Only 20 of the 40 header bytes are written and no pixels follow, so the record ends
             // inside the bitmap header.
             b.header_bytes_written = 20;
             b.pixels.clear();
         });
     }},
    {"bitmap_header_too_small.wmf", F::kBitmapHeaderTooSmall, "bitmap header of 12 bytes",
     [] { return WithBitmap([](TinyBitmap& b) { b.header_size = 12; }); }},
    {"bitmap_header_huge.wmf", F::kBitmapHeaderPastRecord, "bitmap header of 4294967295 bytes",
     [] { return WithBitmap([](TinyBitmap& b) { b.header_size = 0xFFFFFFFF; }); }},
    {"width_zero.wmf", F::kBadBitmapWidth, "bitmap width 0 ",
     [] { return WithBitmap([](TinyBitmap& b) { b.width = 0; }); }},
    {"width_negative.wmf", F::kBadBitmapWidth, "bitmap width -2 ",
     [] { return WithBitmap([](TinyBitmap& b) { b.width = -2; }); }},
    {"width_too_large.wmf", F::kBadBitmapWidth, "bitmap width 16385 ",
     [] { return WithBitmap([](TinyBitmap& b) { b.width = 16385; }); }},
    {"height_zero.wmf", F::kBadBitmapHeight, "bitmap height 0 ",
     [] { return WithBitmap([](TinyBitmap& b) { b.height = 0; }); }},
    {"height_negative.wmf", F::kBadBitmapHeight, "bitmap height -1 ",
     [] { return WithBitmap([](TinyBitmap& b) { b.height = -1; }); }},
    {"height_huge.wmf", F::kBadBitmapHeight, "bitmap height 2147483647 ",
     [] { return WithBitmap([](TinyBitmap& b) { b.height = 0x7FFFFFFF; }); }},
    {"two_planes.wmf", F::kBadPlaneCount, "bitmap has 2 planes",
     [] { return WithBitmap([](TinyBitmap& b) { b.planes = 2; }); }},
    {"depth_8.wmf", F::kUnsupportedBitDepth, "depth of 8 bits",
     [] { return WithBitmap([](TinyBitmap& b) { b.bit_count = 8; }); }},
    {"depth_32.wmf", F::kUnsupportedBitDepth, "depth of 32 bits",
     [] { return WithBitmap([](TinyBitmap& b) { b.bit_count = 32; }); }},
    {"compressed.wmf", F::kUnsupportedCompression, "compression 1",
     [] { return WithBitmap([](TinyBitmap& b) { b.compression = 1; }); }},
    {"pixels_cut.wmf", F::kPixelsPastRecord, "needs 48 bytes but its record holds 46",
     [] { return WithBitmap([](TinyBitmap& b) { b.pixels.resize(6); }); }},
    // The largest bitmap we accept, with none of its pixels: refused on its sizes, before any allocation.
    {"pixels_missing_at_the_cap.wmf", F::kPixelsPastRecord, "bitmap of 16384 x 16384 needs 805306408 bytes",
     [] {
         return WithBitmap([](TinyBitmap& b) {
             // The width_too_large row shows 16384 is the largest width accepted. A row is 16384 ×
             // 3 = 49152 bytes, already a multiple of four. Times 16384 rows that is 805306368
             // bytes, plus the 40-byte header gives the message's 805306408. The record holds no
             // pixels, so the size check alone must refuse it.
             b.width = 16384;
             b.height = 16384;
         });
     }},
    {"source_too_wide.wmf", F::kBadSourceRectangle, "source 3 x 1 at (0, 0)",
     [] { return WithBitmap([](TinyBitmap& b) { b.source_width = 3; }); }},
    {"source_negative.wmf", F::kBadSourceRectangle, "source 2 x 1 at (-1, 0)",
     [] { return WithBitmap([](TinyBitmap& b) { b.source_x = -1; }); }},
    {"source_empty.wmf", F::kBadSourceRectangle, "source 2 x 0 at (0, 0)",
     [] { return WithBitmap([](TinyBitmap& b) { b.source_height = 0; }); }},
};

}  // namespace

// The span views the static table, so it stays valid for the whole run of the program.
std::span<const MalformedCase> MalformedCases() { return kCases; }

std::filesystem::path MalformedPath(const std::string& name) {
    // An empty name yields the folder itself, which the test listing the folder relies on.
    return std::filesystem::path(BEAM_MALFORMED_DIR) / name;
}

}  // namespace beam::pictures::test
