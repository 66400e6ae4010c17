/*
 * Turns an RgbImage into the bytes of a 24-bit device-independent bitmap. RowBytes gives the
 * padded length of one row, DibPixelBytes multiplies it by the height, and WriteDib writes the
 * header and then the pixel rows.
 */
#include "dib_writer.h"

#include "pictures/metafile_format.h"

namespace beam::make_pictures {

std::uint32_t RowBytes(std::int32_t width, int bits_per_pixel) {
    // Rounds the bit count up to whole 32-bit words, then counts bytes: width 5 at 24 bits is 120
    // bits, (120 + 31) / 32 = 4 words, 16 bytes.
    return (static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(bits_per_pixel) + 31) / 32 * 4;
}

std::uint32_t DibPixelBytes(const pictures::RgbImage& image) {
    return RowBytes(image.width, 24) * static_cast<std::uint32_t>(image.height);
}

void WriteDib(ByteWriter& out, const pictures::RgbImage& image) {
    out.U32(pictures::wmf::kInfoHeaderBytes);
    out.I32(image.width);
    out.I32(image.height);
    out.U16(1);
    out.U16(24);
    out.U32(pictures::wmf::kNoCompression);
    out.U32(DibPixelBytes(image));
    out.I32(0);
    out.I32(0);
    out.U32(0);
    out.U32(0);
    const auto width = static_cast<std::size_t>(image.width);
    const std::size_t padding = RowBytes(image.width, 24) - width * 3;
    // With a positive height the rows are stored bottom-up, and each pixel goes out with its
    // channels swapped from RGB to BGR.
    for (int y = image.height - 1; y >= 0; --y) {
        const std::uint8_t* row = image.pixels.data() + static_cast<std::size_t>(y) * width * 3;
        for (std::size_t x = 0; x < width; ++x) {
            out.U8(row[3 * x + 2]);
            out.U8(row[3 * x + 1]);
            out.U8(row[3 * x]);
        }
        out.Zeros(padding);
    }
}

}  // namespace beam::make_pictures
