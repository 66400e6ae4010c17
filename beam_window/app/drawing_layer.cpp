/*
 * Keeps the handlers' drawing as an ARGB32 premultiplied image that covers only a part of the
 * client area, placed at origin_. Lines and large circles go through a QPainter that is begun
 * lazily and translated by -origin_. Points and small circles store straight into pixels_, which
 * takePixels refreshes after anything that may reallocate or detach the image. Before every draw,
 * keep grows the kept part; drew and erase track drawn_ and changed_; beginRegion and endRegion
 * narrow and restore the clip. flush ends the painter before the image is copied, written directly
 * or shown.
 */
#include "app/drawing_layer.h"

#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/vector_registers.h"

namespace {

// The kept part grows in steps of this many pixels, so that a run of small steps outward (the radial lines of a
// first grid) does not copy it every time.
constexpr int kGrain = 64;

// Rounds down to a multiple of kGrain for negative values too: -1 gives -1 - 63 = -64, and 130
// gives 128.
int floorToGrain(int v) { return v - (v % kGrain + kGrain) % kGrain; }
// Rounds up: 65 gives floorToGrain(128) = 128, and 64 stays 64.
int ceilToGrain(int v) { return floorToGrain(v + kGrain - 1); }

}  // namespace

void DrawingLayer::resize(const QSize& size) {
    // The painter and the point area both refer to the current pixels, so both are let go before
    // the image can be replaced.
    flush();
    closePointArea();
    // A negative size becomes zero, and each side is capped at kLargestPixel.
    size_ = size.expandedTo(QSize(0, 0)).boundedTo(QSize(twips::kLargestPixel, twips::kLargestPixel));
    const QRect client(QPoint(0, 0), size_);
    // The region and the tracked rectangles are cut to the new client area, so no later clip
    // reaches beyond it.
    if (region_) *region_ &= client;
    clip_ = region_ ? region_->boundingRect() : client;
    drawn_ &= client;
    changed_ &= client;
    // While the kept part still lies wholly inside, its pixels stay as they are.
    if (client.contains(keptRect())) return;
    const QRect kept = keptRect() & client;
    // Otherwise only the part still inside is copied, and origin_ moves to its top-left corner; an
    // empty part leaves a null image at (0, 0).
    kept_ = kept.isEmpty() ? QImage() : kept_.copy(kept.translated(-origin_));
    origin_ = kept_.isNull() ? QPoint() : kept.topLeft();
    takePixels();
}

void DrawingLayer::beginRegion(const QRegion& region) {
    flush();
    closePointArea();
    // The region is kept, not just its bounds, so that a region of several rectangles can be
    // tested pixel by pixel.
    region_ = region & QRect(QPoint(0, 0), size_);
    clip_ = region_->boundingRect();
    for (const QRect& rect : *region_) erase(rect);
    // Only the kept part of the bounding rectangle can have had pixels erased, so only that is
    // recorded for the update.
    changed_ |= clip_ & keptRect();
}

void DrawingLayer::endRegion() {
    // The painter's clip region is set only when painting begins, so it must end here or it would
    // keep the old region.
    flush();
    closePointArea();
    region_.reset();
    clip_ = QRect(QPoint(0, 0), size_);
}

void DrawingLayer::flush() {
    if (painter_.isActive()) painter_.end();
}

QRect DrawingLayer::takeChanged() {
    // Points set from now on are to be recorded again.
    closePointArea();
    // The next round starts from an empty rectangle.
    return std::exchange(changed_, QRect());
}

void DrawingLayer::paint(QPainter& painter, const QRect& rect) const {
    const QRect part = rect & keptRect();
    // The source rectangle is the same part in the image's own coordinates.
    if (!part.isEmpty()) painter.drawImage(part.topLeft(), kept_, part.translated(-origin_));
}

QImage DrawingLayer::image() const { return keptWithin(QRect(QPoint(0, 0), size_)); }

QImage DrawingLayer::keptWithin(const QRect& area) const {
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    // A null image means the allocation failed, which keep reports as out of memory.
    if (image.isNull()) return image;
    // memset rather than QImage::fill, which leaves the upper halves of the vector registers in use.
    std::memset(image.bits(), 0, static_cast<std::size_t>(image.sizeInBytes()));
    // area must contain keptRect for the copied rows to stay inside image; for example, kept at
    // (128, 64) in an area at (0, 0) lands from row 64, byte 512.
    const QPoint at = origin_ - area.topLeft();
    for (int y = 0; y < kept_.height(); ++y)
        std::memcpy(image.scanLine(at.y() + y) + at.x() * qsizetype{sizeof(QRgb)}, kept_.constScanLine(y),
                    static_cast<std::size_t>(kept_.width()) * sizeof(QRgb));
    return image;
}

beam::FailureCode DrawingLayer::clear() {
    flush();
    closePointArea();
    // Only what was drawn since the last clear is erased, and it is recorded as changed so that
    // the window repaints it.
    erase(drawn_);
    changed_ |= drawn_;
    drawn_ = QRect();
    return beam::kSuccess;
}

beam::FailureCode DrawingLayer::drawLine(float x1, float y1, float x2, float y2, beam::Colour colour) {
    const QPoint from(twips::toPixel(x1), twips::toPixel(y1));
    const QPoint to(twips::toPixel(x2), twips::toPixel(y2));
    // The painter's one-pixel line keeps within the rectangle of its two end pixels.
    const QRect visible = clipped(std::min<qint64>(from.x(), to.x()), std::min<qint64>(from.y(), to.y()),
                                  std::max<qint64>(from.x(), to.x()), std::max<qint64>(from.y(), to.y()));
    if (visible.isEmpty()) return beam::kSuccess;
    // The kept part is grown before painting, so the painter's target covers the visible part of
    // the line.
    if (!keep(visible)) return beam::kOutOfMemory;
    painter(colour).drawLine(from, to);
    clearUpperVectorRegisters();
    // Only the visible part is recorded as drawn and changed.
    drew(visible);
    return beam::kSuccess;
}

beam::FailureCode DrawingLayer::setPointElsewhere(int x, int y, beam::Colour colour) {
    const QPoint p(x, y);
    if (isClipped(p)) return beam::kSuccess;
    // drawn_ always lies within keptRect, so a pixel there needs no keep. With at most one region
    // rectangle, nothing else clips, so the whole of drawn_ & clip_ is opened for setPoint's fast
    // path and recorded once.
    if (drawn_.contains(p) && (!region_ || region_->rectCount() == 1)) {
        openPointArea();
    } else {
        // Otherwise this single pixel is kept and recorded as drawn.
        const QRect one(p, QSize(1, 1));
        if (!keep(one)) return beam::kOutOfMemory;
        drew(one);
    }
    *pixel(p) = toRgb(colour);
    return beam::kSuccess;
}

void DrawingLayer::openPointArea() {
    const QRect area = drawn_ & clip_;
    // The points about to be set there are recorded once, all together.
    changed_ |= area;
    // Every coordinate inside the client area is non-negative, so the casts keep their values.
    points_.left = static_cast<unsigned>(area.left());
    points_.top = static_cast<unsigned>(area.top());
    points_.width = static_cast<unsigned>(area.width());
    points_.height = static_cast<unsigned>(area.height());
    // Together with stride, first addresses every pixel of the area; the area holds p, so it is
    // never empty here.
    points_.first = pixel(area.topLeft());
    points_.stride = stride_;
}

beam::FailureCode DrawingLayer::drawCircle(float x, float y, float radius, beam::Colour colour) {
    // The sign of the radius is dropped, and the radius is converted to pixels.
    const qreal r = std::fabs(radius) / twips::kPerPixel;
    if (std::isnan(r)) return beam::kSuccess;
    const QPoint centre(twips::toPixel(x), twips::toPixel(y));
    // Radii above kLargestOutline, infinity included, are left to QPainter.
    if (r > kLargestOutline) return drawLargeCircle(centre, r, colour);

    // The outline is cached for the last radius. A new radius rebuilds it, and the stride of 0
    // forces its offsets to be rebuilt.
    if (r != outline_.radius) {
        outline_ = Outline();
        outline_.radius = r;
        outline_.pixels = circleOutline(r);
        for (const QPoint& p : outline_.pixels) outline_.reach = std::max({outline_.reach, p.x(), p.y()});
    }
    const int reach = outline_.reach;
    const QRect visible = clipped(qint64{centre.x()} - reach, qint64{centre.y()} - reach, qint64{centre.x()} + reach,
                                  qint64{centre.y()} + reach);
    if (visible.isEmpty()) return beam::kSuccess;
    if (!keep(visible)) return beam::kOutOfMemory;

    const QRgb rgb = toRgb(colour);
    // With the whole box of 2 * reach + 1 pixels visible (a 7×7 box for reach 3), no outline pixel
    // falls outside clip_.
    const bool whole = visible.width() == 2 * reach + 1 && visible.height() == 2 * reach + 1;
    if (whole && (!region_ || region_->rectCount() == 1)) {
        // Nothing to clip: the outline's pixels are copied as offsets from the centre.
        if (outline_.stride != stride_) {
            outline_.stride = stride_;
            outline_.offsets.clear();
            // For example, (2, -1) with a stride of 512 gives -512 + 2 = -510.
            for (const QPoint& p : outline_.pixels) outline_.offsets.push_back(p.y() * stride_ + p.x());
        }
        QRgb* const at = pixel(centre);
        for (const qsizetype offset : outline_.offsets) at[offset] = rgb;
    } else {
        for (const QPoint& p : outline_.pixels)
            if (!isClipped(centre + p)) *pixel(centre + p) = rgb;
    }
    drew(visible);
    return beam::kSuccess;
}

beam::FailureCode DrawingLayer::drawLargeCircle(QPoint centre, qreal radius, beam::Colour colour) {
    // Around the centre of the pixel, not its corner, as the outlines are.
    const qint64 reach = static_cast<qint64>(std::min<qreal>(std::ceil(radius), 4.0 * twips::kLargestPixel)) + 2;
    const QRect visible = clipped(centre.x() - reach, centre.y() - reach, centre.x() + reach, centre.y() + reach);
    if (visible.isEmpty()) return beam::kSuccess;
    if (!keep(visible)) return beam::kOutOfMemory;
    painter(colour).drawEllipse(QPointF(centre) + QPointF(0.5, 0.5), radius, radius);
    clearUpperVectorRegisters();
    drew(visible);
    return beam::kSuccess;
}

std::vector<QPoint> DrawingLayer::circleOutline(qreal radius) {
    std::vector<QPoint> outline;
    const qreal squared = radius * radius;
    // The loop stops once along falls below across, past the diagonal. For radius 2, across 0
    // gives along 2, across 1 gives round(1.73) = 2, and across 2 gives 0 < 2, which stops the
    // loop, leaving 12 unique pixels.
    for (int across = 0; qreal(across) * across <= squared; ++across) {
        const int along = static_cast<int>(std::floor(std::sqrt(squared - qreal(across) * across) + 0.5));
        if (along < across) break;
        // Each point and its mirror across the diagonal are placed in all four quadrants; a zero
        // coordinate produces duplicates.
        for (const QPoint p : {QPoint(across, along), QPoint(along, across)})
            for (const int sx : {-1, 1})
                for (const int sy : {-1, 1}) outline.emplace_back(sx * p.x(), sy * p.y());
    }
    // Sorting row by row, top row first, brings the duplicates together for std::unique.
    std::sort(outline.begin(), outline.end(),
              [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    return outline;
}

QRect DrawingLayer::clipped(qint64 left, qint64 top, qint64 right, qint64 bottom) const {
    // An empty clip, such as an empty region or client area, clips every box.
    if (clip_.isEmpty()) return {};
    left = std::max<qint64>(left, clip_.left());
    top = std::max<qint64>(top, clip_.top());
    right = std::min<qint64>(right, clip_.right());
    bottom = std::min<qint64>(bottom, clip_.bottom());
    // A box wholly outside the clip gives an empty rectangle; after clamping, the corners fit in
    // int.
    if (left > right || top > bottom) return {};
    return QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
                 QPoint(static_cast<int>(right), static_cast<int>(bottom)));
}

bool DrawingLayer::isClipped(QPoint pixel) const {
    // A region of one rectangle equals its bounds, so only a region of several rectangles is asked
    // pixel by pixel.
    return !clip_.contains(pixel) || (region_ && region_->rectCount() > 1 && !region_->contains(pixel));
}

bool DrawingLayer::keep(const QRect& rect) {
    // An empty rectangle needs no pixels, and one already covered needs no growth.
    if (rect.isEmpty() || keptRect().contains(rect)) return true;
    const QRect wanted = keptRect().isEmpty() ? rect : keptRect().united(rect);
    // The rectangle is grown outward to multiples of kGrain and then cut to the client area; for
    // example, x from 130 to 200 becomes 128 to 255.
    const QRect grown = QRect(QPoint(floorToGrain(wanted.left()), floorToGrain(wanted.top())),
                              QPoint(ceilToGrain(wanted.right() + 1) - 1, ceilToGrain(wanted.bottom() + 1) - 1)) &
                        QRect(QPoint(0, 0), size_);
    // The painter works on kept_, which is about to be replaced, so it is ended first.
    flush();
    QImage larger = keptWithin(grown);
    // On failure the kept part stays as it was.
    if (larger.isNull()) return false;
    kept_ = std::move(larger);
    origin_ = grown.topLeft();
    takePixels();
    return true;
}

void DrawingLayer::drew(const QRect& rect) {
    drawn_ |= rect;
    changed_ |= rect;
}

void DrawingLayer::erase(const QRect& rect) {
    const QRect part = rect & keptRect();
    if (part.isEmpty()) return;
    // Painting is ended before the pixels are written directly.
    flush();
    for (int y = part.top(); y <= part.bottom(); ++y)
        std::memset(pixel(QPoint(part.left(), y)), 0, static_cast<std::size_t>(part.width()) * sizeof(QRgb));
}

void DrawingLayer::takePixels() {
    // bits() detaches the image if anything shares it, so that the pixels written are the layer's own.
    pixels_ = kept_.isNull() ? nullptr : reinterpret_cast<QRgb*>(kept_.bits());
    // The bytes per line are converted to pixels; an ARGB32 row is a whole number of 4-byte
    // pixels.
    stride_ = kept_.isNull() ? 0 : kept_.bytesPerLine() / qsizetype{sizeof(QRgb)};
    // The point area and the outline offsets refer to the old pixels or stride, so both are
    // dropped.
    closePointArea();
    outline_.stride = 0;
}

QPainter& DrawingLayer::painter(beam::Colour colour) {
    if (!painter_.isActive()) {
        painter_.begin(&kept_);
        // Beginning to paint detaches the image if it is shared: take the pixels again.
        takePixels();
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setBrush(Qt::NoBrush);
        // Callers give client-area pixels, and translating by -origin_ places them in the kept
        // image.
        painter_.translate(-origin_);
        if (region_) painter_.setClipRegion(*region_);
    }
    const QColor pen_colour = QColor::fromRgb(toRgb(colour));
    // The pen is replaced only when its colour or width differs.
    if (painter_.pen().color() != pen_colour || painter_.pen().width() != 1) painter_.setPen(QPen(pen_colour, 1));
    return painter_;
}
