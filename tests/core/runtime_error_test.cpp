/*
 * Checks that a failing surface call becomes a RuntimeError naming the code, the object and the
 * operation, and that no call follows it. Also checks CheckFloatingPoint, which turns raised
 * floating-point flags into the same error. Each row gives a fresh surface one failing call within
 * a press, and the press layout decides which object and operation that position belongs to.
 */
#include <gtest/gtest.h>

#include <cfenv>

#include "core/form1_handlers.h"
#include "core/polar_grid.h"
#include "core/window_operations.h"
#include "recording_surface.h"

namespace beam::test {
namespace {

struct FailureRow {
    std::size_t fail_at;  // the failing call of a press, counted from 1
    const char* object;
    const char* operation;
};

// A press: Clear, 37 radial lines, 660,014 points, two axes, then 18,001 passes of five reads and a circle.
constexpr FailureRow kPressFailures[] = {
    {1, "Form1", "Clear"},
    {2, "Form1", "DrawLine"},
    {38, "Form1", "DrawLine"},
    {39, "Form1", "SetPoint"},
    {660'052, "Form1", "SetPoint"},
    {660'054, "Form1", "DrawLine"},
    {660'055, "Combo1", "ReadComboText"},
    {660'059, "Combo1", "ReadComboText"},
    {660'060, "Form1", "DrawCircle"},
    {768'060, "Form1", "DrawCircle"},
};

// Positions: 1 is the Clear, 2 to 38 the radial lines, 39 to 660,052 the points, and 660,053 and
// 660,054 the axes. Pass p, counted from 1, reads at 660,055 + 6(p − 1) onward and draws its
// circle at 660,060 + 6(p − 1), so the last circle is at 768,060.
TEST(RuntimeError, AFailedOperationStopsThePressAtThatCall) {
    for (const FailureRow& row : kPressFailures) {
        SCOPED_TRACE(row.fail_at);
        RecordingSurface form1;
        form1.fail_at = row.fail_at;
        form1.failure_code = 482;
        try {
            Command1_Click(form1);
            ADD_FAILURE() << "no run-time error";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.code(), 482);
            EXPECT_EQ(error.object(), row.object);
            EXPECT_EQ(error.operation(), row.operation);
        }
        // The failing call is counted but not recorded, so calls holds one entry fewer than
        // call_count.
        EXPECT_EQ(form1.call_count, row.fail_at) << "a call followed the failure";
        EXPECT_EQ(form1.calls.size(), row.fail_at - 1);
    }
}

// With no Clear, call 1,000 falls among the circle points, and the repaint stops there with code
// 7.
TEST(RuntimeError, AFailedOperationStopsTheRepaint) {
    RecordingSurface form1;
    form1.fail_at = 1'000;
    form1.failure_code = 7;
    EXPECT_THROW(form_paint(form1), RuntimeError);
    EXPECT_EQ(form1.call_count, 1'000u);
}

TEST(RuntimeError, SaysWhatFailedWhere) {
    const RuntimeError error(482, "Form1", "SetPoint");
    EXPECT_STREQ(error.what(), "run-time error 482: SetPoint failed on Form1");
}

// Invalid, divide-by-zero and overflow, each raised alone after a reset, must make
// CheckFloatingPoint throw kFloatingPointFault on Form1. Once the flags are reset, it passes.
TEST(FloatingPointCheck, RaisedFlagsBecomeTheFloatingPointError) {
    for (const int flag : {FE_INVALID, FE_DIVBYZERO, FE_OVERFLOW}) {
        SCOPED_TRACE(flag);
        ResetFloatingPointFlags();
        std::feraiseexcept(flag);
        try {
            CheckFloatingPoint(0.0);
            ADD_FAILURE() << "no run-time error";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.code(), kFloatingPointFault);
            EXPECT_EQ(error.object(), "Form1");
        }
    }
    ResetFloatingPointFlags();
    EXPECT_NO_THROW(CheckFloatingPoint(0.0));
}

TEST(FloatingPointCheck, FlagsLeftOverFromElsewhereDoNotStopTheGrid) {
    // The check judges the product it follows, not what ran before the grid.
    std::feraiseexcept(FE_OVERFLOW | FE_INVALID);
    RecordingSurface form1;
    EXPECT_NO_THROW(form_paint(form1));
    // The grid still makes all of its kGridOperations calls despite the stale flags.
    EXPECT_EQ(form1.calls.size(), kGridOperations);
}

}  // namespace
}  // namespace beam::test
