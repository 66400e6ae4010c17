#include "hydrophone_divisor.h"

namespace beam {

std::int16_t HydrophoneDivisor(WindowOperations& form1) {
    // Whole texts, compared code unit for code unit: no trimming, no case folding, no number parsing.
    std::int16_t k = 10;
    if (form1.ReadComboText() == u"32 IDROFONI") k = 2;
    if (form1.ReadComboText() == u"16 IDROFONI") k = 10;
    if (form1.ReadComboText() == u"8 IDROFONI") k = 25;
    if (form1.ReadComboText() == u"4 IDROFONI") k = 50;
    if (form1.ReadComboText() == u"2 IDROFONI") k = 200;
    return k;
}

}  // namespace beam
