#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace beam::pictures::test {

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);
// A committed picture in assets/.
std::filesystem::path AssetPath(const std::string& name);
// The five pictures and the icon, as make_pictures writes them into assets/.
inline constexpr std::array<const char*, 6> kAssetNames = {"image1.wmf", "image2.wmf", "image3.bmp",
                                                           "image4.bmp", "image5.bmp", "form1.ico"};

// A fresh empty folder under the system's temporary folder, removed when the object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Little-endian values at a byte offset, for checks of a file's layout.
std::uint16_t U16At(std::span<const std::uint8_t> bytes, std::size_t offset);
std::int16_t I16At(std::span<const std::uint8_t> bytes, std::size_t offset);
std::uint32_t U32At(std::span<const std::uint8_t> bytes, std::size_t offset);
std::int32_t I32At(std::span<const std::uint8_t> bytes, std::size_t offset);

// The bytes of one row of width pixels of the given depth in a bitmap, padded to a multiple of four.
std::uint32_t RowBytes(std::int32_t width, int bits_per_pixel);

using Rgb = std::array<std::uint8_t, 3>;
// The pixel at (x, y), y counted from the top, of a 24-bit bitmap file with its pixels at offset 54.
Rgb BitmapFilePixel(std::span<const std::uint8_t> file, int x, int y);

}  // namespace beam::pictures::test
