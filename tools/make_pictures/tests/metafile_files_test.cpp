/*
 * Checks the two committed metafiles: the 22-byte placeable header, the 18-byte metafile header
 * after it, the 21 records and their parameters, and that ReadMetafile agrees with all of this.
 * Walk steps through the records apart from the reader. The parameterised MetafileFiles fixture
 * runs each test on both files, with the bytes and walked records as members. Further tests take
 * the embedded bitmap through ReadMetafile and check what the banded cylinder and the staves
 * photograph show.
 */
#include <gtest/gtest.h>

#include <set>

#include "pictures/metafile_format.h"
#include "pictures/metafile_reader.h"
#include "test_files.h"

namespace beam::pictures::test {
namespace {

struct MetafileRow {
    const char* file;
    std::size_t length;
    std::int16_t frame_width, frame_height;
    std::int16_t window_x, window_y, window_width, window_height;
    std::int32_t bitmap_width, bitmap_height;
};

// Each row gives the file, its length, the frame's width and height, the window's origin and
// extent, and the embedded bitmap's size.
constexpr MetafileRow kMetafiles[] = {
    {"image2.wmf", 53'020, 2040, 958, 240, 2640, 816, 383, 201, 87},
    {"image1.wmf", 877'684, 9930, 7680, 1248, 1248, 3972, 3072, 550, 531},
};

struct Walked {
    std::size_t offset;
    // The record's size in 16-bit words, its own header included.
    std::uint32_t words;
    std::uint16_t function;
};

// The records as the file lays them out, walked here on their own, apart from our reader.
std::vector<Walked> Walk(const std::vector<std::uint8_t>& file) {
    std::vector<Walked> records;
    // Records start at byte 40, after the 22-byte placeable header and the 18-byte metafile
    // header.
    for (std::size_t offset = 40; offset < file.size();) {
        const Walked record{offset, U32At(file, offset), U16At(file, offset + 4)};
        records.push_back(record);
        // A size below three words cannot hold the record's own size and function. Stopping here
        // also keeps a zero size from looping forever. The three-word end-of-file record still
        // advances offset to the file's end.
        if (record.words < 3) break;
        offset += 2 * std::size_t{record.words};
    }
    return records;
}

// The records of our metafiles, in file order.
constexpr std::uint16_t kExpectedFunctions[] = {
    wmf::kEscape,
    wmf::kEscape,
    wmf::kEscape,
    wmf::kEscape,
    wmf::kEscape,
    wmf::kEscape,
    wmf::kSetWindowOrigin,
    wmf::kSetWindowExtent,
    wmf::kSetRasterOperation2,
    wmf::kEscape,
    wmf::kSetStretchMode,
    wmf::kStretchDib,
    wmf::kSetStretchMode,
    wmf::kEscape,
    wmf::kCreatePenIndirect,
    wmf::kSelectObject,
    wmf::kCreateBrushIndirect,
    wmf::kSelectObject,
    wmf::kEscape,
    wmf::kEscape,
    wmf::kEndOfFile,
};

// Each test runs once for each committed metafile, with its bytes and its records as walked.
class MetafileFiles : public ::testing::TestWithParam<MetafileRow> {
protected:
    // Members initialise in declaration order, so row is set before file reads its asset, and file
    // is read before records walks it.
    const MetafileRow& row = GetParam();
    const std::vector<std::uint8_t> file = ReadBytes(AssetPath(row.file));
    const std::vector<Walked> records = Walk(file);
};

// Named by its file, in GoogleTest's output and so in ctest's test names.
void PrintTo(const MetafileRow& row, std::ostream* out) { *out << row.file; }

INSTANTIATE_TEST_SUITE_P(Committed, MetafileFiles, ::testing::ValuesIn(kMetafiles));

TEST_P(MetafileFiles, PlaceableHeaderHasMagicFrameTwipsAndChecksum) {
    ASSERT_EQ(file.size(), row.length);
    EXPECT_EQ((std::vector<std::uint8_t>(file.begin(), file.begin() + 4)),
              (std::vector<std::uint8_t>{0xD7, 0xCD, 0xC6, 0x9A}));
    EXPECT_EQ(U16At(file, 4), 0);  // handle
    EXPECT_EQ(I16At(file, 6), 0);
    EXPECT_EQ(I16At(file, 8), 0);
    EXPECT_EQ(I16At(file, 10), row.frame_width);
    EXPECT_EQ(I16At(file, 12), row.frame_height);
    // 1440 units per inch.
    EXPECT_EQ(U16At(file, 14), 1440);
    EXPECT_EQ(U32At(file, 16), 0u);
    std::uint16_t checksum = 0;
    // The checksum XORs the ten 16-bit words before it, bytes 0 to 19.
    for (std::size_t word = 0; word < 10; ++word) checksum ^= U16At(file, 2 * word);
    EXPECT_EQ(U16At(file, 20), checksum);
}

TEST_P(MetafileFiles, MetafileHeaderGivesTheRecordsSizes) {
    std::uint32_t largest = 0;
    for (const Walked& r : records) largest = std::max(largest, r.words);
    EXPECT_EQ(U16At(file, 22), 1);  // in memory
    // A header size of 9 words is 18 bytes, ending at byte 40 where Walk begins.
    EXPECT_EQ(U16At(file, 24), 9);
    EXPECT_EQ(U16At(file, 26), 0x0300);
    // The file size in words counts only what follows the placeable header. For image2 that is
    // (53,020 − 22) / 2 = 26,499.
    EXPECT_EQ(U32At(file, 28), (row.length - 22) / 2);
    EXPECT_EQ(U16At(file, 32), 2);  // the pen and the brush
    // The largest record size in words, taken from the walk.
    EXPECT_EQ(U32At(file, 34), largest);
    EXPECT_EQ(U16At(file, 38), 0);
}

TEST_P(MetafileFiles, TwentyOneRecordsInOrderFillTheFile) {
    ASSERT_EQ(records.size(), std::size(kExpectedFunctions));
    for (std::size_t i = 0; i < records.size(); ++i) EXPECT_EQ(records[i].function, kExpectedFunctions[i]) << i;
    // The end-of-file record must be 3 words long and end exactly at the file's end.
    EXPECT_EQ(records.back().offset + 2 * records.back().words, file.size());
    EXPECT_EQ(records.back().words, 3u);
    for (const Walked& r : records) {
        if (r.function != wmf::kEscape) continue;
        EXPECT_EQ(U16At(file, r.offset + 6), wmf::kCommentEscape);
        // The byte count leaves out the 10 bytes of size, function, escape code and the count
        // itself. A 20-word escape is 40 bytes, carrying 30 bytes of data.
        EXPECT_EQ(U16At(file, r.offset + 8), 2 * r.words - 10);  // its data fills the record
    }
}

TEST_P(MetafileFiles, RecordsCarryTheirParameters) {
    ASSERT_EQ(records.size(), 21u);
    const auto parameter = [&](std::size_t record, std::size_t word) {
        // Parameters start 6 bytes into a record, after its size and function.
        return I16At(file, records[record].offset + 6 + 2 * word);
    };
    // Parameters are stored in reverse order: y before x, height before width.
    EXPECT_EQ(parameter(6, 0), row.window_y);
    EXPECT_EQ(parameter(6, 1), row.window_x);
    EXPECT_EQ(parameter(7, 0), row.window_height);
    EXPECT_EQ(parameter(7, 1), row.window_width);
    EXPECT_EQ(parameter(8, 0), 13);  // copy pen
    EXPECT_EQ(parameter(10, 0), 4);  // halftone
    EXPECT_EQ(parameter(12, 0), 1);  // black on white
    EXPECT_EQ(parameter(14, 0), 5);  // null pen
    EXPECT_EQ(parameter(15, 0), 0);
    EXPECT_EQ(parameter(16, 0), 1);  // hollow brush
    EXPECT_EQ(parameter(17, 0), 1);

    // The bitmap: SRCCOPY, RGB colours, the whole bitmap from (0, 0) onto the whole window.
    const std::size_t at = records[11].offset + 6;
    EXPECT_EQ(U32At(file, at), 0x00CC0020u);
    EXPECT_EQ(U16At(file, at + 4), 0);
    // Source and destination, each as height, width, y, x.
    const std::int16_t expected[] = {
        static_cast<std::int16_t>(row.bitmap_height),
        static_cast<std::int16_t>(row.bitmap_width),
        0,
        0,
        row.window_height,
        row.window_width,
        row.window_y,
        row.window_x,
    };
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(I16At(file, at + 6 + 2 * i), expected[i]) << i;
    // The info header follows 22 bytes of parameters: the 4-byte raster operation, the 2-byte
    // usage and eight 2-byte coordinates.
    const std::size_t info = at + 22;
    const std::uint32_t stride = RowBytes(row.bitmap_width, 24);
    EXPECT_EQ(U32At(file, info), 40u);
    EXPECT_EQ(I32At(file, info + 4), row.bitmap_width);
    EXPECT_EQ(I32At(file, info + 8), row.bitmap_height);
    EXPECT_EQ(U16At(file, info + 12), 1);
    EXPECT_EQ(U16At(file, info + 14), 24);
    EXPECT_EQ(U32At(file, info + 16), 0u);
    EXPECT_EQ(U32At(file, info + 32), 0u);  // no colour table
    // The record holds a 6-byte record header, 22 bytes of parameters, a 40-byte info header and
    // the padded rows. For image2, 201 pixels make 603 bytes padded to 604, so 2 × words must be
    // 68 + 604 × 87 = 52,616.
    EXPECT_EQ(2 * records[11].words, 28 + 40 + stride * static_cast<std::uint32_t>(row.bitmap_height));
}

TEST_P(MetafileFiles, OurReaderSeesTheSameFileAndItsBitmap) {
    const MetafileReadResult result = ReadMetafile(file);
    ASSERT_TRUE(result.metafile) << result.error.message;
    const Metafile& m = *result.metafile;
    ASSERT_EQ(m.records.size(), records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Every record the reader lists must have the same offset, size and function as the
        // independent walk.
        EXPECT_EQ(m.records[i], (MetafileRecord{records[i].offset, records[i].words, records[i].function}));
    }
    const LogicalRect window{row.window_x, row.window_y, row.window_width, row.window_height};
    EXPECT_EQ(m.window, window);
    EXPECT_EQ(m.bitmap.destination, window);
    EXPECT_EQ(m.bitmap.source, (LogicalRect{0, 0, row.bitmap_width, row.bitmap_height}));
    EXPECT_EQ(m.bitmap.image.width, row.bitmap_width);
    EXPECT_EQ(m.bitmap.image.height, row.bitmap_height);
}

// Throws with the reader's message when the file cannot be parsed, so the test fails showing that
// message. The image is moved out of the result.
RgbImage BitmapOf(const char* file) {
    MetafileReadResult result = ReadMetafile(ReadBytes(AssetPath(file)));
    if (!result.metafile) throw std::runtime_error(result.error.message);
    return std::move(result.metafile->bitmap.image);
}

Rgb PixelOf(const RgbImage& image, int x, int y) {
    // Rows follow each other with no padding, three bytes per pixel in red, green, blue order.
    const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 3;
    return {image.pixels[at], image.pixels[at + 1], image.pixels[at + 2]};
}

TEST(BandedCylinder, IsAScanOfOrangeBrownAndOchreBandsOnWhiteWithItsCornerPieces) {
    const RgbImage image = BitmapOf("image2.wmf");
    std::set<std::uint32_t> colours;
    int light = 0, orange_brown = 0, ochre = 0, cable = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgb p = PixelOf(image, x, y);
            // Packing each pixel into one 24-bit number lets the set count distinct colours.
            colours.insert(std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2]);
            light += p[0] >= 235 && p[1] >= 235 && p[2] >= 230;
            orange_brown += p[0] > 150 && p[1] > 60 && p[1] < 115 && p[2] < 80;
            ochre += p[0] > 180 && p[1] > 130 && p[1] < 185 && p[2] < 110;
            // Dark pixels in the top-right region (x over 170, y under 30), with a channel sum
            // under 300.
            cable += x > 170 && y < 30 && p[0] + p[1] + p[2] < 3 * 100;
        }
    }
    EXPECT_GT(light, image.width * image.height * 6 / 10);  // white ground
    EXPECT_GT(colours.size(), 3000u);                       // a scan's many colours
    EXPECT_GT(orange_brown, 250);
    EXPECT_GT(ochre, 250);
    EXPECT_GT(cable, 20);  // the dark loop at the upper right
    const Rgb corner = PixelOf(image, 2, 2);
    EXPECT_TRUE(corner[0] > 200 && corner[1] > 170 && corner[2] < 120);  // yellow patch
    const Rgb edge = PixelOf(image, 1, 60);
    EXPECT_TRUE(edge[0] > 110 && edge[0] < 175 && std::abs(edge[0] - edge[2]) < 25);  // grey object
    // The cylinder rises to the right: its lower-left end low in the picture, its upper-right end high.
    EXPECT_TRUE(PixelOf(image, 25, 70)[2] < 120);
    EXPECT_TRUE(PixelOf(image, 170, 24)[2] < 120);
}

TEST(StavesPhotograph, IsADarkBrownishGreyPhotocopyOnWhite) {
    const RgbImage image = BitmapOf("image1.wmf");
    double sum[3] = {0, 0, 0};
    int dark = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgb p = PixelOf(image, x, y);
            // Only pixels with a channel sum under 384, an average below 128, enter the count and
            // the mean colour.
            if (p[0] + p[1] + p[2] >= 3 * 128) continue;
            ++dark;
            for (int c = 0; c < 3; ++c) sum[c] += p[c];
        }
    }
    EXPECT_GT(dark, image.width * image.height / 3);
    EXPECT_NEAR(sum[0] / dark, 72, 3);
    EXPECT_NEAR(sum[1] / dark, 65, 3);
    EXPECT_NEAR(sum[2] / dark, 63, 3);
    // A narrow white margin all round.
    for (int i = 0; i < image.width; ++i) ASSERT_EQ(PixelOf(image, i, 3), (Rgb{255, 255, 255})) << i;
    for (int i = 0; i < image.height; ++i) ASSERT_EQ(PixelOf(image, image.width - 4, i), (Rgb{255, 255, 255})) << i;
}

struct BrightRun {
    int length = 0;
    int end = 0;  // where it ends along the line
};

// The longest run of bright pixels along a column (vertical) or a row of the picture.
BrightRun LongestBrightRun(const RgbImage& image, int fixed, bool vertical) {
    BrightRun best;
    int run = 0;
    const int length = vertical ? image.height : image.width;
    for (int i = 0; i < length; ++i) {
        const Rgb p = vertical ? PixelOf(image, fixed, i) : PixelOf(image, i, fixed);
        // Bright means a channel sum over 600, and any darker pixel resets the run to zero.
        run = p[0] + p[1] + p[2] > 3 * 200 ? run + 1 : 0;
        // The strict comparison keeps the first of equal runs, and end is the index of that run's
        // last pixel.
        if (run > best.length) best = {run, i};
    }
    return best;
}

TEST(StavesPhotograph, ShowsStavesOnTheLeftAndAPostWithBarsRightOfTheMiddle) {
    const RgbImage image = BitmapOf("image1.wmf");
    // Staves: separate groups of columns in the left half with long bright runs down them.
    int staves = 0;
    bool in_stave = false;
    for (int x = 12; x < image.width / 2; ++x) {
        // For image1, which is 531 rows high, a column needs a bright run of over 177 pixels.
        const bool bright = LongestBrightRun(image, x, true).length > image.height / 3;
        // A stave is counted once, at the column where brightness begins after a column that was
        // not bright.
        staves += bright && !in_stave;
        in_stave = bright;
    }
    EXPECT_GE(staves, 6);
    // Bars: separate groups of rows with long bright runs across that end in the right half.
    int bars = 0;
    bool in_bar = false;
    for (int y = 12; y < image.height - 12; ++y) {
        const BrightRun run = LongestBrightRun(image, y, false);
        // For 550 pixels of width, the run must exceed 68 pixels and end past column 275.
        const bool bar = run.length > image.width / 8 && run.end > image.width / 2;
        bars += bar && !in_bar;
        in_bar = bar;
    }
    EXPECT_GE(bars, 4);
}

}  // namespace
}  // namespace beam::pictures::test
