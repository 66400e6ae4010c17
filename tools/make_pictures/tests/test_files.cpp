/*
 * Reads files and little-endian fields for the tests, finds committed assets under
 * BEAM_ASSETS_DIR, makes throw-away folders, and locates pixels in 24-bit bitmap files. Every
 * field read goes through U16At's bounds check, which throws std::out_of_range past the end.
 */
#include "test_files.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace beam::pictures::test {

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened throws, so a missing asset fails the test.
    if (!in) throw std::runtime_error("cannot open " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path AssetPath(const std::string& name) { return std::filesystem::path(BEAM_ASSETS_DIR) / name; }

TemporaryFolder::TemporaryFolder() {
    std::random_device seed;
    // The folder's name carries a number from std::random_device.
    path_ = std::filesystem::temp_directory_path() / ("beam_pictures_" + std::to_string(seed()));
    std::filesystem::create_directories(path_);
}

TemporaryFolder::~TemporaryFolder() {
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::uint16_t U16At(std::span<const std::uint8_t> bytes, std::size_t offset) {
    if (offset + 2 > bytes.size()) throw std::out_of_range("16-bit value past the end at " + std::to_string(offset));
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

std::int16_t I16At(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::int16_t>(U16At(bytes, offset));
}

std::uint32_t U32At(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return U16At(bytes, offset) | (std::uint32_t{U16At(bytes, offset + 2)} << 16);
}

std::int32_t I32At(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::int32_t>(U32At(bytes, offset));
}

std::uint32_t RowBytes(std::int32_t width, int bits_per_pixel) {
    // For 382 pixels at 24 bits: (9,168 + 31) / 32 = 287 words, which is 1,148 bytes.
    return (static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(bits_per_pixel) + 31) / 32 * 4;
}

Rgb BitmapFilePixel(std::span<const std::uint8_t> file, int x, int y) {
    const std::int32_t width = I32At(file, 18);
    const std::int32_t height = I32At(file, 22);
    const std::size_t stride = RowBytes(width, 24);
    // The height must be positive, with rows stored bottom up. For y = 0 in a 35-row file, the
    // stored row index is 34. Each pixel's bytes are stored blue, green, red.
    const std::size_t at = 54 + static_cast<std::size_t>(height - 1 - y) * stride + static_cast<std::size_t>(x) * 3;
    if (at + 3 > file.size()) throw std::out_of_range("pixel past the end of the file");
    return {file[at + 2], file[at + 1], file[at]};
}

}  // namespace beam::pictures::test
