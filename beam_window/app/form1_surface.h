#pragma once

#include <QMetaObject>
#include <string>

#include "drawing_layer.h"
#include "window_operations.h"

class QComboBox;
class QLineEdit;

// Form1 as the handlers see it: the drawing layer for the four drawing operations, Combo1 for its text.
class Form1Surface final : public beam::WindowOperations {
public:
    Form1Surface(DrawingLayer& layer, const QComboBox& combo1);
    ~Form1Surface() override;
    Form1Surface(const Form1Surface&) = delete;
    Form1Surface& operator=(const Form1Surface&) = delete;

protected:
    beam::FailureCode DoClear() override { return layer_.clear(); }
    beam::FailureCode DoDrawLine(std::int32_t, float x1, float y1, float x2, float y2, beam::Colour colour) override {
        return layer_.drawLine(x1, y1, x2, y2, colour);
    }
    beam::FailureCode DoSetPoint(std::int32_t, float x, float y, beam::Colour colour) override {
        return layer_.setPoint(x, y, colour);
    }
    beam::FailureCode DoDrawCircle(std::int32_t, float x, float y, float radius, beam::Colour colour, std::int32_t,
                                   std::int32_t, std::int32_t) override {
        return layer_.drawCircle(x, y, radius, colour);
    }
    beam::FailureCode DoReadComboText(std::u16string& text) override;

private:
    void takeComboText();

    DrawingLayer& layer_;
    const QComboBox& combo1_;
    // Combo1's current text, taken again whenever it changes. Asking the widget costs four times a copy of
    // the text: its QString is shared, copied and released through atomic reference counts on every read.
    std::u16string combo1_text_;
    // The line edit that combo1_text_ was taken with: Combo1 made editable or not changes its current text
    // without telling, but not without changing its line edit.
    const QLineEdit* combo1_text_editor_ = nullptr;
    QMetaObject::Connection combo1_text_changes_;
};
