#pragma once

#include "app/combo1.h"
#include "app/drawing_layer.h"
#include "core/window_operations.h"

// Form1 as the handlers see it: the drawing layer for the four drawing operations, Combo1 for its text.
class Form1Surface final : public beam::WindowOperations {
public:
    Form1Surface(DrawingLayer& layer, const Combo1& combo1) : layer_(layer), combo1_(combo1) {}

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
    // A copy of the text that Combo1 shows, the caller's to keep.
    beam::FailureCode DoReadComboText(std::u16string& text) override {
        text = combo1_.currentTextUtf16();
        return beam::kSuccess;
    }

private:
    DrawingLayer& layer_;
    const Combo1& combo1_;
};
