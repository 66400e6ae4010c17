/*
 * Implements the bounded reads. Every read first claims its bytes, and a failed claim sets the
 * shared overrun flag and moves the offset to the end, so that this read and every later one yield
 * zero or an empty span.
 */
#include "pictures/little_endian_reader.h"

namespace beam::pictures {

bool LittleEndianReader::Claim(std::uint64_t count) {
    if (Has(count)) return true;
    *overrun_ = true;
    offset_ = bytes_.size();
    return false;
}

std::uint8_t LittleEndianReader::U8() {
    if (!Claim(1)) return 0;
    return bytes_[offset_++];
}

std::uint16_t LittleEndianReader::U16() {
    if (!Claim(2)) return 0;
    const auto value = static_cast<std::uint16_t>(bytes_[offset_] | (bytes_[offset_ + 1] << 8));
    offset_ += 2;
    return value;
}

std::int16_t LittleEndianReader::I16() { return static_cast<std::int16_t>(U16()); }

std::uint32_t LittleEndianReader::U32() {
    if (!Claim(4)) return 0;
    // U32 has already claimed all four bytes, so both U16 reads succeed. The low word comes first,
    // as little-endian order asks.
    const std::uint32_t low = U16();
    const std::uint32_t high = U16();
    return low | (high << 16);
}

std::int32_t LittleEndianReader::I32() { return static_cast<std::int32_t>(U32()); }

void LittleEndianReader::Skip(std::uint64_t count) { Take(count); }

std::span<const std::uint8_t> LittleEndianReader::Take(std::uint64_t count) {
    if (!Claim(count)) return {};
    const auto part = bytes_.subspan(offset_, static_cast<std::size_t>(count));
    offset_ += part.size();
    return part;
}

}  // namespace beam::pictures
