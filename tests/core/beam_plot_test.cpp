/*
 * Checks what Command1_Click, PlotBeamPattern and form_paint hand to a RecordingSurface. A press
 * clears, repeats call for call the grid that DrawPolarGrid makes alone, then makes kBeamPasses
 * passes of five combo reads and one red circle. The circle centres are compared with BeamPoint of
 * each pass's drifted angle for every Combo1 entry. form_paint must draw the grid and nothing
 * more.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/beam_pattern.h"
#include "core/form1_handlers.h"
#include "core/polar_grid.h"
#include "recording_surface.h"

namespace beam::test {
namespace {

// A Combo1 entry and the divisor k that it selects.
struct Entry {
    const char16_t* text;
    std::int16_t k;
};

constexpr Entry kEntries[] = {
    {u"2 IDROFONI", 200}, {u"4 IDROFONI", 50}, {u"8 IDROFONI", 25}, {u"16 IDROFONI", 10}, {u"32 IDROFONI", 2},
};

// copy_if keeps the order of the calls, so element n is the circle of pass n + 1.
std::vector<Call> Circles(const RecordingSurface& form1) {
    std::vector<Call> circles;
    std::copy_if(form1.calls.begin(), form1.calls.end(), std::back_inserter(circles),
                 [](const Call& c) { return c.op == Op::DrawCircle; });
    return circles;
}

// Pass p, counted from 0, is a group of six calls that begins at 1 + kGridOperations + 6p. The
// five reads come first and the circle sixth: radius 20, red, flags 2, and zero start, end and
// aspect.
TEST(Command1Click, ClearsDrawsTheGridThenEighteenThousandAndOneCircles) {
    RecordingSurface form1;
    Command1_Click(form1);

    RecordingSurface grid;
    DrawPolarGrid(grid);

    ASSERT_EQ(form1.calls.size(), 1 + kGridOperations + kBeamPasses * 6);
    EXPECT_EQ(form1.calls.front().op, Op::Clear);
    ASSERT_TRUE(SameCalls(grid.calls, std::span(form1.calls).subspan(1, kGridOperations)));
    for (std::size_t pass = 0; pass < kBeamPasses; ++pass) {
        const std::size_t group = 1 + kGridOperations + pass * 6;
        for (std::size_t read = 0; read < 5; ++read) ASSERT_EQ(form1.calls[group + read].op, Op::ReadComboText);
        const Call& circle = form1.calls[group + 5];
        ASSERT_EQ(circle.op, Op::DrawCircle) << pass;
        ASSERT_EQ(circle.x2, 20.0f) << pass;
        ASSERT_EQ(circle.colour, kRed) << pass;
        ASSERT_EQ(circle.flags, 2) << pass;
        ASSERT_TRUE(circle.start == 0 && circle.end == 0 && circle.aspect == 0) << pass;
    }

    // Reads draw nothing, so what remains is the Clear, the grid and one circle per pass: 1 +
    // 660,053 + 18,001 = 678,055.
    const std::size_t drawing = form1.calls.size() - form1.Count(Op::ReadComboText);
    EXPECT_EQ(drawing, 678'055u);
    EXPECT_EQ(form1.Count(Op::ReadComboText), kComboReadsPerPress);
}

// A pass, counted from 1, and the angle it plots.
struct PassRow {
    std::size_t pass;
    double t;
};

// t as the repeated addition of 0.01 leaves it.
constexpr PassRow kPassAngles[] = {
    {1, 90.0},
    {2, 90.01},
    {4'501, 135.00000000001307},
    {9'001, 179.99999999997215},
    {13'501, 224.99999999993122},
    {18'001, 269.9999999998903},
};

// For every entry, the chosen passes must land exactly on BeamPoint of their drifted angles. min_x
// and max_x gather the extremes over all five entries together.
TEST(PlotBeamPattern, EveryPassDrawsTheCircleOfItsAngleForEveryEntry) {
    float min_x = 6000.0f;
    float max_x = 6000.0f;
    for (const Entry& entry : kEntries) {
        SCOPED_TRACE(entry.k);
        RecordingSurface form1;
        form1.combo_text = entry.text;
        PlotBeamPattern(form1);
        const std::vector<Call> circles = Circles(form1);
        ASSERT_EQ(circles.size(), kBeamPasses);
        for (const PassRow& row : kPassAngles) {
            SCOPED_TRACE(row.pass);
            const SurfacePosition p = BeamPoint(row.t, BeamResponse(row.t, entry.k));
            EXPECT_EQ(circles[row.pass - 1].x1, static_cast<float>(p.x));
            EXPECT_EQ(circles[row.pass - 1].y1, static_cast<float>(p.y));
        }
        // The pass nearest 180 sits on the top end of the red vertical axis.
        EXPECT_EQ(circles[9'000].x1, 6000.0f);
        EXPECT_EQ(circles[9'000].y1, 5000.0f);

        // No centre above the top of the axis, none more than one single-precision step below y = 8000.
        for (const Call& c : circles) {
            ASSERT_GE(c.y1, 5000.0f);
            ASSERT_LE(c.y1, 8000.00048828125f);
            min_x = std::min(min_x, c.x1);
            max_x = std::max(max_x, c.x1);
        }
    }
    // All points of all five divisors lie between x = 3097.55 and 8902.44, to the hundredth.
    EXPECT_NEAR(min_x, 3097.55, 0.005);
    EXPECT_NEAR(max_x, 8902.44, 0.005);
}

struct EndRow {
    const char16_t* text;
    float first_x, first_y, last_x, last_y;
};

// The initial text and the empty text both fall back to divisor 10, so their ends equal those of
// "16 IDROFONI".
constexpr EndRow kEnds[] = {
    {u"16 IDROFONI", 5862.59521484375f, 8000.0f, 6137.3408203125f, 8000.0f},
    {u"n\u00b0 IDROFONI", 5862.59521484375f, 8000.0f, 6137.3408203125f, 8000.0f},
    {u"", 5862.59521484375f, 8000.0f, 6137.3408203125f, 8000.0f},
    {u"2 IDROFONI", 3100.2275390625f, 8000.00048828125f, 8899.767578125f, 8000.0f},
};

// Every chain starts and ends on y = 8000. The one exception is the "2 IDROFONI" start, which lies
// one float step past 8000, at 8000.00048828125.
TEST(PlotBeamPattern, ChainStartsAndEndsOnTheHorizontalAxis) {
    for (const EndRow& row : kEnds) {
        const std::u16string text = row.text;
        SCOPED_TRACE(Utf8(text));
        RecordingSurface form1;
        form1.combo_text = text;
        PlotBeamPattern(form1);
        const std::vector<Call> circles = Circles(form1);
        EXPECT_EQ(circles.front().x1, row.first_x);
        EXPECT_EQ(circles.front().y1, row.first_y);
        EXPECT_EQ(circles.back().x1, row.last_x);
        EXPECT_EQ(circles.back().y1, row.last_y);
    }
}

// The default text selects divisor 10. Its ends, 5862.595 and 6137.341, sit 137.40 and 137.34 from
// the axis at x = 6000.
TEST(PlotBeamPattern, ChainIsNotQuiteSymmetricAboutTheVerticalAxis) {
    RecordingSurface form1;
    PlotBeamPattern(form1);
    const std::vector<Call> circles = Circles(form1);
    EXPECT_NEAR(6000.0f - circles.front().x1, 137.40, 0.005);
    EXPECT_NEAR(circles.back().x1 - 6000.0f, 137.34, 0.005);
}

// The second press appends its calls after the first on the same surface, and the two halves must
// match, so nothing carries over between presses.
TEST(Command1Click, TwoPressesWithTheSameTextMakeTheSameCalls) {
    EXPECT_TRUE(SecondRunRepeatsTheFirst(Command1_Click));
}

// kGridOperations is 37 radial lines, 660,014 points and two axes, which totals 660,053.
TEST(FormPaint, DrawsTheGridAloneClearingNothing) {
    RecordingSurface form1;
    form_paint(form1);
    EXPECT_EQ(form1.calls.size(), kGridOperations);
    EXPECT_EQ(form1.Count(Op::Clear), 0u);
    EXPECT_EQ(form1.Count(Op::ReadComboText), 0u);
}

}  // namespace
}  // namespace beam::test
