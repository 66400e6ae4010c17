/*
 * A drawing surface with colours kept as doubles, so channels may stray outside 0 to 255 until
 * ToRgb clamps and rounds them to bytes. Every shape reduces to an inside test handed to Fill.
 * Fill clips the shape's box to the canvas, samples each pixel on a 4 by 4 grid, and blends the
 * mean inside colour in proportion to coverage times opacity. Shapes drawn later lie over earlier
 * ones.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace beam::make_pictures {

namespace {

// Each pixel gets 16 samples, so coverage comes in steps of 1/16.
constexpr int kSamples = 4;

double Clamp(double value, double low, double high) { return std::min(std::max(value, low), high); }

// Nonzero winding: a point is inside when the polygon winds around it.
bool InsidePolygon(std::span<const Point> corners, Point p) {
    int winding = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point a = corners[i];
        // The last corner pairs with the first, which closes the polygon.
        const Point b = corners[(i + 1) % corners.size()];
        const double side = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
        // An edge rising across p's row with p on its positive side counts +1, and a falling edge
        // with p on its negative side counts −1. The half-open test a.y <= p.y < b.y counts a
        // corner shared by two edges only once.
        if (a.y <= p.y && b.y > p.y && side > 0) ++winding;
        if (a.y > p.y && b.y <= p.y && side < 0) --winding;
    }
    return winding != 0;
}

double SegmentDistance(Point from, Point to, Point p) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length2 = dx * dx + dy * dy;
    // A zero-length segment gives t = 0, which is the distance to its single point.
    double t = length2 > 0 ? ((p.x - from.x) * dx + (p.y - from.y) * dy) / length2 : 0;
    // Clamping keeps the nearest point on the segment itself. For example, from (0,0) to (10,0)
    // and p = (15,3), t = 1.5 becomes 1, and the distance is sqrt(25 + 9) ≈ 5.83.
    t = Clamp(t, 0, 1);
    const double ex = from.x + t * dx - p.x;
    const double ey = from.y + t * dy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

struct Box {
    double left, top, right, bottom;
};

// Reads points[0], so points must not be empty; both callers return early on empty input.
Box Bounds(std::span<const Point> points, double margin) {
    Box box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point& p : points) {
        box.left = std::min(box.left, p.x);
        box.right = std::max(box.right, p.x);
        box.top = std::min(box.top, p.y);
        box.bottom = std::max(box.bottom, p.y);
    }
    return {box.left - margin, box.top - margin, box.right + margin, box.bottom + margin};
}

}  // namespace

// The canvas holds width times height entries, each starting as ground.
Canvas::Canvas(int width, int height, Colour ground)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, ground) {}

void Canvas::Fill(double left, double top, double right, double bottom, const std::function<bool(Point)>& inside,
                  const std::function<Colour(Point)>& colour_at, double opacity) {
    // Floor and ceil take in the pixels that the box only partly covers, and clipping keeps them
    // on the canvas. An ellipse from x = -34 to 26 scans pixels 0 to 25.
    const int x0 = std::max(0, static_cast<int>(std::floor(left)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(right)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(bottom)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            int hits = 0;
            Colour sum;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at 1/8, 3/8, 5/8 and 7/8 across the pixel, which keeps them off
                    // pixel edges.
                    const Point p{x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples};
                    if (!inside(p)) continue;
                    const Colour c = colour_at(p);
                    sum.r += c.r;
                    sum.g += c.g;
                    sum.b += c.b;
                    ++hits;
                }
            }
            if (hits == 0) continue;
            // The mean colour of the samples inside, laid on in proportion to their share of the pixel.
            const double a = opacity * hits / (kSamples * kSamples);
            Colour& pixel = at(x, y);
            pixel.r += (sum.r / hits - pixel.r) * a;
            pixel.g += (sum.g / hits - pixel.g) * a;
            pixel.b += (sum.b / hits - pixel.b) * a;
        }
    }
}

void Canvas::Fill(double left, double top, double right, double bottom, const std::function<bool(Point)>& inside,
                  Colour colour, double opacity) {
    const auto everywhere = [colour](Point) { return colour; };
    Fill(left, top, right, bottom, inside, everywhere, opacity);
}

void Canvas::FillPolygon(std::span<const Point> corners, Colour colour, double opacity) {
    if (corners.empty()) return;
    const Box box = Bounds(corners, 0);
    // Capturing corners by reference is sound because Fill runs and returns inside this call.
    const auto inside = [&](Point p) { return InsidePolygon(corners, p); };
    Fill(box.left, box.top, box.right, box.bottom, inside, colour, opacity);
}

void Canvas::FillEllipse(Point centre, double rx, double ry, Colour colour, double opacity) {
    Fill(
        centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry,
        [&](Point p) {
            const double u = (p.x - centre.x) / rx;
            const double v = (p.y - centre.y) / ry;
            return u * u + v * v <= 1.0;
        },
        colour, opacity);
}

void Canvas::StrokeEllipse(Point centre, double rx, double ry, double width, Colour colour, double opacity) {
    const double r = width / 2;
    // The distance to the outline, taken as the radial error scaled by the local radius.
    Fill(
        centre.x - rx - r, centre.y - ry - r, centre.x + rx + r, centre.y + ry + r,
        [&](Point p) {
            const double dx = p.x - centre.x;
            const double dy = p.y - centre.y;
            const double u = dx / rx;
            const double v = dy / ry;
            const double q = std::sqrt(u * u + v * v);
            // Treating the centre as outside avoids dividing by zero; q = 0 can only occur at the
            // centre.
            if (q == 0) return false;
            const double radius = std::sqrt(dx * dx + dy * dy) / q;
            // dividing the distance by q gives the outline's distance along the same ray. For a
            // circle of radius 8, a point at distance 9 gives q = 9/8 and radius 8, so it is 1
            // pixel off the outline.
            return std::abs(q - 1) * radius <= r;
        },
        colour, opacity);
}

void Canvas::StrokeLine(Point from, Point to, double width, Colour colour, double opacity) {
    const Point points[] = {from, to};
    StrokePolyline(points, width, colour, opacity);
}

void Canvas::StrokePolyline(std::span<const Point> points, double width, Colour colour, double opacity) {
    if (points.empty()) return;
    // One pass over the whole line, so that its joints are not painted twice.
    const double r = width / 2;
    const Box box = Bounds(points, r);
    Fill(
        box.left, box.top, box.right, box.bottom,
        [&](Point p) {
            for (std::size_t i = 0; i < points.size(); ++i) {
                // The last point is paired with itself, which makes a zero-length segment, so a
                // single point draws a round dot of radius r.
                if (SegmentDistance(points[i], points[std::min(i + 1, points.size() - 1)], p) <= r) return true;
            }
            return false;
        },
        colour, opacity);
}

pictures::RgbImage Canvas::ToRgb() const {
    pictures::RgbImage image;
    image.width = width_;
    image.height = height_;
    image.pixels.reserve(pixels_.size() * 3);
    for (const Colour& c : pixels_) {
        for (double channel : {c.r, c.g, c.b}) {
            // Clamp, then round half away from zero: 255.6 gives 255, −3 gives 0, and 127.5 gives
            // 128.
            image.pixels.push_back(static_cast<std::uint8_t>(std::lround(Clamp(channel, 0, 255))));
        }
    }
    return image;
}

}  // namespace beam::make_pictures
