#pragma once

#include <string>

#include "core/window_operations.h"

// The floor of the benchmarks: a surface that only keeps the arguments of its last calls, so that a handler
// run on it costs its own arithmetic and the calls themselves, and nothing is drawn.
class KeepingSurface final : public beam::WindowOperations {
public:
    explicit KeepingSurface(std::u16string combo_text) : combo_text_(std::move(combo_text)) {}

    std::size_t clears = 0;
    float line[4] = {};
    float point[2] = {};
    float circle[3] = {};
    beam::Colour colour = 0;

protected:
    beam::FailureCode DoClear() override {
        ++clears;
        return beam::kSuccess;
    }
    beam::FailureCode DoDrawLine(std::int32_t, float x1, float y1, float x2, float y2, beam::Colour c) override {
        line[0] = x1;
        line[1] = y1;
        line[2] = x2;
        line[3] = y2;
        colour = c;
        return beam::kSuccess;
    }
    beam::FailureCode DoSetPoint(std::int32_t, float x, float y, beam::Colour c) override {
        point[0] = x;
        point[1] = y;
        colour = c;
        return beam::kSuccess;
    }
    beam::FailureCode DoDrawCircle(std::int32_t, float x, float y, float radius, beam::Colour c, std::int32_t,
                                   std::int32_t, std::int32_t) override {
        circle[0] = x;
        circle[1] = y;
        circle[2] = radius;
        colour = c;
        return beam::kSuccess;
    }
    // A copy of the text, as a read of Combo1 hands one over.
    beam::FailureCode DoReadComboText(std::u16string& text) override {
        text = combo_text_;
        return beam::kSuccess;
    }

private:
    std::u16string combo_text_;
};
