/*
 * Turns an accepted metafile into a transparent image of the frame's pixel size and paints its one
 * stretched bitmap into it. The bitmap's destination is mapped from the window's logical units to
 * pixels and its corners are rounded. The source part is cut from the decoded bitmap and mirrored
 * where the mapping swaps the corners. It is then scaled either up front or by the painter.
 */
#include "pictures/metafile_player.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace beam::pictures {

namespace {

QImage ToQImage(const RgbImage& image) {
    QImage result(image.width, image.height, QImage::Format_RGB888);
    // Rows are copied one at a time because RgbImage rows are unpadded, while a QImage scan line
    // is padded to a multiple of four bytes.
    const auto row_bytes = static_cast<std::size_t>(image.width) * 3;
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(result.scanLine(y), image.pixels.data() + static_cast<std::size_t>(y) * row_bytes, row_bytes);
    }
    return result;
}

// Scaling the whole bitmap first gives the best (area-averaged) result, but would allocate without bound
// for a destination far larger than the element; past twice the element's area the painter scales instead.
constexpr std::int64_t kMaxScaledElementAreas = 2;

}  // namespace

QImage playMetafile(const Metafile& metafile) {
    const PixelSize size = FramePixels(metafile.placeable);
    QImage element(size.width, size.height, QImage::Format_ARGB32_Premultiplied);
    element.fill(Qt::transparent);

    const LogicalRect& window = metafile.window;
    const LogicalRect& destination = metafile.bitmap.destination;
    // Example: with window x 0, window width 1000 and an element 64 pixels wide, logical 500 maps
    // to 500 * 64 / 1000 = 32. A negative window extent maps larger logical values further left or
    // up. ReadRecords refuses a zero extent before this division.
    const auto map_x = [&](double x) { return (x - window.x) * size.width / window.width; };
    const auto map_y = [&](double y) { return (y - window.y) * size.height / window.height; };
    const double x0 = map_x(destination.x);
    const double x1 = map_x(static_cast<double>(destination.x) + destination.width);
    const double y0 = map_y(destination.y);
    const double y1 = map_y(static_cast<double>(destination.y) + destination.height);
    const auto left = static_cast<int>(std::lround(std::min(x0, x1)));
    const auto right = static_cast<int>(std::lround(std::max(x0, x1)));
    const auto top = static_cast<int>(std::lround(std::min(y0, y1)));
    const auto bottom = static_cast<int>(std::lround(std::max(y0, y1)));
    const QRect target(left, top, right - left, bottom - top);
    // When the rounded target has no area or lies wholly outside the element, the element is
    // returned fully transparent.
    if (target.isEmpty() || !target.intersects(element.rect())) return element;

    const LogicalRect& source = metafile.bitmap.source;
    // A destination whose corners the window mapping swaps shows the bitmap mirrored.
    const QImage bitmap = ToQImage(metafile.bitmap.image)
                              .copy(source.x, source.y, source.width, source.height)
                              .mirrored(x1 < x0, y1 < y0)
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);

    QPainter painter(&element);
    const std::int64_t element_area = std::int64_t{size.width} * size.height;
    // Example: a 64 x 64 element has an area of 4096, so a target of up to 8192 pixels is scaled
    // smoothly beforehand. A larger target is stretched by the painter without a scaled
    // intermediate copy.
    if (std::int64_t{target.width()} * target.height() <= kMaxScaledElementAreas * element_area) {
        painter.drawImage(target.topLeft(),
                          bitmap.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(target), bitmap);
    }
    return element;
}

}  // namespace beam::pictures
