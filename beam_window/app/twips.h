#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <climits>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The window's positions are twips, 15 to a device-independent pixel at 96 dots per inch.
namespace twips {

constexpr int kPerPixel = 15;

// The widest and highest client area in pixels for which toPixel is exact, a million pixels a side; the drawing
// layer clips at it. An X11 window is at most 32,767 pixels a side.
constexpr int kLargestPixel = 1 << 20;

// The pixel that holds a position, for everything drawn: the nearest one, a position halfway between two
// pixels going to the right or down, exactly as floor(t / 15 + 0.5) takes it in single precision.
//
// It costs one product, one sum and one rounding conversion. The factor is a hair more than 1/15 and the term
// added 2^-21 times it: together just enough that a position halfway between two pixels rounds up, as the floor
// of the sum does, and too little to carry any other float over a pixel's edge. A test compares the two over
// every float. For a pixel beyond [0, kLargestPixel), or a position that is no number, the result lies beyond
// that range too (INT_MIN where the product leaves the range of int).
inline int toPixel(float t) {
    constexpr double kScale = 0x1.1111111155555p-4;   // (1 + 2^-34) / 15
    constexpr double kNudge = 0x1.1111111155555p-25;  // 2^-21 kScale
    const double pixel = static_cast<double>(t) * kScale + kNudge;
#if defined(__SSE2__)
    // Rounds to nearest as the processor is set to round, and gives INT_MIN for anything out of range.
    return _mm_cvtsd_si32(_mm_set_sd(pixel));
#else
    return std::fabs(pixel) < 2147483647.0 ? static_cast<int>(std::nearbyint(pixel)) : INT_MIN;
#endif
}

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
