/*
 * Checks DrawGridCircles, which sets two black points per pass, one either side of y = 8000, for
 * ten circles of radius 300 to 3000 around (6000, 8000). The 660,014-call recording is made once
 * for the whole suite and only read by the tests. PassesByCircle pairs the calls into passes and
 * starts a new circle wherever a pass begins at the next circle's left-most x. The table pins each
 * circle's pass count, because x advances by repeated additions of 0.1, and the drift decides
 * whether the last step reaches the right-most point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/polar_grid.h"
#include "recording_surface.h"

namespace beam::test {
namespace {

// Circle number, radius r, pass count, and the x and height h of the circle's last pass, where h
// is each point's distance from y = 8000.
struct CircleRow {
    int circle;
    int r;
    std::size_t passes;
    double last_x;       // x in the circle's last pass
    double last_h;       // h in that pass, to the digits given
    double h_tolerance;  // half a unit of the last digit given
};

// Pass counts as repeated double addition of 0.1 yields them.
constexpr CircleRow kCircles[] = {
    {1, 300, 6'001, 299.99999999999943, 0.0000183, 0.00000005},
    {2, 600, 12'000, 599.9000000001358, 10.954, 0.0005},
    {3, 900, 18'000, 899.9000000002723, 13.416, 0.0005},
    {4, 1200, 24'000, 1199.9000000000085, 15.492, 0.0005},
    {5, 1500, 30'001, 1499.999999999463, 0.00127, 0.000005},
    {6, 1800, 36'001, 1799.9999999989172, 0.00197, 0.000005},
    {7, 2100, 42'001, 2099.9999999983715, 0.00262, 0.000005},
    {8, 2400, 48'001, 2399.999999997826, 0.00323, 0.000005},
    {9, 2700, 54'001, 2699.99999999728, 0.00383, 0.000005},
    {10, 3000, 60'001, 2999.9999999967345, 0.00443, 0.000005},
};

// A pass sets two points, lower first, at the same x.
struct Pass {
    Call lower;
    Call upper;
};

// The passes of each circle, split where a circle begins: at its left-most point (6000 - r, 8000).
std::vector<std::vector<Pass>> PassesByCircle(const RecordingSurface& form1) {
    // The first pair must open circle 1 at x = 5700, because back() is taken on the list before
    // any later circle is added.
    std::vector<std::vector<Pass>> circles;
    for (std::size_t n = 0; n + 1 < form1.calls.size(); n += 2) {
        const Pass pass{form1.calls[n], form1.calls[n + 1]};
        // Circle c, counted from 1, begins at x = 6000 − 300c: 5700 for the first and 3000 for the
        // tenth.
        const float next_start = static_cast<float>(6000 - 300 * static_cast<int>(circles.size() + 1));
        if (pass.lower.x1 == next_start) circles.emplace_back();
        circles.back().push_back(pass);
    }
    return circles;
}

class GridCircles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        form1_ = new RecordingSurface;
        DrawGridCircles(*form1_);
    }
    static void TearDownTestSuite() { delete form1_; }
    static RecordingSurface* form1_;
};
RecordingSurface* GridCircles::form1_ = nullptr;

TEST_F(GridCircles, SetsOnlyBlackPointsTwoPerPass) {
    // 660,014 is two points for each of 330,007 passes, the sum of the table's pass counts.
    EXPECT_EQ(form1_->calls.size(), 660'014u);
    EXPECT_EQ(form1_->Count(Op::SetPoint), 660'014u);
    for (const Call& c : form1_->calls) ASSERT_EQ(c.colour, kBlack);
}

TEST_F(GridCircles, PassCountsAndLastPassOfEveryCircle) {
    const auto circles = PassesByCircle(*form1_);
    ASSERT_EQ(circles.size(), 10u);
    std::size_t total = 0;
    for (const CircleRow& row : kCircles) {
        SCOPED_TRACE(row.circle);
        const std::vector<Pass>& passes = circles[static_cast<std::size_t>(row.circle - 1)];
        total += passes.size();
        EXPECT_EQ(passes.size(), row.passes);

        const Pass& last = passes.back();
        // Narrowed to float, the last x must equal 6000 plus the drifted x. h may differ by half a
        // unit of its last digit plus 0.0005, which covers the float rounding of y near 8000,
        // where one step is 1/2048.
        EXPECT_EQ(last.lower.x1, static_cast<float>(6000 + row.last_x));
        EXPECT_NEAR(last.lower.y1 - 8000.0, row.last_h, row.h_tolerance + 0.0005);
        EXPECT_NEAR(8000.0 - last.upper.y1, row.last_h, row.h_tolerance + 0.0005);
        // The last x may overshoot the right-most point by no more than 0.0005.
        EXPECT_LT(last.lower.x1, 6000.0f + static_cast<float>(row.r) + 0.0005f);
    }
    EXPECT_EQ(total, 330'007u);
}

TEST_F(GridCircles, EveryCircleBeginsAtItsLeftMostPointWithBothPointsAlike) {
    const auto circles = PassesByCircle(*form1_);
    for (std::size_t c = 0; c < circles.size(); ++c) {
        SCOPED_TRACE(c + 1);
        const Pass& first = circles[c].front();
        const float left = static_cast<float>(6000 - 300 * static_cast<int>(c + 1));
        EXPECT_EQ(first.lower.x1, left);
        EXPECT_EQ(first.lower.y1, 8000.0f);
        EXPECT_EQ(first.upper.x1, left);
        EXPECT_EQ(first.upper.y1, 8000.0f);
    }
}

// Circle 1's last x rounds to 300, so it closes at (6300, 8000). Circle 2 stops at x ≈ 599.9, and
// no call anywhere sets (6600, 8000).
TEST_F(GridCircles, SmallestCircleEndsOnItsRightMostPointAndCircleTwoNeverReachesIt) {
    const auto circles = PassesByCircle(*form1_);
    const Pass& end_of_first = circles[0].back();
    EXPECT_EQ(end_of_first.lower.x1, 6300.0f);
    EXPECT_EQ(end_of_first.lower.y1, 8000.0f);
    EXPECT_EQ(end_of_first.upper.y1, 8000.0f);

    for (const Call& c : form1_->calls) ASSERT_FALSE(c.x1 == 6600.0f && c.y1 == 8000.0f);
}

// The square of 6000 ± 3000 by 8000 ± 3000 is the extent of the largest circle.
TEST_F(GridCircles, AllPointsLieWithinTheGridSquare) {
    for (const Call& c : form1_->calls) {
        ASSERT_GE(c.x1, 3000.0f);
        ASSERT_LE(c.x1, 9000.0f);
        ASSERT_GE(c.y1, 5000.0f);
        ASSERT_LE(c.y1, 11000.0f);
    }
}

}  // namespace
}  // namespace beam::test
