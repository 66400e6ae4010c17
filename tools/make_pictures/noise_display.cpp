#include "split_mix.h"
#include "subjects.h"

namespace beam::make_pictures {

pictures::RgbImage NoiseDisplay() {
    constexpr int kWidth = 382;
    constexpr int kHeight = 396;
    pictures::RgbImage image{kWidth, kHeight, std::vector<std::uint8_t>(kWidth * kHeight * 3)};
    const auto paint = [&](int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        std::uint8_t* p = &image.pixels[static_cast<std::size_t>((y * kWidth + x) * 3)];
        p[0] = r;
        p[1] = g;
        p[2] = b;
    };
    // Every pixel draws its bit, even where the trace covers it, so that the noise does not depend on the trace.
    SplitMix random(0x5EED0005);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const std::uint8_t level = random.Bit() ? 255 : 0;
            paint(x, y, level, level, level);
        }
    }
    // The trace, columns 194 to 198; its first two rows show only its edges.
    for (int y = 2; y < kHeight; ++y) {
        for (int x = 194; x <= 198; ++x) paint(x, y, 255, 255, 0);
    }
    for (int x : {193, 199}) paint(x, 0, 255, 255, 0);
    for (int x : {194, 198}) paint(x, 1, 255, 255, 0);
    for (int y = 0; y < kHeight; ++y) {
        const bool marker = y >= 6 && y <= 8;
        const std::uint8_t level = marker ? 0 : 64;
        paint(0, y, level, level, level);
    }
    return image;
}

}  // namespace beam::make_pictures
