#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <cstdint>
#include <optional>

#include "runtime_error.h"
#include "twips.h"
#include "window_operations.h"

// What the handlers draw on Form1's client area: a transparent image over the window's own elements,
// painted with a solid one-pixel pen in twips. Whatever falls outside the image, or outside the part of it
// being drawn anew, is clipped and is no failure.
class DrawingLayer {
public:
    // Keeps what overlaps the new size. An image that cannot be allocated makes every drawing fail.
    void resize(const QSize& size);
    const QImage& image() const { return image_; }

    // Drawing anew: everything drawn in the region is erased, and drawing is limited to it until
    // endRegion(); it reaches the whole image again after that.
    void beginRegion(const QRegion& region);
    void endRegion();
    // Ends the painting that lines and circles have begun, so that the image can be shown.
    void flush();

    beam::FailureCode clear();
    beam::FailureCode drawLine(float x1, float y1, float x2, float y2, beam::Colour colour);
    beam::FailureCode setPoint(float x, float y, beam::Colour colour);
    beam::FailureCode drawCircle(float x, float y, float radius, beam::Colour colour);

    // Qt's rasterisers of lines and ellipses return with the upper halves of the AVX registers still in use;
    // until they are cleared, every SSE instruction that follows (the handlers' arithmetic, the points) runs
    // about twice as slow on recent x86 processors. The layer clears them after each painter call.
    static void clearUpperVectorRegisters();

private:
    static QRgb toRgb(beam::Colour colour) {
        return 0xFF000000u | (colour & 0xFFu) << 16 | (colour & 0xFF00u) | (colour >> 16 & 0xFFu);
    }
    QPainter& painter(beam::Colour colour);

    QImage image_;
    // The pixels, taken once: a point is one store through a row pointer, never a painter call.
    QRgb* pixels_ = nullptr;
    qsizetype stride_ = 0;  // in pixels
    std::optional<QRegion> region_;
    QRect bounds_;  // the image, or the region's bounding rectangle within it
    QPainter painter_;
};

inline beam::FailureCode DrawingLayer::setPoint(float x, float y, beam::Colour colour) {
    if (!pixels_) return beam::kOutOfMemory;
    const QPoint p(twips::toPixel(x), twips::toPixel(y));
    if (!bounds_.contains(p)) return beam::kSuccess;
    if (region_ && region_->rectCount() > 1 && !region_->contains(p)) return beam::kSuccess;
    pixels_[p.y() * stride_ + p.x()] = toRgb(colour);
    return beam::kSuccess;
}
