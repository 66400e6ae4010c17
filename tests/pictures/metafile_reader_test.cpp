/*
 * Tests ReadMetafile on the tiny metafile and variants built from it, on the committed pictures
 * and on every malformed file in the table. It checks the parsed frame, window, bitmap and record
 * list, the fault and message of each refusal, and that the overrun flag stays clear. The
 * committed malformed files are also compared byte for byte with what the table's make functions
 * build, so the two cannot drift apart.
 */
#include "pictures/metafile_reader.h"

#include <gtest/gtest.h>

#include <set>

#include "malformed_cases.h"
#include "pictures/metafile_format.h"
#include "test_files.h"
#include "tiny_metafile.h"

namespace beam::pictures::test {
namespace {

MetafileReadResult Read(const std::vector<std::uint8_t>& bytes) { return ReadMetafile(bytes); }

TEST(MetafileReader, ReadsTheTinyMetafile) {
    const MetafileReadResult result = Read(TinyMetafile().Bytes());
    ASSERT_TRUE(result.metafile) << result.error.message;
    EXPECT_EQ(result.error.fault, MetafileFault::kNone);
    const Metafile& m = *result.metafile;
    // The default frame is 30 by 15 units at 1440 an inch, which FramePixels turns into 2 by 1
    // pixels.
    EXPECT_EQ(FramePixels(m.placeable), (PixelSize{2, 1}));
    EXPECT_EQ(m.window, (LogicalRect{0, 0, 2, 1}));
    EXPECT_EQ(m.bitmap.source, (LogicalRect{0, 0, 2, 1}));
    EXPECT_EQ(m.bitmap.destination, (LogicalRect{0, 0, 2, 1}));
    EXPECT_EQ(m.bitmap.image.width, 2);
    EXPECT_EQ(m.bitmap.image.height, 1);
    // Blue-green-red in the file, red-green-blue once read.
    EXPECT_EQ(m.bitmap.image.pixels, (std::vector<std::uint8_t>{255, 0, 0, 0, 0, 255}));
    ASSERT_EQ(m.records.size(), 4u);
    // The first record starts after the 22-byte placeable header and the 18-byte metafile header.
    // It has 4 bytes of size, 2 of function and 4 of parameters, 10 bytes or 5 words.
    EXPECT_EQ(m.records[0], (MetafileRecord{40, 5, wmf::kSetWindowOrigin}));
    EXPECT_EQ(m.records[3].function, wmf::kEndOfFile);
}

TEST(MetafileReader, TurnsBottomUpRowsTopDownAndTakesTheSourceFromTheBottom) {
    // A 1 x 3 bitmap: its rows in the file are, from the bottom, 10, 20, 30 (grey levels).
    TinyBitmap bitmap;
    bitmap.width = 1;
    bitmap.height = 3;
    // Each one-pixel row is 3 bytes, padded with a zero byte to a multiple of four.
    bitmap.pixels = {10, 10, 10, 0, 20, 20, 20, 0, 30, 30, 30, 0};
    // The source: the bottom two rows, counted from the bottom.
    bitmap.source_width = 1;
    bitmap.source_height = 2;
    TinyMetafile file;
    file.Replace(TinyMetafile::StretchDib(bitmap));
    const MetafileReadResult result = Read(file.Bytes());
    ASSERT_TRUE(result.metafile) << result.error.message;
    const RgbImage& image = result.metafile->bitmap.image;
    EXPECT_EQ(image.pixels, (std::vector<std::uint8_t>{30, 30, 30, 20, 20, 20, 10, 10, 10}));
    // A source at y 0, height 2, counted from the bottom of 3 rows, starts at 3 - 0 - 2 = 1
    // counting from the top.
    EXPECT_EQ(result.metafile->bitmap.source, (LogicalRect{0, 1, 1, 2}));
}

TEST(MetafileReader, WithoutWindowRecordsTheFrameIsTheWindow) {
    TinyMetafile file;
    file.placeable.left = 100;
    file.placeable.top = 200;
    file.placeable.right = 130;
    file.placeable.bottom = 215;
    // With the origin and extent records gone, the window falls back to the frame: left 100, top
    // 200, width 130 - 100 = 30 and height 215 - 200 = 15.
    file.records.erase(file.records.begin(), file.records.begin() + 2);
    const MetafileReadResult result = Read(file.Bytes());
    ASSERT_TRUE(result.metafile) << result.error.message;
    EXPECT_EQ(result.metafile->window, (LogicalRect{100, 200, 30, 15}));
}

TEST(MetafileReader, TheWindowInForceAtTheBitmapCountsAndOtherRecordsAreWalkedOver) {
    TinyMetafile file;
    // After the bitmap: another window, a comment and bytes past the end record; none of them matter.
    file.records.insert(file.records.end() - 1, TinyMetafile::Window(wmf::kSetWindowExtent, 9, 9));
    file.records.insert(file.records.end() - 1, TinyRecord{wmf::kEscape, {15, 0, 2, 0, 'h', 'i'}, std::nullopt});
    std::vector<std::uint8_t> bytes = file.Bytes();
    bytes.insert(bytes.end(), {1, 2, 3});
    const MetafileReadResult result = Read(bytes);
    ASSERT_TRUE(result.metafile) << result.error.message;
    EXPECT_EQ(result.metafile->window, (LogicalRect{0, 0, 2, 1}));
    // The two inserted records join the four default ones. The three bytes after the end record
    // add no record.
    EXPECT_EQ(result.metafile->records.size(), 6u);
}

TEST(MetafileReader, SkipsTheColourTableOfA24BitBitmap) {
    TinyBitmap bitmap;
    // A colour table of one entry (colours used = 1) before the pixels.
    bitmap.pixels.insert(bitmap.pixels.begin(), {9, 9, 9, 0});
    TinyMetafile file;
    TinyRecord record = TinyMetafile::StretchDib(bitmap);
    // The parameters open with 22 bytes of raster operation, colour usage and eight coordinates.
    // This offset therefore sets byte 32 of the bitmap header, the colours-used count.
    record.parameters[22 + 32] = 1;
    file.Replace(record);
    const MetafileReadResult result = Read(file.Bytes());
    ASSERT_TRUE(result.metafile) << result.error.message;
    EXPECT_EQ(result.metafile->bitmap.image.pixels, (std::vector<std::uint8_t>{255, 0, 0, 0, 0, 255}));
}

TEST(MetafileReader, ReadsTheCommittedPicturesWithoutReadingPastAnyEnd) {
    for (const char* name : {"image1.wmf", "image2.wmf"}) {
        SCOPED_TRACE(name);
        const MetafileReadResult result = Read(ReadBytes(AssetPath(name)));
        ASSERT_TRUE(result.metafile) << result.error.message;
        // A good picture must be read without any read running past an end.
        EXPECT_FALSE(result.overrun);
    }
    EXPECT_FALSE(Read(TinyMetafile().Bytes()).overrun);
}

TEST(MetafileReader, FramePixelsRoundToTheNearestWholePixel) {
    struct Row {
        std::int16_t twips;
        std::int32_t pixels;
    };
    // At 15 twips a pixel, 7 gives 0.47 and 8 gives 0.53, rounding to 0 and 1. Likewise 22 gives
    // 1.47 and 23 gives 1.53, rounding to 1 and 2.
    constexpr Row kRows[] = {{958, 64}, {2040, 136}, {9930, 662}, {7680, 512}, {7, 0}, {8, 1}, {22, 1}, {23, 2}};
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.twips);
        PlaceableHeader header;
        header.right = row.twips;
        header.bottom = row.twips;
        header.units_per_inch = 1440;
        EXPECT_EQ(FramePixels(header), (PixelSize{row.pixels, row.pixels}));
    }
}

TEST(MalformedFiles, EachIsRefusedWithItsOwnFault) {
    for (const MalformedCase& c : MalformedCases()) {
        SCOPED_TRACE(c.file);
        const MetafileReadResult result = Read(ReadBytes(MalformedPath(c.file)));
        EXPECT_FALSE(result.metafile);
        EXPECT_EQ(result.error.fault, c.fault);
        // The table's fragment need only appear somewhere in the reader's message, not match it
        // whole.
        EXPECT_NE(result.error.message.find(c.message), std::string::npos) << result.error.message;
    }
}

TEST(MalformedFiles, NoneIsReadPastAnyEnd) {
    // Each fault is found by a check before the read it guards, never by a read that ran out.
    for (const MalformedCase& c : MalformedCases()) {
        SCOPED_TRACE(c.file);
        EXPECT_FALSE(Read(ReadBytes(MalformedPath(c.file))).overrun);
    }
}

TEST(MalformedFiles, NoTwoFilesGiveTheSameMessage) {
    std::set<std::string> messages;
    for (const MalformedCase& c : MalformedCases()) {
        // Reads the bytes that make builds, not the committed files. Another test ties the two
        // together.
        EXPECT_TRUE(messages.insert(Read(c.make()).error.message).second) << c.file;
    }
}

TEST(MalformedFiles, TheCommittedFilesAreWhatTheTableMakes) {
    std::set<std::string> named;
    for (const MalformedCase& c : MalformedCases()) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(ReadBytes(MalformedPath(c.file)), c.make());
        named.insert(c.file);
    }
    // Every file in the folder has its row, so none is left untested.
    for (const auto& entry : std::filesystem::directory_iterator(MalformedPath(""))) {
        // MalformedPath("") names the folder itself.
        EXPECT_TRUE(named.contains(entry.path().filename().string())) << entry.path();
    }
}

TEST(MalformedFiles, EveryPrefixOfAGoodFileIsRefusedWithoutReadingPastIt) {
    // Cut off at every byte, the file ends in every place our reader can meet; each must be refused.
    const std::vector<std::uint8_t> whole = TinyMetafile().Bytes();
    for (std::size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        // length stops one short of the whole file, so every prefix is a strict one and must be
        // refused.
        const std::vector<std::uint8_t> prefix(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        const MetafileReadResult result = Read(prefix);
        EXPECT_FALSE(result.metafile);
        EXPECT_NE(result.error.fault, MetafileFault::kNone);
        EXPECT_FALSE(result.error.message.empty());
        EXPECT_FALSE(result.overrun);
    }
}

}  // namespace
}  // namespace beam::pictures::test
