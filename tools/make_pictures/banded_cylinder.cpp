#include <algorithm>
#include <cmath>

#include "canvas.h"
#include "split_mix.h"
#include "subjects.h"

namespace beam::make_pictures {

namespace {

constexpr Colour kPaper{250, 249, 246};
constexpr Colour kOrangeBrown{184, 96, 42};
constexpr Colour kOchre{206, 156, 64};
constexpr Colour kCable{52, 44, 40};

// The cylinder's axis, from its lower-left end to its upper-right end, and its radius.
constexpr Point kFrom{16, 74};
constexpr Point kTo{178, 21};
constexpr double kRadius = 6.0;
constexpr double kBandLength = 11.0;

struct AxisPlace {
    double along;   // pixels from kFrom along the axis
    double across;  // pixels from the axis, negative on the upper side
};

AxisPlace Place(Point p) {
    const double dx = kTo.x - kFrom.x;
    const double dy = kTo.y - kFrom.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    const double px = p.x - kFrom.x;
    const double py = p.y - kFrom.y;
    return {(px * dx + py * dy) / length, (px * dy - py * dx) / length};
}

double AxisLength() { return Place(kTo).along; }

// Inside the body, or inside the flat ellipse of either end face as it is seen from the side.
bool OnCylinder(Point p) {
    const AxisPlace a = Place(p);
    if (std::abs(a.across) > kRadius) return false;
    const double cap = 0.35 * kRadius;
    const double beyond = a.along < 0 ? -a.along : a.along - AxisLength();
    if (beyond <= 0) return true;
    const double u = beyond / cap;
    const double v = a.across / kRadius;
    return u * u + v * v <= 1;
}

Colour CylinderColour(Point p) {
    const AxisPlace a = Place(p);
    const int band = static_cast<int>(std::floor(a.along / kBandLength));
    const Colour base = band % 2 == 0 ? kOrangeBrown : kOchre;
    // Lit from above: bright just above the axis, dark along the lower side.
    const double k = a.across / kRadius;
    const double light = 0.5 + 0.55 * (1 - (k + 0.35) * (k + 0.35));
    const double gloss = std::max(0.0, 1 - std::abs(k + 0.45) * 5) * 40;
    return {base.r * light + gloss, base.g * light + gloss, base.b * light + gloss};
}

}  // namespace

pictures::RgbImage BandedCylinder() {
    constexpr int kWidth = 201;
    constexpr int kHeight = 87;
    Canvas canvas(kWidth, kHeight, kPaper);
    SplitMix random(0x5EED0002);

    // The cut-off corner of a yellow patch at the top left.
    canvas.FillEllipse({-4, -6}, 30, 20, Colour{236, 206, 62});
    // The edge of a grey object at the left, a little ragged as the scanner saw it.
    std::vector<Point> edge = {{0, 30}};
    for (int y = 30; y <= kHeight; y += 3) edge.push_back({5.5 + 1.2 * random.Uniform(), double(y)});
    edge.push_back({0, kHeight});
    canvas.FillPolygon(edge, Colour{142, 140, 137});
    std::vector<Point> edge_line(edge.begin() + 1, edge.end() - 1);
    canvas.StrokePolyline(edge_line, 1.0, Colour{96, 94, 92});

    // The cable loop leaves the upper-right end, swings round and comes back to it.
    canvas.StrokeEllipse({187, 13}, 8, 9.5, 1.3, kCable);
    canvas.StrokeLine({179, 20}, {182, 20.5}, 1.3, kCable);
    canvas.Fill(0, 0, kWidth, kHeight, OnCylinder, CylinderColour);
    const Point end = {kTo.x + 0.2 * kRadius, kTo.y + 0.1 * kRadius};
    canvas.StrokeLine(end, {183, 21}, 1.2, kCable);

    // The scan: grain in every channel on its own, so that the picture holds many colours.
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            Colour& c = canvas.at(x, y);
            const double common = 3.0 * random.Gauss();
            c.r += common + 2.5 * random.Gauss();
            c.g += common + 2.5 * random.Gauss();
            c.b += common + 2.5 * random.Gauss();
        }
    }
    return canvas.ToRgb();
}

}  // namespace beam::make_pictures
