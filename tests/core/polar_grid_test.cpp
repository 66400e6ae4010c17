/*
 * Checks the order and the single-precision values of DrawPolarGrid's calls: 37 black radial lines
 * from the centre (6000, 8000), then the 660,014 black points of the circles, then the red
 * vertical and horizontal axes. Radial line n has bearing 10n degrees, which is why kRadialEnds
 * finds a bearing's call at index i / 10.
 */
#include "core/polar_grid.h"

#include <gtest/gtest.h>

#include "recording_surface.h"

namespace beam::test {
namespace {

// One grid: the 37 radial lines, the 660,014 points of the circles, the two axes.
constexpr std::size_t kRadialLines = 37;
constexpr std::size_t kCirclePoints = 660'014;

TEST(PolarGrid, DrawsRadialLinesThenCirclesThenTheAxesAndNothingElse) {
    RecordingSurface form1;
    DrawPolarGrid(form1);

    // 39 lines in all: the 37 radial lines and the two axes.
    ASSERT_EQ(form1.calls.size(), 39 + kCirclePoints);
    EXPECT_EQ(form1.Count(Op::DrawLine), 39u);
    EXPECT_EQ(form1.Count(Op::SetPoint), kCirclePoints);

    for (std::size_t n = 0; n < kRadialLines; ++n) {
        SCOPED_TRACE(n);
        const Call& line = form1.calls[n];
        EXPECT_EQ(line.op, Op::DrawLine);
        EXPECT_EQ(line.flags, 6);
        EXPECT_EQ(line.colour, kBlack);
        EXPECT_EQ(line.x1, 6000.0f);
        EXPECT_EQ(line.y1, 8000.0f);
    }
    for (std::size_t n = kRadialLines; n < kRadialLines + kCirclePoints; ++n) {
        ASSERT_EQ(form1.calls[n].op, Op::SetPoint) << n;
        ASSERT_EQ(form1.calls[n].colour, kBlack) << n;
        ASSERT_EQ(form1.calls[n].flags, 2) << n;
    }

    // The red axes come last: the vertical one from its bottom end, the horizontal one from its left end.
    const Call& vertical = form1.calls[kRadialLines + kCirclePoints];
    const Call& horizontal = form1.calls[kRadialLines + kCirclePoints + 1];
    EXPECT_EQ(vertical.op, Op::DrawLine);
    EXPECT_EQ(vertical.colour, kRed);
    EXPECT_EQ(vertical.flags, 6);
    EXPECT_EQ((std::array{vertical.x1, vertical.y1, vertical.x2, vertical.y2}),
              (std::array{6000.0f, 11000.0f, 6000.0f, 5000.0f}));
    EXPECT_EQ(horizontal.op, Op::DrawLine);
    EXPECT_EQ(horizontal.colour, kRed);
    EXPECT_EQ((std::array{horizontal.x1, horizontal.y1, horizontal.x2, horizontal.y2}),
              (std::array{3000.0f, 8000.0f, 9000.0f, 8000.0f}));
}

// Bearing i in degrees and the end its line is drawn to.
struct RadialEnd {
    int i;
    float x;
    float y;
};

// The end points exactly as handed to DrawLine, in single precision.
constexpr RadialEnd kRadialEnds[] = {
    {0, 6000.0f, 5000.0f},
    {30, 7500.0f, 5401.923828125f},
    {90, 9000.0f, 8000.0f},
    {180, 6000.0f, 11000.0f},
    {270, 3000.0f, 7999.99951171875f},
    {330, 4500.00048828125f, 5401.923828125f},
    {360, 6000.00048828125f, 5000.0f},
};

// The lines have length 3000. Bearing 0 ends at the top, (6000, 5000), and 90 at the right, (9000,
// 8000). The ends at 270 and 360 lie one float step off the exact grid point.
TEST(PolarGrid, RadialLineEndPointsInSinglePrecision) {
    RecordingSurface form1;
    DrawPolarGrid(form1);
    for (const RadialEnd& row : kRadialEnds) {
        SCOPED_TRACE(row.i);
        const Call& line = form1.calls[static_cast<std::size_t>(row.i / 10)];
        EXPECT_EQ(line.x2, row.x);
        EXPECT_EQ(line.y2, row.y);
    }
}

// Between 4096 and 8192, floats are 1/2048 apart, so the line at 360 ends one step to the right of
// the line at 0.
TEST(PolarGrid, BearingsZeroAndThreeSixtyEndOneSinglePrecisionStepApart) {
    RecordingSurface form1;
    DrawPolarGrid(form1);
    const Call& first = form1.calls.front();
    const Call& last = form1.calls[kRadialLines - 1];
    EXPECT_EQ(last.x2 - first.x2, 1.0f / 2048.0f);
    EXPECT_EQ(last.y2, first.y2);
}

// The second run's calls must repeat the first's, so DrawPolarGrid keeps no state between runs.
TEST(PolarGrid, TwoRunsMakeTheSameCalls) { EXPECT_TRUE(SecondRunRepeatsTheFirst(DrawPolarGrid)); }

}  // namespace
}  // namespace beam::test
