#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "app/form1.h"
#include "core/window_operations.h"

// Passes every operation on to the window's own surface, counting them; the fail_at-th call (from 1) reports
// failure instead. Keeps the first and the last text that Combo1 gave, and the centres of the circles.
class WrappingSurface final : public beam::WindowOperations {
public:
    explicit WrappingSurface(std::size_t fail_at = 0) : fail_at_(fail_at) {}

    beam::WindowOperations& wrap(beam::WindowOperations& own) {
        own_ = &own;
        return *this;
    }

    std::size_t calls = 0;
    std::size_t reads = 0;
    std::u16string first_text;
    std::u16string last_text;
    std::vector<std::pair<float, float>> centres;

protected:
    beam::FailureCode DoClear() override {
        return pass([&] { own_->Clear(); });
    }
    beam::FailureCode DoDrawLine(std::int32_t, float x1, float y1, float x2, float y2, beam::Colour colour) override {
        return pass([&] { own_->DrawLine(x1, y1, x2, y2, colour); });
    }
    beam::FailureCode DoSetPoint(std::int32_t, float x, float y, beam::Colour colour) override {
        return pass([&] { own_->SetPoint(x, y, colour); });
    }
    beam::FailureCode DoDrawCircle(std::int32_t, float x, float y, float radius, beam::Colour colour, std::int32_t,
                                   std::int32_t, std::int32_t) override {
        return pass([&] {
            own_->DrawCircle(x, y, radius, colour);
            centres.emplace_back(x, y);
        });
    }
    beam::FailureCode DoReadComboText(std::u16string& text) override {
        return pass([&] {
            text = own_->ReadComboText();
            if (reads++ == 0) first_text = text;
            last_text = text;
        });
    }

private:
    template <typename Operation>
    beam::FailureCode pass(Operation operation) {
        if (++calls == fail_at_) return 482;
        operation();
        return beam::kSuccess;
    }

    std::size_t fail_at_;
    beam::WindowOperations* own_ = nullptr;
};

// Form1 whose handlers, once a wrapper is given, draw and read through it on their way to the window's own surface.
class WrappedForm1 : public Form1 {
public:
    WrappingSurface* wrapper = nullptr;

    // As a platform does when it must give the window a new native window.
    void makeNativeWindowAnew() {
        destroy();
        create();
    }

protected:
    beam::WindowOperations& surface() override { return wrapper ? wrapper->wrap(Form1::surface()) : Form1::surface(); }
};
