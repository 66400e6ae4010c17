#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QtEndian>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/twips.h"
#include "core/window_operations.h"

// What the handlers draw on Form1's client area: a transparent layer over the window's own elements, drawn with
// a solid one-pixel pen at positions in twips, each taken to its pixel by twips::toPixel.
//
// The layer keeps pixels only for the part of the client area that has been drawn in (the diagram's box, some
// 450 pixels a side, however large the window), and grows that part if ever something is drawn outside it.
// Whatever falls outside the client area, or outside the part of it being drawn anew, is clipped and is no
// failure; drawing fails only when the part to be kept cannot be allocated.
class DrawingLayer {
public:
    // The client area, cut at twips::kLargestPixel a side. What lies beyond a smaller one is dropped.
    void resize(const QSize& size);
    QSize size() const { return size_; }

    // Drawing anew: everything drawn in the region is erased, and drawing is limited to it until endRegion();
    // it reaches the whole client area again after that.
    void beginRegion(const QRegion& region);
    void endRegion();
    // Ends the painting that lines and circles have begun, so that the layer can be shown.
    void flush();

    // The rectangle that drawing and erasing have changed since the last call: what the window must update.
    QRect takeChanged();
    // The part of the client area for which the layer keeps pixels; everywhere else it is transparent.
    QRect keptRect() const { return {origin_, kept_.size()}; }
    // Paints the layer's pixels that lie in rect (client-area pixels).
    void paint(QPainter& painter, const QRect& rect) const;
    // The whole client area as an image of its own, transparent where nothing is drawn.
    QImage image() const;

    // Erases what has been drawn since the last clear.
    beam::FailureCode clear();
    beam::FailureCode drawLine(float x1, float y1, float x2, float y2, beam::Colour colour);
    beam::FailureCode setPoint(float x, float y, beam::Colour colour);
    beam::FailureCode drawCircle(float x, float y, float radius, beam::Colour colour);

    // The pixels that drawCircle sets, as offsets from the pixel that a point at its centre sets: for each step
    // along the circle's flatter direction, the pixel nearest to the circle. The outline is symmetric about its
    // centre pixel both ways and across its diagonals. (QPainter's aliased ellipse around a whole pixel is
    // symmetric about that pixel's corner instead, half a pixel up and left of the point.) Radius in pixels.
    static std::vector<QPoint> circleOutline(qreal radius);

private:
    // 0x00BBGGRR to an opaque 0xFFRRGGBB.
    static QRgb toRgb(beam::Colour colour) { return 0xFF000000u | qbswap(colour) >> 8; }

    // Where a point is set with no other test: a rectangle within both what has been drawn since the last clear
    // and the clip, so that nothing needs recording. Kept unsigned, so that one comparison a side tells whether a
    // pixel lies in it. Opened by the first point that falls in it, closed by anything that moves or reallocates
    // the pixels or changes the clip.
    struct PointArea {
        unsigned left = 0;
        unsigned top = 0;
        unsigned width = 0;
        unsigned height = 0;
        QRgb* first = nullptr;  // the pixel at (left, top)
        qsizetype stride = 0;   // in pixels
    };
    beam::FailureCode setPointElsewhere(int x, int y, beam::Colour colour);
    void openPointArea();
    void closePointArea() { points_ = PointArea(); }

    // The outline of circles of one radius, drawn by copying its pixels wherever it cannot be clipped.
    struct Outline {
        qreal radius = -1;
        int reach = 0;  // from the centre to the farthest pixel, either way
        std::vector<QPoint> pixels;
        qsizetype stride = 0;            // of the pixels that offsets are for
        std::vector<qsizetype> offsets;  // the pixels, as offsets in them
    };
    // Beyond this radius (in pixels, more than any window's diagonal) a circle is left to QPainter.
    static constexpr qreal kLargestOutline = 1 << 16;
    beam::FailureCode drawLargeCircle(QPoint centre, qreal radius, beam::Colour colour);

    // The part of the clip that a box of pixels covers, its corners given in 64 bits so that nothing wraps.
    QRect clipped(qint64 left, qint64 top, qint64 right, qint64 bottom) const;
    bool isClipped(QPoint pixel) const;
    // Makes the kept part cover rect, a part of the client area; false when it cannot be allocated.
    bool keep(const QRect& rect);
    // Records a part of the client area as drawn in.
    void drew(const QRect& rect);
    void erase(const QRect& rect);
    // An image of area (a rectangle of the client area that holds the kept part), transparent but for the kept
    // pixels; a null image when it cannot be allocated.
    QImage keptWithin(const QRect& area) const;
    QRgb* pixel(QPoint p) { return pixels_ + (p.y() - origin_.y()) * stride_ + (p.x() - origin_.x()); }
    void takePixels();
    QPainter& painter(beam::Colour colour);

    QSize size_;
    QImage kept_;
    QPoint origin_;  // where the kept part lies in the client area
    // The kept pixels, taken again whenever the image may have detached: a point is one store, never a painter call.
    QRgb* pixels_ = nullptr;
    qsizetype stride_ = 0;  // in pixels
    std::optional<QRegion> region_;
    QRect clip_;     // the client area, or the region's bounding rectangle within it
    QRect drawn_;    // what has been drawn in since the last clear
    QRect changed_;  // what has been drawn in or erased since the window last asked
    PointArea points_;
    Outline outline_;
    QPainter painter_;
};

inline beam::FailureCode DrawingLayer::setPoint(float x, float y, beam::Colour colour) {
    const int px = twips::toPixel(x);
    const int py = twips::toPixel(y);
    // Unsigned, a pixel before the area's start lies as far out as one after its end.
    const unsigned column = static_cast<unsigned>(px) - points_.left;
    const unsigned row = static_cast<unsigned>(py) - points_.top;
    if (column < points_.width && row < points_.height) [[likely]] {
        points_.first[static_cast<qsizetype>(row) * points_.stride + column] = toRgb(colour);
        return beam::kSuccess;
    }
    return setPointElsewhere(px, py, colour);
}
