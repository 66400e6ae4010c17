#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <string>

// Reading the polar diagram off a grab of Form1's client area. Places are client-area pixels.
namespace e2e {

inline constexpr QPoint kCentre{400, 533};

// The diagram's upper half, where the pattern lies, up to two rows short of the horizontal axis (the chain
// ends on it); and its lower half, two rows below the axis down to the bottom.
inline constexpr QRect kUpperHalf{QPoint(200, 330), QPoint(600, 530)};
inline constexpr QRect kLowerHalf{QPoint(200, 536), QPoint(600, 735)};

// What the grab shows of the diagram. The grid is probed in the lower half, which no picture overlaps.
struct DiagramView {
    bool radialLine = false;      // black on the radial line of bearing 150°
    bool circle = false;          // black on the grid circle of radius 100
    bool background = false;      // the background in a cell between these lines
    bool verticalAxis = false;    // red on the vertical axis
    bool horizontalAxis = false;  // red on the horizontal axis
    int patternPixels = 0;        // red pixels in the upper half, off the vertical axis
    int strayPixels = 0;          // red pixels in the lower half, off both axes

    bool showsGrid() const { return radialLine && circle && background && verticalAxis && horizontalAxis; }
    std::string describe() const;
};

DiagramView readDiagram(const QImage& clientArea);

// The red pixels in rect, leaving out the vertical axis and the column on either side of it.
int patternPixelsIn(const QImage& clientArea, const QRect& rect);

// The rows of rect in which the vertical axis shows red.
int axisRowsIn(const QImage& clientArea, const QRect& rect);

// The pixels in rect of exactly this colour.
int pixelsOf(const QImage& clientArea, const QRect& rect, QRgb colour);

}  // namespace e2e
