#pragma once

#include <functional>
#include <span>
#include <vector>

#include "pictures/rgb_image.h"

namespace beam::make_pictures {

// A colour with channels from 0 to 255, kept in double precision while a picture is being drawn.
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
};

struct Point {
    double x = 0;
    double y = 0;
};

// A picture being drawn: shapes are painted over what is there in proportion to how much of each pixel
// they cover (four by four samples a pixel), which gives smooth edges. Pixel (x, y) spans x to x + 1.
class Canvas {
public:
    Canvas(int width, int height, Colour ground);

    int width() const { return width_; }
    int height() const { return height_; }
    Colour& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Colour& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

    // The general case: paints the part of the box [left, right) x [top, bottom) for which inside is true,
    // each sample in the colour that colour_at gives it.
    void Fill(double left, double top, double right, double bottom, const std::function<bool(Point)>& inside,
              const std::function<Colour(Point)>& colour_at, double opacity = 1.0);
    void Fill(double left, double top, double right, double bottom, const std::function<bool(Point)>& inside,
              Colour colour, double opacity = 1.0);
    void FillPolygon(std::span<const Point> corners, Colour colour, double opacity = 1.0);
    void FillEllipse(Point centre, double rx, double ry, Colour colour, double opacity = 1.0);
    // The outline of an ellipse, width wide across it (near enough for thin lines).
    void StrokeEllipse(Point centre, double rx, double ry, double width, Colour colour, double opacity = 1.0);
    // A line with round ends.
    void StrokeLine(Point from, Point to, double width, Colour colour, double opacity = 1.0);
    void StrokePolyline(std::span<const Point> points, double width, Colour colour, double opacity = 1.0);

    // Rounded and clamped to whole channel values, top row first.
    pictures::RgbImage ToRgb() const;

private:
    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

}  // namespace beam::make_pictures
