#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/window_operations.h"

namespace beam::test {

enum class Op { Clear, DrawLine, SetPoint, DrawCircle, ReadComboText };

// One call as the surface received it. Unused places stay 0.
struct Call {
    Op op = Op::Clear;
    std::int32_t flags = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // SetPoint and DrawCircle: (x1, y1); DrawCircle: radius in x2
    Colour colour = 0;
    std::int32_t start = 0, end = 0, aspect = 0;

    bool operator==(const Call&) const = default;
};

// A surface that only records its calls and answers ReadComboText with a text of the test's choosing.
// fail_at = n makes the n-th call (counted from 1) report failure_code instead of drawing; it is not recorded.
class RecordingSurface : public WindowOperations {
public:
    std::u16string combo_text = u"n\u00b0 IDROFONI";
    std::vector<Call> calls;
    std::size_t fail_at = 0;
    FailureCode failure_code = 482;
    std::size_t call_count = 0;

    std::size_t Count(Op op) const;

protected:
    FailureCode DoClear() override;
    FailureCode DoDrawLine(std::int32_t flags, float x1, float y1, float x2, float y2, Colour colour) override;
    FailureCode DoSetPoint(std::int32_t flags, float x, float y, Colour colour) override;
    FailureCode DoDrawCircle(std::int32_t flags, float x, float y, float radius, Colour colour, std::int32_t start,
                             std::int32_t end, std::int32_t aspect) override;
    FailureCode DoReadComboText(std::u16string& text) override;

private:
    FailureCode Record(const Call& call);
};

// Whether two runs made the same calls, call for call; on failure, the first call that differs.
testing::AssertionResult SameCalls(std::span<const Call> expected, std::span<const Call> actual);

// Whether a second run of a handler on the same surface makes the calls of the first, call for call.
testing::AssertionResult SecondRunRepeatsTheFirst(void (*handler)(WindowOperations&));

// A text as UTF-8, for a test's trace: "n\u00b0 IDROFONI" shows as "n° IDROFONI".
std::string Utf8(std::u16string_view text);

}  // namespace beam::test
