/*
 * Draws each window operation straight onto a QImage through one QPainter that stays open from
 * construction until the surface is destroyed, so the image must outlive the surface. Positions
 * arrive in twips and are turned into whole pixels with twips::toPixel before each painter call.
 * Every drawing call first sets a one-pixel pen of its colour. Combo text is read live from a
 * QComboBox held by reference, so the combo must outlive the surface too.
 */
#include "naive_surface.h"

#include <QComboBox>
#include <QPen>
#include <cmath>
#include <vector>

#include "app/drawing_layer.h"
#include "app/twips.h"

NaiveSurface::NaiveSurface(QImage& image, const QComboBox& combo1) : painter_(&image), combo1_(combo1) {}

void NaiveSurface::usePen(beam::Colour colour) {
    // The colour keeps red in its lowest byte, green in the next and blue in the third, so
    // 0x0000FF gives red 255 with green and blue 0.
    painter_.setPen(QPen(QColor(colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF), 1));
}

beam::FailureCode NaiveSurface::DoClear() {
    // Source mode makes the transparent fill replace pixels; under SourceOver a transparent fill
    // would leave them as they were.
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.fillRect(QRect(0, 0, painter_.device()->width(), painter_.device()->height()), Qt::transparent);
    // Restored so that later lines, points and circles blend as usual.
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    return beam::kSuccess;
}

beam::FailureCode NaiveSurface::DoDrawLine(std::int32_t, float x1, float y1, float x2, float y2, beam::Colour colour) {
    usePen(colour);
    painter_.drawLine(twips::toPixel(x1), twips::toPixel(y1), twips::toPixel(x2), twips::toPixel(y2));
    return beam::kSuccess;
}

beam::FailureCode NaiveSurface::DoSetPoint(std::int32_t, float x, float y, beam::Colour colour) {
    usePen(colour);
    painter_.drawPoint(twips::toPixel(x), twips::toPixel(y));
    return beam::kSuccess;
}

beam::FailureCode NaiveSurface::DoDrawCircle(std::int32_t, float x, float y, float radius, beam::Colour colour,
                                             std::int32_t, std::int32_t, std::int32_t) {
    // The layer's outline, set point by point in one call.
    usePen(colour);
    // A negative radius draws the same outline as its absolute value. Dividing by kPerPixel turns
    // twips into pixels without rounding, and the outline's points are offsets around the origin.
    std::vector<QPoint> outline = DrawingLayer::circleOutline(std::fabs(radius) / twips::kPerPixel);
    const QPoint centre(twips::toPixel(x), twips::toPixel(y));
    for (QPoint& p : outline) p += centre;
    // All the outline's points go to the painter in a single call rather than one call per point.
    painter_.drawPoints(outline.data(), static_cast<int>(outline.size()));
    return beam::kSuccess;
}

beam::FailureCode NaiveSurface::DoReadComboText(std::u16string& text) {
    text = combo1_.currentText().toStdU16String();
    return beam::kSuccess;
}
