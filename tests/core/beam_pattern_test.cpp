/*
 * Pins the numbers behind the beam plot. Each case computes the response D from an angle t and a
 * divisor k with BeamResponse, hands t and D to BeamPoint, and compares the point as the float the
 * surface would receive. The cases cover the bit patterns of the decimal constants, a table of
 * rows for the five divisors, where the plot's last drifted angle lands, and the pass closest to
 * 180 degrees, where D nears 1.
 */
#include "core/beam_pattern.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace beam::test {
namespace {

// Exact bit patterns rather than a tolerance: each constant must be the nearest double to its
// decimal, not merely close to it.
TEST(BeamPattern, ConstantsAreTheDoublesNearestToTheirDecimals) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(0.017453293), 0x3F91DF46AA91ED06u);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(0.001), 0x3F50624DD2F1A9FCu);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(0.01), 0x3F847AE147AE147Bu);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(0.1), 0x3FB999999999999Au);
}

// The five divisors that the entries of Combo1 select.
constexpr std::int16_t kDivisors[] = {2, 10, 25, 50, 200};

// One expected result: divisor k and angle t go in; D and the point (x, y) come out.
struct ResponseRow {
    std::int16_t k;
    double t;
    double d;  // to the digits given
    float x;   // exact, in single precision
    float y;
};

constexpr ResponseRow kRows[] = {
    {2, 90, 0.018903338, 5943.2900390625f, 8000.0f},
    {2, 270, 0.018914592, 6056.74365234375f, 8000.0f},
    {10, 90, 0.045801575, 5862.59521484375f, 8000.0f},
    {10, 200, 0.45460517, 6466.4521484375f, 6718.4326171875f},
    {10, 270, 0.045780310, 6137.3408203125f, 8000.0f},
    {25, 90, 0.12291375, 5631.2587890625f, 8000.0f},
    {25, 135, 0.54104353, 4852.2734375f, 6852.2734375f},
    {25, 270, 0.12293094, 6368.79296875f, 8000.0f},
    {50, 90, 0.54103500, 4376.89501953125f, 8000.0f},
    {50, 270, 0.54101793, 7623.0537109375f, 8000.0f},
    {200, 90, 0.96659081, 3100.2275390625f, 8000.00048828125f},
    {200, 270, 0.96658934, 8899.767578125f, 8000.0f},
};

// D must lie within 5e-9, half a unit of the ninth decimal given in the table, while x and y must
// match exactly once narrowed to float. Example: k = 2 and t = 90 give D near 0.018903338 and the
// point (5943.2900390625, 8000).
TEST(BeamPattern, TellingRows) {
    for (const ResponseRow& row : kRows) {
        SCOPED_TRACE(testing::Message() << "k=" << row.k << " t=" << row.t);
        const double d = BeamResponse(row.t, row.k);
        EXPECT_NEAR(d, row.d, 5e-9);
        const SurfacePosition p = BeamPoint(row.t, d);
        EXPECT_EQ(static_cast<float>(p.x), row.x);
        EXPECT_EQ(static_cast<float>(p.y), row.y);
    }
}

// 269.9999999998903 is where the plot's repeated additions of 0.01 leave its last angle. Narrowed
// to float, its point must equal that of an exact 270, so the drift never reaches the surface.
TEST(BeamPattern, LastAngleOfThePlotLandsWhereTwoSeventyDoes) {
    for (const std::int16_t k : kDivisors) {
        SCOPED_TRACE(k);
        const SurfacePosition last = BeamPoint(269.9999999998903, BeamResponse(269.9999999998903, k));
        const SurfacePosition end = BeamPoint(270, BeamResponse(270, k));
        EXPECT_EQ(static_cast<float>(last.x), static_cast<float>(end.x));
        EXPECT_EQ(static_cast<float>(last.y), static_cast<float>(end.y));
    }
}

// The pass nearest 180 is the 9,001st: D comes within a hair of 1 and the point onto the top of the axis.
constexpr double kNearestOneEighty = 179.99999999997215;

// In double, x is about 5999.99987 and y is 5000 + 3000·(1 − D). Both round to the top of the
// axis, (6000, 5000), once narrowed to float.
TEST(BeamPattern, PassNearestOneEightyIsTheTopOfTheVerticalAxis) {
    for (const std::int16_t k : kDivisors) {
        SCOPED_TRACE(k);
        const double d = BeamResponse(kNearestOneEighty, k);
        EXPECT_LT(d, 1.0);
        const SurfacePosition p = BeamPoint(kNearestOneEighty, d);
        EXPECT_EQ(static_cast<float>(p.x), 6000.0f);
        EXPECT_EQ(static_cast<float>(p.y), 5000.0f);
        EXPECT_NEAR(p.x, 5999.99987, 0.000005);
        EXPECT_NEAR(p.y, 5000 + 3000 * (1 - d), 1e-9);
    }
}

// A larger k brings D closer to 1: about 1 − 4.2e-8 at k = 2 and 1 − 4e-12 at k = 200, each
// checked to 5e-13.
TEST(BeamPattern, ResponseNearestOneEighty) {
    constexpr struct {
        std::int16_t k;
        double d;
    } kPeaks[] = {{2, 0.999999958333}, {10, 0.999999998333}, {200, 0.999999999996}};
    for (const auto& row : kPeaks) {
        SCOPED_TRACE(row.k);
        EXPECT_NEAR(BeamResponse(kNearestOneEighty, row.k), row.d, 5e-13);
    }
}

TEST(BeamPattern, ResponseIsSymmetricAboutOneSeventyNineNineNineNine) {
    // There 0.001 + t is exactly 180 and u is 0; at equal distances either side D agrees to the last bits.
    for (const std::int16_t k : kDivisors) {
        // The offsets run from just beside the peak out to 90.999 and 268.999, near the ends of
        // the plotted range.
        for (const double offset : {0.5, 3.25, 44.0, 89.0}) {
            SCOPED_TRACE(testing::Message() << "k=" << k << " offset=" << offset);
            EXPECT_NEAR(BeamResponse(179.999 - offset, k), BeamResponse(179.999 + offset, k), 1e-12);
        }
    }
}

}  // namespace
}  // namespace beam::test
