#pragma once

#include <cstdint>

// The numbers of the placeable metafile format that both our reader and our picture generator use.
namespace beam::pictures::wmf {

constexpr std::uint32_t kPlaceableMagic = 0x9AC6CDD7;
constexpr std::uint16_t kMemoryMetafile = 1;
constexpr std::uint16_t kDiskMetafile = 2;
constexpr std::uint16_t kHeaderWords = 9;
constexpr std::uint16_t kVersion1 = 0x0100;
constexpr std::uint16_t kVersion3 = 0x0300;

// Every record starts with its size in 16-bit words (32 bits) and its function (16 bits).
constexpr std::uint32_t kRecordPrefixBytes = 6;
constexpr std::uint32_t kMinimumRecordWords = 3;

// Record functions; the low byte numbers the call, the high byte tells how many parameter words it usually has.
constexpr std::uint16_t kEndOfFile = 0x0000;
constexpr std::uint16_t kSetRasterOperation2 = 0x0104;
constexpr std::uint16_t kSetStretchMode = 0x0107;
constexpr std::uint16_t kSelectObject = 0x012D;
constexpr std::uint16_t kSetWindowOrigin = 0x020B;
constexpr std::uint16_t kSetWindowExtent = 0x020C;
constexpr std::uint16_t kCreatePenIndirect = 0x02FA;
constexpr std::uint16_t kCreateBrushIndirect = 0x02FC;
constexpr std::uint16_t kEscape = 0x0626;
constexpr std::uint16_t kStretchDib = 0x0F43;

// Parameters of those records.
constexpr std::uint16_t kCommentEscape = 15;
constexpr std::uint16_t kCopyPen = 13;
constexpr std::uint16_t kStretchBlackOnWhite = 1;
constexpr std::uint16_t kStretchHalftone = 4;
constexpr std::uint16_t kNullPen = 5;
constexpr std::uint16_t kHollowBrush = 1;
constexpr std::uint32_t kSourceCopy = 0x00CC0020;
constexpr std::uint16_t kDibRgbColours = 0;

// The stretched-bitmap record: its fixed parameters, then a device-independent bitmap.
constexpr std::uint32_t kStretchDibFixedBytes = kRecordPrefixBytes + 4 + 2 + 8 * 2;

// The device-independent bitmap's information header.
constexpr std::uint32_t kInfoHeaderBytes = 40;
constexpr std::uint32_t kNoCompression = 0;

}  // namespace beam::pictures::wmf
