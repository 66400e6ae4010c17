#pragma once

#include <QComboBox>
#include <string>

class QLineEdit;

// Combo1, the combo box whose text selects the number of hydrophones. A press reads its text 90,005 times, so it
// keeps that text as the handlers compare it, in UTF-16, taken again on every change of the text: a read is then
// the copy of a short string, where currentText() builds a QString and converts it every time.
class Combo1 : public QComboBox {
    Q_OBJECT

public:
    explicit Combo1(QWidget* parent = nullptr);

    // The same text as currentText(), always.
    const std::u16string& currentTextUtf16() const {
        // QComboBox tells of every change of its text but one: setEditable(false) drops the edited text silently.
        if (lineEdit() != keptFrom_) [[unlikely]]
            keepText();
        return text_;
    }

private:
    void keepText() const;

    mutable std::u16string text_;
    mutable const QLineEdit* keptFrom_ = nullptr;  // the line edit whose text text_ is, if any
};
