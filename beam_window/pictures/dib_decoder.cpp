/*
 * Turns the device-independent bitmap at the reader's position, inside a metafile record, into an
 * RgbImage of top-down rows with three bytes per pixel in red, green, blue order. DecodeDib checks
 * that the fixed header fits and reads it; Validate then rejects every header except an
 * uncompressed, single-plane, 24-bit one with sides in range. Next it checks that header, colour
 * table and pixel rows together fit the record, before anything is allocated or read. Any failure
 * sets error through Fail, with a fault and a message, and yields nullopt.
 */
#include "pictures/dib_decoder.h"

#include <string>

#include "pictures/little_endian_reader.h"
#include "pictures/metafile_format.h"

namespace beam::pictures {

namespace {

// The information header's fields after its size, in file order.
struct InfoHeader {
    // The header's declared length, which may exceed the fields read here; the extra bytes are
    // skipped before the colour table.
    std::uint32_t size = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t planes = 0;
    std::uint16_t bit_count = 0;
    std::uint32_t compression = 0;
    std::uint32_t image_size = 0;
    std::int32_t x_pixels_per_metre = 0;
    std::int32_t y_pixels_per_metre = 0;
    std::uint32_t colours_used = 0;
    std::uint32_t colours_important = 0;
};

// Reads the fixed fields in order, so the caller must first make sure that many bytes remain.
InfoHeader ReadInfoHeader(LittleEndianReader& reader) {
    InfoHeader header;
    header.size = reader.U32();
    header.width = reader.I32();
    header.height = reader.I32();
    header.planes = reader.U16();
    header.bit_count = reader.U16();
    header.compression = reader.U32();
    header.image_size = reader.U32();
    header.x_pixels_per_metre = reader.I32();
    header.y_pixels_per_metre = reader.I32();
    header.colours_used = reader.U32();
    header.colours_important = reader.U32();
    return header;
}

// Zero and negatives fail, so a bitmap with a negative height is rejected here.
bool SideFits(std::int32_t side) { return side > 0 && side <= kMaxBitmapSide; }

// Checks everything that decides how much to allocate and read, before either happens.
bool Validate(const InfoHeader& header, std::size_t available, MetafileError& error) {
    if (header.size < wmf::kInfoHeaderBytes) {
        return Fail(error, MetafileFault::kBitmapHeaderTooSmall,
                    "bitmap header of " + std::to_string(header.size) + " bytes is smaller than 40");
    }
    if (header.size > available) {
        return Fail(error, MetafileFault::kBitmapHeaderPastRecord,
                    "bitmap header of " + std::to_string(header.size) + " bytes does not fit the " +
                        std::to_string(available) + " bytes left in its record");
    }
    if (!SideFits(header.width)) {
        return Fail(
            error, MetafileFault::kBadBitmapWidth,
            "bitmap width " + std::to_string(header.width) + " is not between 1 and " + std::to_string(kMaxBitmapSide));
    }
    // A negative height would mean rows stored top-down; our pictures never are.
    if (!SideFits(header.height)) {
        return Fail(error, MetafileFault::kBadBitmapHeight,
                    "bitmap height " + std::to_string(header.height) + " is not between 1 and " +
                        std::to_string(kMaxBitmapSide));
    }
    if (header.planes != 1) {
        return Fail(error, MetafileFault::kBadPlaneCount,
                    "bitmap has " + std::to_string(header.planes) + " planes instead of 1");
    }
    // Only 24-bit pixels, matching the three-bytes-per-pixel copy below.
    if (header.bit_count != 24) {
        return Fail(error, MetafileFault::kUnsupportedBitDepth,
                    "unsupported bitmap depth of " + std::to_string(header.bit_count) + " bits (only 24)");
    }
    if (header.compression != wmf::kNoCompression) {
        return Fail(error, MetafileFault::kUnsupportedCompression,
                    "unsupported bitmap compression " + std::to_string(header.compression) + " (only none)");
    }
    return true;
}

}  // namespace

std::optional<RgbImage> DecodeDib(LittleEndianReader& dib, MetafileError& error) {
    // Taken before the header is read, so it counts the header's own bytes as well.
    const std::size_t available = dib.remaining();
    if (!dib.Has(wmf::kInfoHeaderBytes)) {
        Fail(error, MetafileFault::kBitmapHeaderPastRecord,
             "bitmap header does not fit the " + std::to_string(available) + " bytes left in its record");
        return std::nullopt;
    }
    const InfoHeader header = ReadInfoHeader(dib);
    if (!Validate(header, available, error)) return std::nullopt;

    // A 24-bit bitmap may still carry a colour table (a palette hint); its pixels follow it.
    const std::uint64_t table_bytes = std::uint64_t{header.colours_used} * 4;
    // Rows pad to whole 32-bit words: width 3 gives 72 bits, (72 + 31) / 32 = 3 words, a 12-byte
    // stride for 9 bytes of pixels.
    const std::uint64_t stride = (std::uint64_t(header.width) * 24 + 31) / 32 * 4;
    const std::uint64_t pixel_bytes = stride * std::uint64_t(header.height);
    // A longer header, a table or padding all count, so a record that is too short fails before
    // anything is resized.
    const std::uint64_t needed = std::uint64_t{header.size} + table_bytes + pixel_bytes;
    if (needed > available) {
        Fail(error, MetafileFault::kPixelsPastRecord,
             "bitmap of " + std::to_string(header.width) + " x " + std::to_string(header.height) + " needs " +
                 std::to_string(needed) + " bytes but its record holds " + std::to_string(available));
        return std::nullopt;
    }

    const auto width = static_cast<std::size_t>(header.width);
    const auto height = static_cast<std::size_t>(header.height);
    // Past the fields we read: the rest of a longer header, then the colour table.
    dib.Skip(header.size - wmf::kInfoHeaderBytes + table_bytes);
    // Exactly the pixel bytes that the check above found room for.
    const std::span<const std::uint8_t> rows = dib.Take(pixel_bytes);
    RgbImage image;
    image.width = header.width;
    image.height = header.height;
    // Unpadded output: width 3 and height 2 give 18 bytes.
    image.pixels.resize(width * height * 3);
    for (std::size_t y = 0; y < height; ++y) {
        // Rows are stored bottom-up, pixels as blue, green, red.
        const std::uint8_t* in = rows.data() + (height - 1 - y) * stride;
        std::uint8_t* out = image.pixels.data() + y * width * 3;
        for (std::size_t x = 0; x < width; ++x, in += 3, out += 3) {
            // Stored blue-green-red becomes red-green-blue.
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
        }
    }
    return image;
}

}  // namespace beam::pictures
