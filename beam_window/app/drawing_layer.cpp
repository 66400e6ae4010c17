#include "drawing_layer.h"

#include <QPen>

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
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setBrush(Qt::NoBrush);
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

beam::FailureCode DrawingLayer::drawCircle(float x, float y, float radius, beam::Colour colour) {
    if (!pixels_) return beam::kOutOfMemory;
    const QPointF centre(twips::toPixel(x), twips::toPixel(y));
    const qreal r = radius / twips::kPerPixel;
    painter(colour).drawEllipse(centre, r, r);
    clearUpperVectorRegisters();
    return beam::kSuccess;
}
