/*
 * Checks HydrophoneDivisor, which reads Combo1's text through the surface and maps the five entry
 * texts to their divisors and any other text to 10. The near misses show that a change of case,
 * spacing, extra or missing characters, other digits, and look-alikes such as a no-break space or
 * a fullwidth digit all fall back to 10.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/beam_pattern.h"
#include "recording_surface.h"

namespace beam::test {
namespace {

struct DivisorRow {
    const char16_t* text;
    std::int16_t k;
};

constexpr DivisorRow kDivisors[] = {
    // The five entries of Combo1.
    {u"32 IDROFONI", 2},
    {u"16 IDROFONI", 10},
    {u"8 IDROFONI", 25},
    {u"4 IDROFONI", 50},
    {u"2 IDROFONI", 200},
    // The initial text; its second character is the degree sign.
    {u"n\u00b0 IDROFONI", 10},
    // Near misses: only the whole text, character for character, selects.
    {u"", 10},
    {u"2 idrofoni", 10},
    {u"2 Idrofoni", 10},
    {u" 2 IDROFONI", 10},
    {u"2 IDROFONI ", 10},
    {u"2  IDROFONI", 10},
    {u"02 IDROFONI", 10},
    {u"64 IDROFONI", 10},
    {u"3 IDROFONI", 10},
    {u"2", 10},
    {u"32", 10},
    {u"2 IDROFON", 10},
    {u"2\u00a0IDROFONI", 10},
    {u"\uff12 IDROFONI", 10},
};

TEST(HydrophoneDivisor, WholeTextSelectsTheDivisor) {
    for (const DivisorRow& row : kDivisors) {
        const std::u16string text = row.text;
        SCOPED_TRACE(Utf8(text));
        RecordingSurface form1;
        form1.combo_text = text;
        EXPECT_EQ(HydrophoneDivisor(form1), row.k);
    }
}

// Five reads per call whatever the text, and not a single drawing call.
TEST(HydrophoneDivisor, ReadsTheTextFiveTimesAndDrawsNothing) {
    RecordingSurface form1;
    form1.combo_text = u"32 IDROFONI";
    EXPECT_EQ(HydrophoneDivisor(form1), 2);
    EXPECT_EQ(form1.calls.size(), 5u);
    EXPECT_EQ(form1.Count(Op::ReadComboText), 5u);
}

// Three calls on one surface give three independent results, so no earlier text carries over. The
// 15 reads are five per call.
TEST(HydrophoneDivisor, EveryCallStartsAfreshFromTheTextItReads) {
    RecordingSurface form1;
    form1.combo_text = u"2 IDROFONI";
    EXPECT_EQ(HydrophoneDivisor(form1), 200);
    form1.combo_text = u"typed by hand";
    EXPECT_EQ(HydrophoneDivisor(form1), 10);
    form1.combo_text = u"4 IDROFONI";
    EXPECT_EQ(HydrophoneDivisor(form1), 50);
    EXPECT_EQ(form1.Count(Op::ReadComboText), 15u);
}

}  // namespace
}  // namespace beam::test
