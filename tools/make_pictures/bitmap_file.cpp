/*
 * Builds a bitmap file in memory: the file header with total size and pixel offset, then the
 * information header and rows from WriteDib.
 */
#include "bitmap_file.h"

#include "byte_writer.h"
#include "dib_writer.h"

namespace beam::make_pictures {

std::vector<std::uint8_t> BitmapFile(const pictures::RgbImage& image) {
    // With no colour table, the pixels begin straight after the two headers, at byte 54.
    constexpr std::uint32_t kPixelOffset = 14 + 40;
    const std::uint32_t pixel_bytes = DibPixelBytes(image);
    ByteWriter out;
    out.U8('B');
    out.U8('M');
    out.U32(kPixelOffset + pixel_bytes);
    out.U16(0);
    out.U16(0);
    out.U32(kPixelOffset);
    WriteDib(out, image);
    return out.bytes();
}

}  // namespace beam::make_pictures
