/*
 * Checks the committed bitmaps: every header field of three 24-bit files against a bottom-up
 * layout with pixels right after a 54-byte header, the zero padding of Image5's rows, and the look
 * of the submarine and steamship pictures read through BitmapFilePixel. Each expected length is 54
 * plus the padded row size times the height. For image4, 68 pixels make 204 bytes, already a
 * multiple of four, so 204 × 35 + 54 = 7,194.
 */
#include <gtest/gtest.h>

#include "test_files.h"

namespace beam::pictures::test {
namespace {

struct BitmapRow {
    const char* file;
    std::int32_t width;
    std::int32_t height;
    std::size_t length;
};

constexpr BitmapRow kBitmaps[] = {
    {"image5.bmp", 382, 396, 454'662},
    {"image4.bmp", 68, 35, 7'194},
    {"image3.bmp", 76, 53, 12'138},
};

TEST(BitmapFiles, HeadersAreThoseOfA24BitBottomUpBitmapWithoutColourTable) {
    for (const BitmapRow& row : kBitmaps) {
        SCOPED_TRACE(row.file);
        const std::vector<std::uint8_t> file = ReadBytes(AssetPath(row.file));
        // The length is asserted first, so a wrong-sized file stops here before any field is
        // compared.
        ASSERT_EQ(file.size(), row.length);
        const std::uint32_t stride = RowBytes(row.width, 24);
        EXPECT_EQ(file[0], 'B');
        EXPECT_EQ(file[1], 'M');
        EXPECT_EQ(U32At(file, 2), row.length);
        EXPECT_EQ(U16At(file, 6), 0);
        EXPECT_EQ(U16At(file, 8), 0);
        EXPECT_EQ(U32At(file, 10), 54u);
        EXPECT_EQ(U32At(file, 14), 40u);
        EXPECT_EQ(I32At(file, 18), row.width);
        EXPECT_EQ(I32At(file, 22), row.height);  // positive: bottom row first
        EXPECT_EQ(U16At(file, 26), 1);
        EXPECT_EQ(U16At(file, 28), 24);
        EXPECT_EQ(U32At(file, 30), 0u);
        EXPECT_EQ(U32At(file, 34), stride * static_cast<std::uint32_t>(row.height));
        // The remaining four words of the 40-byte info header, from offset 38 up to the pixels at
        // 54, must all be zero.
        for (std::size_t offset : {38u, 42u, 46u, 50u}) EXPECT_EQ(U32At(file, offset), 0u) << offset;
        EXPECT_EQ(54 + stride * static_cast<std::uint32_t>(row.height), row.length);
    }
}

TEST(BitmapFiles, RowPaddingIsZero) {
    // Only Image5's rows need padding: 382 pixels are 1146 bytes, two short of a multiple of four.
    const std::vector<std::uint8_t> file = ReadBytes(AssetPath("image5.bmp"));
    for (std::size_t row = 0; row < 396; ++row) {
        // Each stored row ends at 54 + (row + 1) × 1148, and its last two bytes are padding. Row 0
        // here is the bottom row of the picture, but every row is checked, so the order does not
        // matter.
        const std::size_t end = 54 + (row + 1) * 1148;
        ASSERT_EQ(file[end - 2], 0) << row;
        ASSERT_EQ(file[end - 1], 0) << row;
    }
}

TEST(Submarine, IsGreysOnlyAndAboutThreePixelsInFiveWhite) {
    const std::vector<std::uint8_t> file = ReadBytes(AssetPath("image4.bmp"));
    int white = 0;
    int dark = 0;
    for (int y = 0; y < 35; ++y) {
        for (int x = 0; x < 68; ++x) {
            const Rgb p = BitmapFilePixel(file, x, y);
            // A grey pixel has equal red, green and blue.
            ASSERT_TRUE(p[0] == p[1] && p[1] == p[2]) << x << ", " << y;
            white += p == Rgb{255, 255, 255};
            dark += p[0] < 128;
        }
    }
    // 0.6 of the 2,380 pixels is 1,428 white ones, and ±0.05 allows about 119 either way.
    EXPECT_NEAR(white / (68.0 * 35), 0.6, 0.05);
    EXPECT_GT(dark, 100);  // the drawing's lines
}

TEST(Steamship, HasAFullWidthNavySeaWithAShipAboveAndANavyBBelow) {
    const std::vector<std::uint8_t> file = ReadBytes(AssetPath("image3.bmp"));
    constexpr Rgb kNavy{0, 0, 128};
    // The sea: rows a little below the middle that are navy from edge to edge.
    std::vector<int> sea_rows;
    // A row counts as sea only if all 76 pixels are exactly navy. sea_rows need not be contiguous:
    // only its first and last entries are used below.
    for (int y = 0; y < 53; ++y) {
        bool all = true;
        for (int x = 0; x < 76; ++x) all = all && BitmapFilePixel(file, x, y) == kNavy;
        if (all) sea_rows.push_back(y);
    }
    ASSERT_FALSE(sea_rows.empty());
    EXPECT_GT(sea_rows.front(), 26);
    EXPECT_LT(sea_rows.back(), 40);
    int black_above = 0;
    int navy_below = 0;
    int grey_below_left = 0;
    int navy_top = 53, navy_bottom = -1;
    for (int y = 0; y < 53; ++y) {
        for (int x = 0; x < 76; ++x) {
            const Rgb p = BitmapFilePixel(file, x, y);
            // Black is counted only above the first sea row, and navy and grey only below the
            // last, so the sea itself is never counted.
            if (y < sea_rows.front()) black_above += p == Rgb{0, 0, 0};
            if (y > sea_rows.back() && p == kNavy) {
                ++navy_below;
                EXPECT_NEAR(x, 38, 8);  // near the middle
                navy_top = std::min(navy_top, y);
                navy_bottom = std::max(navy_bottom, y);
            }
            if (y > sea_rows.back() && x < 30 && p == Rgb{128, 128, 128}) ++grey_below_left;
        }
    }
    EXPECT_GT(black_above, 300);
    EXPECT_GT(navy_below, 20);
    // navy_top and navy_bottom span every navy pixel below the sea, not only some of them, so
    // nothing navy may lie outside those eight rows.
    EXPECT_EQ(navy_bottom - navy_top + 1, 8);  // the letter is eight pixels high
    EXPECT_GT(grey_below_left, 6);
}

}  // namespace
}  // namespace beam::pictures::test
