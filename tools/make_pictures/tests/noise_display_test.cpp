/*
 * Checks Image5 against its rule. Column 0 and a small yellow shape at the top middle are fixed.
 * Every other pixel must be black or white, evenly split, and unrelated to its right and lower
 * neighbours.
 */
#include <gtest/gtest.h>

#include "test_files.h"

namespace beam::pictures::test {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kDarkGrey{64, 64, 64};
constexpr int kWidth = 382;
constexpr int kHeight = 396;

// What the rule fixes at a pixel, or nothing where the noise decides.
std::optional<Rgb> Fixed(int x, int y) {
    // The x == 0 test comes first, so column 0 is decided before the yellow shape.
    if (x == 0) return y >= 6 && y <= 8 ? kBlack : kDarkGrey;
    if (y == 0 && (x == 193 || x == 199)) return kYellow;
    if (y == 1 && (x == 194 || x == 198)) return kYellow;
    // From row 2 down, columns 194 to 198 are yellow all the way to the bottom.
    if (y >= 2 && x >= 194 && x <= 198) return kYellow;
    return std::nullopt;
}

class NoiseDisplay : public ::testing::Test {
protected:
    std::vector<std::uint8_t> file = ReadBytes(AssetPath("image5.bmp"));
    Rgb At(int x, int y) const { return BitmapFilePixel(file, x, y); }
};

TEST_F(NoiseDisplay, FollowsTheRulePixelByPixel) {
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Rgb p = At(x, y);
            if (const std::optional<Rgb> fixed = Fixed(x, y)) {
                // ASSERT stops the test at the first wrong pixel rather than reporting thousands.
                ASSERT_EQ(p, *fixed) << x << ", " << y;
            } else {
                ASSERT_TRUE(p == kBlack || p == kWhite) << x << ", " << y;
            }
        }
    }
}

TEST_F(NoiseDisplay, NoiseIsEvenAndIndependentOfItsNeighbours) {
    // Over some 150,000 pixels a fair coin stays within a percent of a half (many standard deviations).
    int black = 0;
    int pixels = 0;
    int same_as_right = 0;
    int same_as_below = 0;
    int pairs_right = 0;
    int pairs_below = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (Fixed(x, y)) continue;
            ++pixels;
            black += At(x, y) == kBlack;
            // Pairs with a fixed neighbour are left out, so the fixed pixels do not skew the match
            // rate.
            if (x + 1 < kWidth && !Fixed(x + 1, y)) {
                ++pairs_right;
                same_as_right += At(x, y) == At(x + 1, y);
            }
            if (y + 1 < kHeight && !Fixed(x, y + 1)) {
                ++pairs_below;
                same_as_below += At(x, y) == At(x, y + 1);
            }
        }
    }
    EXPECT_NEAR(double(black) / pixels, 0.5, 0.01);
    EXPECT_NEAR(double(same_as_right) / pairs_right, 0.5, 0.01);
    EXPECT_NEAR(double(same_as_below) / pairs_below, 0.5, 0.01);
}

}  // namespace
}  // namespace beam::pictures::test
