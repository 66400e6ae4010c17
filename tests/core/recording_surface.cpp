/*
 * Implements the recording test surface and its helpers. Each Do* override builds a Call that
 * fills only the fields its operation uses and passes it to Record. Record counts the call and
 * either stores it or, at the fail_at-th call, returns failure_code without storing it. SameCalls
 * and SecondRunRepeatsTheFirst compare recordings, and Utf8 turns a combo text into readable trace
 * output.
 */
#include "recording_surface.h"

#include <algorithm>
#include <cstddef>

namespace beam::test {

std::size_t RecordingSurface::Count(Op op) const {
    return static_cast<std::size_t>(
        std::count_if(calls.begin(), calls.end(), [op](const Call& c) { return c.op == op; }));
}

FailureCode RecordingSurface::Record(const Call& call) {
    // call_count rises even for the failing call, so after a failure it equals fail_at while calls
    // holds fail_at − 1 entries. fail_at = 0 never matches, because the count starts at 1.
    if (++call_count == fail_at) return failure_code;
    calls.push_back(call);
    return kSuccess;
}

testing::AssertionResult SameCalls(std::span<const Call> expected, std::span<const Call> actual) {
    // Sizes are compared first, so mismatch below never reads past the end of actual.
    if (expected.size() != actual.size())
        return testing::AssertionFailure() << actual.size() << " calls where " << expected.size() << " were expected";
    const auto [left, right] = std::mismatch(expected.begin(), expected.end(), actual.begin());
    if (left != expected.end())
        return testing::AssertionFailure() << "call " << (left - expected.begin()) << " differs";
    return testing::AssertionSuccess();
}

// Both runs use one surface, so the second run's calls are appended. The first `first` calls are
// compared with the rest, which must also number `first`.
testing::AssertionResult SecondRunRepeatsTheFirst(void (*handler)(WindowOperations&)) {
    RecordingSurface form1;
    handler(form1);
    const std::size_t first = form1.calls.size();
    handler(form1);
    return SameCalls(std::span(form1.calls).first(first), std::span(form1.calls).subspan(first));
}

std::string Utf8(std::u16string_view text) {
    std::string utf8;
    for (std::size_t n = 0; n < text.size(); ++n) {
        // A high surrogate followed by a low one becomes one code point, e.g. D83D DE00 gives
        // 0x1F600. A lone surrogate is encoded as it stands.
        char32_t c = text[n];
        if (c >= 0xD800 && c < 0xDC00 && n + 1 < text.size() && text[n + 1] >= 0xDC00 && text[n + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++n] - 0xDC00);
        // One to four bytes, chosen by range: below 0x80, below 0x800, below 0x10000, else four.
        // Example: U+00B0 becomes 0xC2 0xB0.
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else if (c < 0x800) {
            utf8 += static_cast<char>(0xC0 | c >> 6);
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            utf8 += static_cast<char>(0xE0 | c >> 12);
            utf8 += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            utf8 += static_cast<char>(0xF0 | c >> 18);
            utf8 += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            utf8 += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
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
    // On failure, the text argument is left unchanged.
    if (const FailureCode code = Record({.op = Op::ReadComboText}); code != kSuccess) return code;
    text = combo_text;
    return kSuccess;
}

}  // namespace beam::test
