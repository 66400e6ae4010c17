/*
 * Reads the polar diagram off a grab by testing pixels at fixed client-area places worked out from
 * kCentre. readDiagram probes five single spots, each with a 3 x 3 tolerance, and counts red
 * pixels in both halves. count is the one loop behind every count, clipped to the image, and
 * onDiagram turns a bearing and a radius into a pixel.
 */
#include "diagram_view.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <sstream>

namespace e2e {

namespace {

using PixelTest = std::function<bool(QRgb)>;

// Loose enough for any rendering of pure red and black, tight enough to tell them from the pictures' colours.
bool isRed(QRgb pixel) { return qRed(pixel) >= 200 && qGreen(pixel) <= 80 && qBlue(pixel) <= 80; }
bool isBlack(QRgb pixel) { return qRed(pixel) <= 80 && qGreen(pixel) <= 80 && qBlue(pixel) <= 80; }
bool isLight(QRgb pixel) { return qRed(pixel) >= 160 && qGreen(pixel) >= 160 && qBlue(pixel) >= 160; }

// A point of the diagram at a bearing (degrees clockwise from straight up) and a distance from the centre.
QPoint onDiagram(double bearing, double radius) {
    // Screen y grows downwards, hence the minus: onDiagram(90, 100) gives kCentre + (100, 0) =
    // (500, 533), and onDiagram(180, 100) gives (400, 633).
    const double angle = bearing * std::numbers::pi / 180.0;
    return kCentre + QPoint(static_cast<int>(std::lround(radius * std::sin(angle))),
                            static_cast<int>(std::lround(-radius * std::cos(angle))));
}

// The 3 x 3 pixels around point: a line may fall one pixel either way of where it is worked out to be.
bool anyAround(const QImage& image, QPoint point, const PixelTest& test) {
    // Points off the image are skipped, so a probe wholly outside it finds nothing.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(point + QPoint(dx, dy)) && test(image.pixel(point + QPoint(dx, dy)))) return true;
    return false;
}

bool allAround(const QImage& image, QPoint point, const PixelTest& test) {
    // Holds when no pixel fails; since off-image pixels are skipped, a probe wholly outside the
    // image holds.
    return !anyAround(image, point, [&test](QRgb pixel) { return !test(pixel); });
}

int count(const QImage& image, const QRect& rect, const std::function<bool(QPoint)>& counted) {
    int n = 0;
    // Clipping keeps pixel() inside the image, and a rect wholly outside counts 0.
    const QRect inside = rect & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) n += counted(QPoint(x, y)) ? 1 : 0;
    return n;
}

// An axis may be three columns wide: its own and one on either side.
bool nearVerticalAxis(QPoint point) { return std::abs(point.x() - kCentre.x()) <= 1; }
bool nearHorizontalAxis(QPoint point) { return std::abs(point.y() - kCentre.y()) <= 1; }

}  // namespace

std::string DiagramView::describe() const {
    std::ostringstream text;
    text << std::boolalpha << "radial line " << radialLine << ", circle " << circle << ", background " << background
         << ", vertical axis " << verticalAxis << ", horizontal axis " << horizontalAxis << ", pattern pixels "
         << patternPixels << ", red pixels in the lower half " << strayPixels;
    return text.str();
}

DiagramView readDiagram(const QImage& clientArea) {
    DiagramView view;
    // Every bearing here lies between 90 and 270, so the probes fall below the centre. Bearing 150
    // at radius 170 is (485, 680), and the background probe at bearing 155 is (472, 687), about 13
    // pixels off that line.
    view.radialLine = anyAround(clientArea, onDiagram(150, 170), isBlack);
    view.circle = anyAround(clientArea, onDiagram(225, 100), isBlack);
    view.background = allAround(clientArea, onDiagram(155, 170), isLight);
    // The vertical axis is probed at (400, 653), below the centre, and the horizontal axis at
    // (250, 533), left of it.
    view.verticalAxis = anyAround(clientArea, kCentre + QPoint(0, 120), isRed);
    view.horizontalAxis = anyAround(clientArea, kCentre + QPoint(-150, 0), isRed);
    view.patternPixels = patternPixelsIn(clientArea, kUpperHalf);
    // Both axes' three-pixel bands are left out, so only red that does not belong to an axis
    // counts.
    view.strayPixels = count(clientArea, kLowerHalf, [&](QPoint point) {
        return !nearVerticalAxis(point) && !nearHorizontalAxis(point) && isRed(clientArea.pixel(point));
    });
    return view;
}

int patternPixelsIn(const QImage& clientArea, const QRect& rect) {
    return count(clientArea, rect,
                 [&](QPoint point) { return !nearVerticalAxis(point) && isRed(clientArea.pixel(point)); });
}

int axisRowsIn(const QImage& clientArea, const QRect& rect) {
    // A one-column rect at the centre gives one count per row; a row counts when its pixel or
    // either neighbour is red.
    return count(clientArea, QRect(kCentre.x(), rect.top(), 1, rect.height()), [&](QPoint point) {
        return isRed(clientArea.pixel(point - QPoint(1, 0))) || isRed(clientArea.pixel(point)) ||
               isRed(clientArea.pixel(point + QPoint(1, 0)));
    });
}

int pixelsOf(const QImage& clientArea, const QRect& rect, QRgb colour) {
    // Exact equality, so blended edge pixels of another shade are not counted.
    return count(clientArea, rect, [&](QPoint point) { return clientArea.pixel(point) == colour; });
}

}  // namespace e2e
