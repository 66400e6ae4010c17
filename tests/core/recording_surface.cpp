#include "recording_surface.h"

#include <algorithm>

namespace beam::test {

std::size_t RecordingSurface::Count(Op op) const {
    return static_cast<std::size_t>(
        std::count_if(calls.begin(), calls.end(), [op](const Call& c) { return c.op == op; }));
}

FailureCode RecordingSurface::Record(const Call& call) {
    if (++call_count == fail_at) return failure_code;
    calls.push_back(call);
    return kSuccess;
}

FailureCode RecordingSurface::DoClear() { return Record({.op = Op::Clear}); }

FailureCode RecordingSurface::DoDrawLine(std::int32_t flags, float x1, float y1, float x2, float y2, Colour colour) {
    return Record({.op = Op::DrawLine, .flags = flags, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = colour});
}

FailureCode RecordingSurface::DoSetPoint(std::int32_t flags, float x, float y, Colour colour) {
    return Record({.op = Op::SetPoint, .flags = flags, .x1 = x, .y1 = y, .colour = colour});
}

FailureCode RecordingSurface::DoDrawCircle(std::int32_t flags, float x, float y, float radius, Colour colour,
                                           std::int32_t start, std::int32_t end, std::int32_t aspect) {
    return Record({.op = Op::DrawCircle,
                   .flags = flags,
                   .x1 = x,
                   .y1 = y,
                   .x2 = radius,
                   .colour = colour,
                   .start = start,
                   .end = end,
                   .aspect = aspect});
}

FailureCode RecordingSurface::DoReadComboText(std::u16string& text) {
    if (const FailureCode code = Record({.op = Op::ReadComboText}); code != kSuccess) return code;
    text = combo_text;
    return kSuccess;
}

}  // namespace beam::test
