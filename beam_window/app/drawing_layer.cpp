#include "drawing_layer.h"

#include <QPen>
#include <cmath>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>

namespace {

__attribute__((target("avx"))) void zeroUpper() { _mm256_zeroupper(); }

}  // namespace

void DrawingLayer::clearUpperVectorRegisters() {
    // vzeroupper exists only where AVX does.
    static const bool avx = (__builtin_cpu_init(), __builtin_cpu_supports("avx"));
    if (avx) zeroUpper();
}
#else
void DrawingLayer::clearUpperVectorRegisters() {}
#endif

void DrawingLayer::resize(const QSize& size) {
    if (size == image_.size() && pixels_) return;
    flush();
    QImage resized(size, QImage::Format_ARGB32_Premultiplied);
    if (resized.isNull()) {
        image_ = QImage();
        pixels_ = nullptr;
        updatePlain();
        return;
    }
    resized.fill(Qt::transparent);
    if (!image_.isNull()) {
        QPainter copy(&resized);
        copy.setCompositionMode(QPainter::CompositionMode_Source);
        copy.drawImage(0, 0, image_);
    }
    image_ = std::move(resized);
    pixels_ = reinterpret_cast<QRgb*>(image_.bits());
    stride_ = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    bounds_ = image_.rect();
    updatePlain();
}

void DrawingLayer::beginRegion(const QRegion& region) {
    flush();
    region_ = region & image_.rect();
    bounds_ = region_->boundingRect();
    updatePlain();
    if (image_.isNull()) return;
    QPainter erase(&image_);
    erase.setCompositionMode(QPainter::CompositionMode_Clear);
    for (const QRect& rect : *region_) erase.fillRect(rect, Qt::transparent);
}

void DrawingLayer::endRegion() {
    flush();
    region_.reset();
    bounds_ = image_.rect();
    updatePlain();
}

void DrawingLayer::updatePlain() {
    const bool plain = pixels_ && (!region_ || region_->rectCount() <= 1);
    plain_ = plain ? Limits(bounds_) : Limits();
}

beam::FailureCode DrawingLayer::setPointBeyondPlain(float x, float y, beam::Colour colour) {
    if (!pixels_) return beam::kOutOfMemory;
    // Off the image, or off the region's one rectangle.
    if (!region_ || region_->rectCount() <= 1 || !Limits(bounds_).contains(x, y)) return beam::kSuccess;
    const QPoint p(static_cast<int>(x), static_cast<int>(y));
    if (region_->contains(p)) pixels_[p.y() * stride_ + p.x()] = toRgb(colour);
    return beam::kSuccess;
}

void DrawingLayer::flush() {
    if (painter_.isActive()) painter_.end();
}

QPainter& DrawingLayer::painter(beam::Colour colour) {
    if (!painter_.isActive()) {
        painter_.begin(&image_);
        // Beginning to paint may have detached the image: take the pixels again.
        pixels_ = reinterpret_cast<QRgb*>(image_.bits());
        if (region_) painter_.setClipRegion(*region_);
        setUpPainter(painter_);
    }
    const QColor pen_colour = QColor::fromRgb(toRgb(colour));
    if (painter_.pen().color() != pen_colour || painter_.pen().width() != 1) painter_.setPen(QPen(pen_colour, 1));
    return painter_;
}

beam::FailureCode DrawingLayer::clear() {
    if (!pixels_) return beam::kOutOfMemory;
    flush();
    image_.fill(Qt::transparent);
    pixels_ = reinterpret_cast<QRgb*>(image_.bits());
    return beam::kSuccess;
}

beam::FailureCode DrawingLayer::drawLine(float x1, float y1, float x2, float y2, beam::Colour colour) {
    if (!pixels_) return beam::kOutOfMemory;
    painter(colour).drawLine(twips::toPixel(x1), twips::toPixel(y1), twips::toPixel(x2), twips::toPixel(y2));
    clearUpperVectorRegisters();
    return beam::kSuccess;
}

void DrawingLayer::setUpPainter(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
}

beam::FailureCode DrawingLayer::drawCircle(float x, float y, float radius, beam::Colour colour) {
    if (!pixels_) return beam::kOutOfMemory;
    const qreal r = radius / twips::kPerPixel;
    if (stampCircle(x, y, r, colour)) return beam::kSuccess;
    const QPointF centre(twips::toPixel(x), twips::toPixel(y));
    painter(colour).drawEllipse(centre, r, r);
    clearUpperVectorRegisters();
    return beam::kSuccess;
}

DrawingLayer::CircleStamp DrawingLayer::drawStamp(qreal radius) {
    // Drawn as the layer's painter draws it, far enough from the scratch image's edges to be whole.
    const int half = static_cast<int>(std::ceil(radius)) + 4;
    QImage scratch(2 * half + 1, 2 * half + 1, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    QPainter painter(&scratch);
    setUpPainter(painter);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawEllipse(QPointF(half, half), radius, radius);
    painter.end();
    clearUpperVectorRegisters();

    CircleStamp stamp;
    stamp.radius = radius;
    // The painter clips lines a pixel or two beyond the image: keep clear of that too.
    stamp.margin = half + 2;
    for (int y = 0; y < scratch.height(); ++y)
        for (int x = 0; x < scratch.width(); ++x)
            if (qAlpha(scratch.pixel(x, y)) != 0) stamp.pixels.emplace_back(x - half, y - half);
    return stamp;
}

bool DrawingLayer::stampCircle(float x, float y, qreal radius, beam::Colour colour) {
    // A region clips the painter (it is set while the window is drawn anew, and only the grid is drawn then).
    if (region_ || !(radius > 0 && radius <= kLargestStampedRadius)) return false;
    if (radius != stamp_.radius) stamp_ = drawStamp(radius);
    const QRect whole = image_.rect().adjusted(stamp_.margin, stamp_.margin, -stamp_.margin, -stamp_.margin);
    const float px = unflooredPixel(x);
    const float py = unflooredPixel(y);
    if (!Limits(whole).contains(px, py)) return false;

    if (stamp_.stride != stride_) {
        stamp_.stride = stride_;
        stamp_.offsets.clear();
        for (const QPoint& p : stamp_.pixels) stamp_.offsets.push_back(p.y() * stride_ + p.x());
    }
    QRgb* const centre = pixels_ + static_cast<qsizetype>(py) * stride_ + static_cast<qsizetype>(px);
    const QRgb rgb = toRgb(colour);
    for (const qsizetype offset : stamp_.offsets) centre[offset] = rgb;
    return true;
}
