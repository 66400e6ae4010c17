/*
 * Reads Combo1's current text as UTF-16; the read always succeeds.
 */
#include "form1_surface.h"

#include <QComboBox>

beam::FailureCode Form1Surface::DoReadComboText(std::u16string& text) {
    text = combo1_.currentText().toStdU16String();
    return beam::kSuccess;
}
