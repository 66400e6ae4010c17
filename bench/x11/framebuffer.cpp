/*
 * Maps Xvfb's screen file read-only and shared, and reads its big-endian XWD header. It accepts
 * the file only if it holds 32-bit pixels of a 24-bit true-colour screen, in this machine's byte
 * order, with room for every row. The mapping stays until the destructor, and row() and pixel()
 * read straight from it.
 */
#include "framebuffer.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cstring>

#include "failure.h"

namespace {

// The fields of the XWD header used here, by their place among its 32-bit words, which Xvfb writes most
// significant byte first.
enum Field : std::size_t {
    kHeaderSize = 0,
    kFileVersion = 1,
    kPixmapDepth = 3,
    kWidth = 4,
    kHeight = 5,
    kByteOrder = 7,
    kBitsPerPixel = 11,
    kBytesPerLine = 12,
    kRedMask = 14,
    kGreenMask = 15,
    kBlueMask = 16,
    kColours = 19,
    kFields = 25,
};
constexpr std::size_t kColourEntryBytes = 12;
constexpr std::uint32_t kLsbFirst = 0;

std::uint32_t bigEndian(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

}  // namespace

Framebuffer::Framebuffer(const std::string& file) {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw Failure(file + ": " + std::strerror(errno));
    struct stat status {};
    fstat(fd, &status);
    // A file shorter than the 25 header words, 100 bytes, is not mapped, so the header read below
    // stays inside the mapping.
    size_ = static_cast<std::size_t>(status.st_size);
    // Shared, so that the server's writes show here as they happen.
    mapping_ = size_ >= kFields * 4 ? mmap(nullptr, size_, PROT_READ, MAP_SHARED, fd, 0) : MAP_FAILED;
    close(fd);
    if (mapping_ == MAP_FAILED) {
        mapping_ = nullptr;
        throw Failure(file + ": cannot be mapped");
    }

    const auto* bytes = static_cast<const unsigned char*>(mapping_);
    std::array<std::uint32_t, kFields> header{};
    for (std::size_t i = 0; i < kFields; ++i) header[i] = bigEndian(bytes + 4 * i);
    width_ = static_cast<int>(header[kWidth]);
    height_ = static_cast<int>(header[kHeight]);
    bytesPerLine_ = header[kBytesPerLine];
    // The pixels follow the header and the colour map: with a 100-byte header and 256 colours of
    // 12 bytes each, they begin at byte 3172.
    const std::size_t offset = header[kHeaderSize] + header[kColours] * kColourEntryBytes;
    // Pixels are read as native 32-bit words, so the byte order the file states must match this
    // machine's.
    const bool trueColour32 = header[kFileVersion] == 7 && header[kPixmapDepth] == 24 && header[kBitsPerPixel] == 32 &&
                              header[kRedMask] == 0xFF0000u && header[kGreenMask] == 0x00FF00u &&
                              header[kBlueMask] == 0x0000FFu &&
                              (header[kByteOrder] == kLsbFirst) == (std::endian::native == std::endian::little);
    // An 800-pixel row needs at least 3200 bytes per line, and the last row must end inside the
    // file.
    if (!trueColour32 || bytesPerLine_ < static_cast<std::size_t>(width_) * 4 ||
        offset + bytesPerLine_ * static_cast<std::size_t>(height_) > size_) {
        munmap(mapping_, size_);
        mapping_ = nullptr;
        throw Failure(file + ": not the framebuffer of a 24-bit true-colour screen in 32-bit pixels");
    }
    pixels_ = bytes + offset;
}

Framebuffer::~Framebuffer() {
    if (mapping_ != nullptr) munmap(mapping_, size_);
}
