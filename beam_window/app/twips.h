#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

// The window's positions are twips, 15 to a device-independent pixel at 96 dots per inch.
namespace twips {

constexpr int kPerPixel = 15;

// A position in twips to the pixel that holds it, to the nearest pixel.
inline int toPixel(float t) { return static_cast<int>(std::floor(t / static_cast<float>(kPerPixel) + 0.5f)); }

// A rectangle, as the layout gives it: left, top, width and height, in twips.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr QRect toPixels() const {
        return {left / kPerPixel, top / kPerPixel, (width + kPerPixel / 2) / kPerPixel,
                (height + kPerPixel / 2) / kPerPixel};
    }
};

struct Point {
    int x = 0;
    int y = 0;

    constexpr QPoint toPixels() const { return {x / kPerPixel, y / kPerPixel}; }
};

}  // namespace twips
