/*
 * Builds an icon file in memory. IconFile writes the directory, placing each image at an offset
 * summed from ImageBytes, and then WriteImage writes the images in the same order. ImageBytes and
 * WriteImage must therefore agree byte for byte, or the offsets point into the wrong data.
 * WriteRow packs each row of palette indices or mask bits.
 */
#include "icon_file.h"

#include "byte_writer.h"
#include "dib_writer.h"

namespace beam::make_pictures {

namespace {

constexpr std::uint32_t kDirectoryBytes = 6;
constexpr std::uint32_t kEntryBytes = 16;
constexpr std::uint32_t kInfoHeaderBytes = 40;

// Counts the header, four bytes per palette entry, the padded colour rows and the padded 1-bit
// mask rows. A 16 x 16 image at 4 bits takes 40 + 64 + 8 * 16 + 4 * 16 = 296 bytes.
std::uint32_t ImageBytes(const IconImage& image) {
    const auto rows = static_cast<std::uint32_t>(image.size);
    return kInfoHeaderBytes + static_cast<std::uint32_t>(image.palette.size()) * 4 +
           RowBytes(image.size, image.bits_per_pixel) * rows + RowBytes(image.size, 1) * rows;
}

// Packs one row of values of the given width in bits, most significant bits first, padded to four bytes.
void WriteRow(ByteWriter& out, int size, int bits, auto value_at) {
    std::vector<std::uint8_t> row(RowBytes(size, bits), 0);
    for (int x = 0; x < size; ++x) {
        const int bit = x * bits;
        // Fills each byte from its high bits down: at 4 bits, x = 1 lands at bit 4 with shift 0,
        // the low half of byte 0.
        const int shift = 8 - bits - bit % 8;
        row[static_cast<std::size_t>(bit / 8)] |= static_cast<std::uint8_t>(value_at(x) << shift);
    }
    out.Bytes(row);
}

void WriteImage(ByteWriter& out, const IconImage& image) {
    const int size = image.size;
    const int bits = image.bits_per_pixel;
    out.U32(kInfoHeaderBytes);
    out.I32(size);
    out.I32(2 * size);  // the colour bits and the mask, one above the other
    out.U16(1);
    out.U16(static_cast<std::uint16_t>(bits));
    out.U32(0);
    // The image size field counts only the colour bits and the mask, so the header and the palette
    // are taken off again.
    out.U32(ImageBytes(image) - kInfoHeaderBytes - static_cast<std::uint32_t>(image.palette.size()) * 4);
    out.I32(0);
    out.I32(0);
    out.U32(0);
    out.U32(0);
    for (const Rgb& c : image.palette) {
        out.U8(c[2]);
        out.U8(c[1]);
        out.U8(c[0]);
        out.U8(0);
    }
    // indices and transparent are stored top row first, so y counts down to write the rows
    // bottom-up.
    const auto at = [size](int x, int y) { return static_cast<std::size_t>(y * size + x); };
    for (int y = size - 1; y >= 0; --y) WriteRow(out, size, bits, [&](int x) { return image.indices[at(x, y)]; });
    for (int y = size - 1; y >= 0; --y) {
        WriteRow(out, size, 1, [&](int x) { return image.transparent[at(x, y)] ? 1 : 0; });
    }
}

}  // namespace

const std::vector<Rgb>& StandardPalette16() {
    static const std::vector<Rgb> palette = {
        Rgb{0, 0, 0},     Rgb{128, 0, 0},     Rgb{0, 128, 0},     Rgb{128, 128, 0},   Rgb{0, 0, 128}, Rgb{128, 0, 128},
        Rgb{0, 128, 128}, Rgb{192, 192, 192}, Rgb{128, 128, 128}, Rgb{255, 0, 0},     Rgb{0, 255, 0}, Rgb{255, 255, 0},
        Rgb{0, 0, 255},   Rgb{255, 0, 255},   Rgb{0, 255, 255},   Rgb{255, 255, 255},
    };
    return palette;
}

std::vector<std::uint8_t> IconFile(std::span<const IconImage> images) {
    ByteWriter out;
    out.U16(0);
    out.U16(1);  // an icon, not a cursor
    out.U16(static_cast<std::uint16_t>(images.size()));
    // The first image starts right after the 6-byte directory and its 16-byte entries, and each
    // later image follows the one before it.
    std::uint32_t offset = kDirectoryBytes + kEntryBytes * static_cast<std::uint32_t>(images.size());
    for (const IconImage& image : images) {
        // Width and height are stored as single bytes, followed by the number of palette colours.
        out.U8(static_cast<std::uint8_t>(image.size));
        out.U8(static_cast<std::uint8_t>(image.size));
        out.U8(static_cast<std::uint8_t>(image.palette.size()));
        out.U8(0);
        out.U16(1);
        out.U16(static_cast<std::uint16_t>(image.bits_per_pixel));
        out.U32(ImageBytes(image));
        out.U32(offset);
        offset += ImageBytes(image);
    }
    for (const IconImage& image : images) WriteImage(out, image);
    return out.bytes();
}

}  // namespace beam::make_pictures
