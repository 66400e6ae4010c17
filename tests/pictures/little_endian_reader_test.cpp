/*
 * Tests for LittleEndianReader. Multi-byte values are built low byte first. A read that does not
 * fit returns zero and sets a flag that the caller owns. Part gives a sub-reader over the next
 * bytes, sharing that flag, while the parent moves on past them. Has and Take are also tried with
 * a count so large that adding it to the offset would wrap.
 */
#include "pictures/little_endian_reader.h"

#include <gtest/gtest.h>

#include <array>

namespace beam::pictures::test {
namespace {

TEST(LittleEndianReader, ReadsLowByteFirst) {
    constexpr std::array<std::uint8_t, 11> kBytes = {0x01, 0x34, 0x12, 0xFE, 0xFF, 0xD7, 0xCD, 0xC6, 0x9A, 0xAA, 0xBB};
    bool overrun = false;
    LittleEndianReader reader(kBytes, overrun);
    EXPECT_EQ(reader.U8(), 0x01);
    EXPECT_EQ(reader.U16(), 0x1234);
    // The bytes FE FF, read low byte first, make 0xFFFE, which as a signed 16-bit value is -2.
    EXPECT_EQ(reader.I16(), -2);
    EXPECT_EQ(reader.U32(), 0x9AC6CDD7u);
    EXPECT_EQ(reader.remaining(), 2u);
    EXPECT_FALSE(reader.overrun());
}

TEST(LittleEndianReader, AReadPastTheEndYieldsZeroAndMarksTheReader) {
    constexpr std::array<std::uint8_t, 3> kBytes = {1, 2, 3};
    bool overrun = false;
    LittleEndianReader reader(kBytes, overrun);
    EXPECT_EQ(reader.U16(), 0x0201);
    // Only one byte is left after the U16, so the four-byte read yields 0 rather than a partial
    // value.
    EXPECT_EQ(reader.U32(), 0u);
    EXPECT_TRUE(reader.overrun());
    // The reader stands at the end and stays there: every later read fails too.
    EXPECT_EQ(reader.remaining(), 0u);
    EXPECT_EQ(reader.U8(), 0);
}

TEST(LittleEndianReader, SizesAreComparedWithoutWrapping) {
    constexpr std::array<std::uint8_t, 4> kBytes = {1, 2, 3, 4};
    bool overrun = false;
    LittleEndianReader reader(kBytes, overrun);
    reader.U8();
    EXPECT_TRUE(reader.Has(3));
    EXPECT_FALSE(reader.Has(4));
    // Three bytes remain here. A test of offset plus count would wrap to 0 for UINT64_MAX and
    // wrongly pass, so the count must be compared with what remains.
    EXPECT_FALSE(reader.Has(UINT64_MAX));
    EXPECT_TRUE(reader.Take(UINT64_MAX).empty());
    EXPECT_TRUE(reader.overrun());
}

TEST(LittleEndianReader, TakeGivesTheNextBytesAndMovesOn) {
    constexpr std::array<std::uint8_t, 5> kBytes = {1, 2, 3, 4, 5};
    bool overrun = false;
    LittleEndianReader reader(kBytes, overrun);
    reader.Skip(1);
    const auto part = reader.Take(3);
    ASSERT_EQ(part.size(), 3u);
    EXPECT_EQ(part[0], 2);
    EXPECT_EQ(reader.offset(), 4u);
    EXPECT_EQ(reader.U8(), 5);
}

TEST(LittleEndianReader, APartReadsItsOwnBytesAndSetsTheSharedFlag) {
    constexpr std::array<std::uint8_t, 5> kBytes = {1, 2, 3, 4, 5};
    bool overrun = false;
    LittleEndianReader reader(kBytes, overrun);
    LittleEndianReader part = reader.Part(2);
    EXPECT_EQ(reader.offset(), 2u);
    EXPECT_EQ(part.U16(), 0x0201);
    // The part's two bytes fit inside it, so the shared flag is still clear.
    EXPECT_FALSE(overrun);
    // Past the part's end, though not past the buffer's: the part reads nothing of what follows it.
    EXPECT_EQ(part.U8(), 0);
    EXPECT_TRUE(overrun);
    EXPECT_TRUE(reader.overrun());
    // The parent already stands past the part's two bytes, so its next read gives the third byte.
    // The flag being set does not stop the parent from reading.
    EXPECT_EQ(reader.U8(), 3);
}

}  // namespace
}  // namespace beam::pictures::test
