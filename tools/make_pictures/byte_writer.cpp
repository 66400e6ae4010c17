/*
 * Writes values little-endian: U32 sends its low 16-bit half first, and each half sends its low
 * byte first, so 0x11223344 becomes 44 33 22 11.
 */
#include "byte_writer.h"

#include <fstream>
#include <stdexcept>

namespace beam::make_pictures {

void ByteWriter::U16(std::uint16_t value) {
    bytes_.push_back(static_cast<std::uint8_t>(value));
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
}

void ByteWriter::U32(std::uint32_t value) {
    U16(static_cast<std::uint16_t>(value));
    U16(static_cast<std::uint16_t>(value >> 16));
}

void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A single check after writing also catches a failed open, because a stream that failed to
    // open stays failed and writes nothing.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace beam::make_pictures
