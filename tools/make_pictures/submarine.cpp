#include <cmath>

#include "canvas.h"
#include "subjects.h"

namespace beam::make_pictures {

namespace {

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kInk{70, 70, 70};
constexpr Colour kShade{205, 205, 205};
constexpr Colour kLightShade{228, 228, 228};

// The hull's outline: a long body, blunt and round at the bow (right), drawn out to a point at the stern.
std::vector<Point> Hull(double top, double bottom) {
    const double middle = (top + bottom) / 2;
    const double half = (bottom - top) / 2;
    std::vector<Point> upper;
    std::vector<Point> lower;
    for (int i = 0; i <= 60; ++i) {
        const double x = 6 + i;
        double h;
        if (x >= 54) {
            const double u = (x - 54) / 12;
            h = half * std::sqrt(std::max(0.0, 1 - u * u * u * u));
        } else if (x <= 22) {
            const double u = (22 - x) / 16;
            h = half * (1 - 0.8 * u * u);
        } else {
            h = half;
        }
        upper.push_back({x, middle - h});
        lower.push_back({x, middle + h});
    }
    std::vector<Point> outline(upper.begin(), upper.end());
    outline.insert(outline.end(), lower.rbegin(), lower.rend());
    return outline;
}

}  // namespace

pictures::RgbImage Submarine() {
    Canvas canvas(68, 35, kWhite);
    // A faint sea line behind the boat.
    for (double y : {29.5, 32.5}) canvas.StrokeLine({1, y}, {67, y}, 1.0, kLightShade);

    const std::vector<Point> hull = Hull(17, 27);
    canvas.FillPolygon(hull, kShade);
    // The lower half lies in shadow.
    const std::vector<Point> lower_hull = Hull(22, 27);
    canvas.FillPolygon(lower_hull, Colour{175, 175, 175});
    std::vector<Point> closed = hull;
    closed.push_back(hull.front());
    canvas.StrokePolyline(closed, 1.1, kInk);

    // Conning tower, with its periscope and a short mast.
    const Point tower[] = {{36, 17.5}, {37.5, 10}, {47, 10}, {49.5, 17.5}};
    canvas.FillPolygon(tower, kShade);
    const Point tower_line[] = {{36, 17.5}, {37.5, 10}, {47, 10}, {49.5, 17.5}};
    canvas.StrokePolyline(tower_line, 1.1, kInk);
    // On the window the top four rows lie under Image5, so the periscope stays below them.
    canvas.StrokeLine({41, 10}, {41, 5}, 1.0, kInk);
    canvas.StrokeLine({41, 5.2}, {44, 5.2}, 1.2, kInk);
    canvas.StrokeLine({45, 10}, {45, 7}, 0.8, Colour{110, 110, 110});

    // Rudder and propeller at the stern, a deck line along the top and a row of portholes.
    const Point rudder[] = {{10, 19.5}, {4, 17}, {4, 26}, {10, 24.5}};
    canvas.FillPolygon(rudder, kShade);
    canvas.StrokePolyline(rudder, 1.0, kInk);
    canvas.StrokeLine({2, 21.5}, {4.5, 21.5}, 1.4, kInk);
    canvas.StrokeLine({22, 19.5}, {57, 19.5}, 0.7, Colour{125, 125, 125});
    for (int i = 0; i < 5; ++i) canvas.FillEllipse({26 + 6.5 * i, 23}, 0.9, 0.9, kInk);
    return canvas.ToRgb();
}

}  // namespace beam::make_pictures
