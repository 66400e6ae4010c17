#pragma once

#include <QImage>
#include <QPainter>

#include "core/window_operations.h"

class QComboBox;

// The straightforward port, to compare with: a painter open on the image for the whole handler, as in a
// paint event, and one painter call per operation with a pen of the call's colour. Positions are rounded to
// pixels as the window rounds them, so that it draws the same pixels as the window's drawing layer.
class NaiveSurface final : public beam::WindowOperations {
public:
    NaiveSurface(QImage& image, const QComboBox& combo1);

protected:
    beam::FailureCode DoClear() override;
    beam::FailureCode DoDrawLine(std::int32_t, float x1, float y1, float x2, float y2, beam::Colour colour) override;
    beam::FailureCode DoSetPoint(std::int32_t, float x, float y, beam::Colour colour) override;
    beam::FailureCode DoDrawCircle(std::int32_t, float x, float y, float radius, beam::Colour colour, std::int32_t,
                                   std::int32_t, std::int32_t) override;
    beam::FailureCode DoReadComboText(std::u16string& text) override;

private:
    void usePen(beam::Colour colour);

    QPainter painter_;
    const QComboBox& combo1_;
};
