#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QtEndian>
#include <cstdint>
#include <optional>
#include <vector>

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
    // 0x00BBGGRR to an opaque 0xFFRRGGBB.
    static QRgb toRgb(beam::Colour colour) { return 0xFF000000u | qbswap(colour) >> 8; }
    QPainter& painter(beam::Colour colour);

    // t / 15 + 0.5 in single precision, as twips::toPixel takes it before its floor. The quotient is taken as a
    // product in double, which rounds to the same float and costs a fraction of a division: t / 15 lies at
    // least 2^-29 of itself away from any point halfway between two floats (15 being odd), and the product
    // errs by less than 2^-52 of it.
    static float unflooredPixel(float t) {
        return static_cast<float>(static_cast<double>(t) * (1.0 / twips::kPerPixel)) + 0.5f;
    }

    // A rectangle of pixels as limits on positions not yet floored: left <= x < right, top <= y < bottom.
    // Exact as floats, an image being far narrower than 2^24 pixels.
    struct Limits {
        float left = 0, right = 0, top = 0, bottom = 0;

        Limits() = default;
        explicit Limits(const QRect& r)
            : left(static_cast<float>(r.left())),
              right(static_cast<float>(r.left() + r.width())),
              top(static_cast<float>(r.top())),
              bottom(static_cast<float>(r.top() + r.height())) {}
        bool contains(float x, float y) const { return x >= left && x < right && y >= top && y < bottom; }
    };
    // Takes bounds_, the region and the image into plain_.
    void updatePlain();
    beam::FailureCode setPointBeyondPlain(float x, float y, beam::Colour colour);

    // The outline of a circle around a whole pixel, as the painter draws it: the same pixels around every
    // whole pixel, so drawn once on a scratch image and then copied wherever it cannot be clipped.
    struct CircleStamp {
        qreal radius = -1;
        int margin = 0;                  // from a centre to the image's edge, for nothing to be clipped
        std::vector<QPoint> pixels;      // from the centre
        qsizetype stride = 0;            // of the image that offsets are for
        std::vector<qsizetype> offsets;  // the pixels, as offsets in that image
    };
    static constexpr qreal kLargestStampedRadius = 64;  // in pixels
    static CircleStamp drawStamp(qreal radius);
    bool stampCircle(float x, float y, qreal radius, beam::Colour colour);
    static void setUpPainter(QPainter& painter);

    QImage image_;
    // The pixels, taken once: a point is one store through a row pointer, never a painter call.
    QRgb* pixels_ = nullptr;
    qsizetype stride_ = 0;  // in pixels
    std::optional<QRegion> region_;
    QRect bounds_;  // the image, or the region's bounding rectangle within it
    // Where a point is drawn with no other test: bounds_, or nothing when there is no image or the region has
    // several rectangles.
    Limits plain_;
    CircleStamp stamp_;
    QPainter painter_;
};

inline beam::FailureCode DrawingLayer::setPoint(float x, float y, beam::Colour colour) {
    // Within the limits the position is not negative, and there the floor is the truncation. Anything else,
    // a NaN included, takes the slow path.
    const float px = unflooredPixel(x);
    const float py = unflooredPixel(y);
    if (plain_.contains(px, py)) [[likely]] {
        pixels_[static_cast<qsizetype>(py) * stride_ + static_cast<qsizetype>(px)] = toRgb(colour);
        return beam::kSuccess;
    }
    return setPointBeyondPlain(px, py, colour);
}
