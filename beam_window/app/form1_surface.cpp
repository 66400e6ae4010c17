#include "form1_surface.h"

#include <QComboBox>
#include <QLineEdit>

Form1Surface::Form1Surface(DrawingLayer& layer, const QComboBox& combo1) : layer_(layer), combo1_(combo1) {
    takeComboText();
    combo1_text_changes_ = QObject::connect(&combo1, &QComboBox::currentTextChanged, [this] { takeComboText(); });
}

Form1Surface::~Form1Surface() { QObject::disconnect(combo1_text_changes_); }

void Form1Surface::takeComboText() {
    combo1_text_ = combo1_.currentText().toStdU16String();
    combo1_text_editor_ = combo1_.lineEdit();
}

beam::FailureCode Form1Surface::DoReadComboText(std::u16string& text) {
    if (combo1_.lineEdit() != combo1_text_editor_) takeComboText();
    text = combo1_text_;
    return beam::kSuccess;
}
