/*
 * Checks the committed form1.ico: its directory of three images, their palettes, and what their
 * pixels show. Unpack decodes one image's palette, colour bits and transparency mask by hand into
 * an Unpacked grid indexed from the top row. The WindowIcon fixture reads the file for each test
 * and finds each image through its directory entry. A last test hands the same bytes to Qt's icon
 * reader.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "test_files.h"

namespace beam::pictures::test {
namespace {

struct IconRow {
    int size;
    int bits;
    int colours;
};

// The rows follow the directory's order: size in pixels, bits per pixel, palette length.
constexpr IconRow kImages[] = {{32, 1, 2}, {32, 4, 16}, {16, 4, 16}};

const std::vector<Rgb> kStandard16 = {
    {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128}, {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};

// One image of the icon, unpacked: palette indices and transparency, top row first.
struct Unpacked {
    std::vector<Rgb> palette;
    // Palette indices, row by row from the top, size × size of them.
    std::vector<int> index;
    // True where the mask bit is 1, which marks the pixel clear.
    std::vector<bool> transparent;
    int size = 0;
    // x and y must lie in 0 to size − 1, and the element is at y × size + x.
    int At(int x, int y) const { return index[static_cast<std::size_t>(y * size + x)]; }
    bool Clear(int x, int y) const { return transparent[static_cast<std::size_t>(y * size + x)]; }
    // The indices down column x, clear pixels left out.
    std::vector<int> OpaqueColumn(int x) const {
        std::vector<int> column;
        for (int y = 0; y < size; ++y) {
            if (!Clear(x, y)) column.push_back(At(x, y));
        }
        return column;
    }
};

Unpacked Unpack(const std::vector<std::uint8_t>& file, std::size_t offset, const IconRow& row) {
    Unpacked image;
    image.size = row.size;
    // The palette follows the 40-byte info header, one four-byte entry per colour stored blue,
    // green, red, then a zero byte.
    std::size_t at = offset + 40;
    for (int i = 0; i < row.colours; ++i, at += 4) {
        image.palette.push_back({file[at + 2], file[at + 1], file[at]});
        EXPECT_EQ(file[at + 3], 0);
    }
    const std::size_t colour_stride = RowBytes(row.size, row.bits);
    const std::size_t mask_stride = RowBytes(row.size, 1);
    // The mask starts after the colour bits. For the 32×32 4-bit image that is 16-byte rows × 32 =
    // 512 bytes past the palette.
    const std::size_t mask = at + colour_stride * static_cast<std::size_t>(row.size);
    const auto bit = [&](std::size_t base, std::size_t stride, int x, int y, int bits) {
        const std::size_t line = base + stride * static_cast<std::size_t>(row.size - 1 - y);  // bottom-up
        // Pixels are packed from the most significant bit. bits is 1 or 4 here, so a pixel never
        // straddles two bytes.
        const int first = x * bits;
        // For 4 bits at x = 3, first is 12, the byte is line + 1 and the shift is 8 − 4 − 4 = 0,
        // the low nibble. For 1 bit at x = 0 the shift is 7, the top bit.
        const int shift = 8 - bits - first % 8;
        return (file[line + static_cast<std::size_t>(first / 8)] >> shift) & ((1 << bits) - 1);
    };
    for (int y = 0; y < row.size; ++y) {
        for (int x = 0; x < row.size; ++x) {
            image.index.push_back(bit(at, colour_stride, x, y, row.bits));
            image.transparent.push_back(bit(mask, mask_stride, x, y, 1) == 1);
        }
    }
    return image;
}

class WindowIcon : public ::testing::Test {
protected:
    std::vector<std::uint8_t> file = ReadBytes(AssetPath("form1.ico"));
    // Directory entries are 16 bytes each after the 6-byte directory header, and each holds its
    // image's offset 12 bytes in.
    Unpacked Image(std::size_t i) { return Unpack(file, U32At(file, 6 + 16 * i + 12), kImages[i]); }
};

TEST_F(WindowIcon, DirectoryListsThreeImagesThatFillTheFile) {
    EXPECT_EQ(U16At(file, 0), 0);
    EXPECT_EQ(U16At(file, 2), 1);  // icon
    ASSERT_EQ(U16At(file, 4), 3);
    // The first image comes straight after the directory, at 6 + 3 × 16 = 54.
    std::size_t expected_offset = 6 + 3 * 16;
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const IconRow& row = kImages[i];
        const std::size_t entry = 6 + 16 * i;
        EXPECT_EQ(file[entry], row.size);
        EXPECT_EQ(file[entry + 1], row.size);
        EXPECT_EQ(file[entry + 2], row.colours);
        EXPECT_EQ(file[entry + 3], 0);
        EXPECT_EQ(U16At(file, entry + 4), 1);
        EXPECT_EQ(U16At(file, entry + 6), row.bits);
        const std::uint32_t bytes = U32At(file, entry + 8);
        const std::uint32_t offset = U32At(file, entry + 12);
        EXPECT_EQ(offset, expected_offset);
        // Header, palette, colour bits and mask, rows padded to four bytes.
        const std::uint32_t size = static_cast<std::uint32_t>(row.size);
        const std::uint32_t colour_rows = RowBytes(row.size, row.bits) * size;
        const std::uint32_t mask_rows = RowBytes(row.size, 1) * size;
        // For the 16×16 4-bit image this gives 40 + 64 + 8 × 16 + 4 × 16 = 296 bytes, with the
        // two-byte mask rows padded to four.
        EXPECT_EQ(bytes, 40 + 4 * static_cast<std::uint32_t>(row.colours) + colour_rows + mask_rows);
        EXPECT_EQ(U32At(file, offset), 40u);
        EXPECT_EQ(I32At(file, offset + 4), row.size);
        EXPECT_EQ(I32At(file, offset + 8), 2 * row.size);  // colour bits and mask
        EXPECT_EQ(U16At(file, offset + 12), 1);
        EXPECT_EQ(U16At(file, offset + 14), row.bits);
        EXPECT_EQ(U32At(file, offset + 16), 0u);
        expected_offset += bytes;
    }
    // The images lie back to back, so the last one must end at the file's end.
    EXPECT_EQ(expected_offset, file.size());
}

TEST_F(WindowIcon, PalettesAreBlackAndWhiteAndTheStandardSixteen) {
    EXPECT_EQ(Image(0).palette, (std::vector<Rgb>{{0, 0, 0}, {255, 255, 255}}));
    EXPECT_EQ(Image(1).palette, kStandard16);
    EXPECT_EQ(Image(2).palette, kStandard16);
}

TEST_F(WindowIcon, MasksLeaveTheSymbolOpaqueAndItsSurroundingsClear) {
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Unpacked image = Image(i);
        const int last = image.size - 1;
        // Around the symbol: the four corners are clear, and a clear pixel is black (index 0) in the colour bits.
        for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) EXPECT_TRUE(image.Clear(x, y));
        int opaque = 0;
        for (int y = 0; y < image.size; ++y) {
            for (int x = 0; x < image.size; ++x) {
                if (image.Clear(x, y)) {
                    EXPECT_EQ(image.At(x, y), 0) << x << ", " << y;
                }
                opaque += !image.Clear(x, y);
            }
        }
        // More than half the pixels must be opaque, and the centre one must be too.
        EXPECT_GT(opaque, image.size * image.size / 2);
        EXPECT_FALSE(image.Clear(image.size / 2, image.size / 2));
    }
}

TEST_F(WindowIcon, ColourImagesShowACyanTitleBarOverAWhitePanelWithABlackOutlineAndAGreyShadow) {
    for (std::size_t i : {1u, 2u}) {
        SCOPED_TRACE(i);
        const Unpacked image = Image(i);
        const int middle = image.size / 2;
        // The opaque indices run from the top, so front is the topmost opaque pixel and back the
        // lowest.
        const std::vector<int> column = image.OpaqueColumn(middle);
        ASSERT_FALSE(column.empty());
        EXPECT_EQ(column.front(), 0);              // outline
        EXPECT_EQ(column[1], 14);                  // cyan title bar
        EXPECT_EQ(column[column.size() / 2], 15);  // white panel
        EXPECT_EQ(column.back(), 8);               // dark grey shadow below
        // The top edge steps down to the right.
        const auto first_opaque = [&](int x) {
            // Relies on column x having at least one opaque pixel.
            int y = 0;
            while (image.Clear(x, y)) ++y;
            return y;
        };
        // These are columns 4 and 24 of the 32-pixel images and 2 and 12 of the 16-pixel one. The
        // left column's first opaque pixel must lie higher.
        EXPECT_LT(first_opaque(image.size / 8), first_opaque(image.size * 3 / 4));
    }
}

TEST_F(WindowIcon, TwoColourImageOutlinesTheTitleBarAndHasABlackShadow) {
    const Unpacked image = Image(0);
    // Column 16 is the middle of the 32-pixel image. Palette index 0 is black and 1 is white.
    const std::vector<int> column = image.OpaqueColumn(16);
    ASSERT_GT(column.size(), 8u);
    EXPECT_EQ(column[0], 0);  // outline
    EXPECT_EQ(column[1], 1);  // the title bar, white inside its black outline
    // Searching from index 1 skips the top outline and finds the next black pixel down.
    const auto line = std::find(column.begin() + 1, column.end(), 0);
    EXPECT_LT(line - column.begin(), 8);  // the title bar's lower outline
    EXPECT_EQ(column.back(), 0);          // black shadow
}

TEST_F(WindowIcon, QtsIconReaderFindsThreeImages) {
    // The bytes go into an in-memory buffer, so Qt reads exactly the bytes checked above.
    QByteArray bytes(reinterpret_cast<const char*>(file.data()), static_cast<qsizetype>(file.size()));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "ico");
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    EXPECT_EQ(reader.imageCount(), 3);
    const QImage first = reader.read();
    EXPECT_EQ(first.size(), QSize(32, 32));
}

}  // namespace
}  // namespace beam::pictures::test
