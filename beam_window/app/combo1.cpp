/*
 * Keeps a UTF-16 copy of the combo text, refreshed on each text change.
 */
#include "app/combo1.h"

Combo1::Combo1(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentTextChanged, this, &Combo1::keepText);
}

void Combo1::keepText() const {
    text_ = currentText().toStdU16String();
    keptFrom_ = lineEdit();
}
