#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace beam::pictures {

// Reads little-endian values from a byte buffer and never past its end: a read beyond the end yields
// zero and sets the overrun flag, so that a caller who forgot a size check still reads nothing outside.
// Callers check Has() first and name the fault themselves; the flag, which every reader of one file shares,
// tells whether one of them did not.
class LittleEndianReader {
public:
    LittleEndianReader(std::span<const std::uint8_t> bytes, bool& overrun) : bytes_(bytes), overrun_(&overrun) {}

    // Whether count more bytes lie ahead; count is 64-bit so that sums of sizes cannot wrap first.
    bool Has(std::uint64_t count) const { return count <= remaining(); }
    std::size_t remaining() const { return bytes_.size() - offset_; }
    std::size_t offset() const { return offset_; }
    bool overrun() const { return *overrun_; }

    std::uint8_t U8();
    std::uint16_t U16();
    std::int16_t I16();
    std::uint32_t U32();
    std::int32_t I32();
    void Skip(std::uint64_t count);
    // The next count bytes as a span of their own (empty and overrun when they are not all there).
    std::span<const std::uint8_t> Take(std::uint64_t count);
    // The next count bytes as a reader of their own, which sets the same flag.
    LittleEndianReader Part(std::uint64_t count) { return {Take(count), *overrun_}; }

private:
    // Whether count more bytes lie ahead; when they do not, sets the flag and moves to the end, so that every
    // later read fails too.
    bool Claim(std::uint64_t count);

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
    bool* overrun_;
};

}  // namespace beam::pictures
