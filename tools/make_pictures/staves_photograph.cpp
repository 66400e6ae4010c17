#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas.h"
#include "split_mix.h"
#include "subjects.h"

namespace beam::make_pictures {

namespace {

constexpr int kWidth = 550;
constexpr int kHeight = 531;
constexpr int kMargin = 9;

// Smooth random variation: random values on a coarse grid, blended between the grid points.
class Blotches {
public:
    Blotches(SplitMix& random, int columns, int rows) : columns_(columns), rows_(rows) {
        for (int i = 0; i < (columns + 1) * (rows + 1); ++i) values_.push_back(random.Uniform());
    }
    // u and v from 0 to 1 across the picture.
    double At(double u, double v) const {
        const double x = std::clamp(u, 0.0, 1.0) * columns_;
        const double y = std::clamp(v, 0.0, 1.0) * rows_;
        const int i = std::min(static_cast<int>(x), columns_ - 1);
        const int j = std::min(static_cast<int>(y), rows_ - 1);
        const double fx = Smooth(x - i);
        const double fy = Smooth(y - j);
        const double top = Value(i, j) + (Value(i + 1, j) - Value(i, j)) * fx;
        const double bottom = Value(i, j + 1) + (Value(i + 1, j + 1) - Value(i, j + 1)) * fx;
        return top + (bottom - top) * fy;
    }

private:
    static double Smooth(double t) { return t * t * (3 - 2 * t); }
    double Value(int i, int j) const { return values_[static_cast<std::size_t>(j * (columns_ + 1) + i)]; }
    int columns_;
    int rows_;
    std::vector<double> values_;
};

// The tone of the scene before the copier: 0 dark, 1 bright.
class Scene {
public:
    explicit Scene(SplitMix& random) : blotches_(random, 9, 9), fine_(random, 40, 40) {}

    double Tone(double u, double v) const {
        // A dark, uneven ground.
        double tone = 0.08 + 0.3 * blotches_.At(u, v) + 0.1 * fine_.At(u, v);
        tone = std::max(tone, Staves(u, v));
        tone = Post(u, v, tone);
        return tone;
    }

private:
    // A curved row of bright vertical staves: the row bows, its nearer staves at the left taller and wider.
    static double Staves(double u, double v) {
        constexpr int kCount = 9;
        double tone = 0;
        for (int i = 0; i < kCount; ++i) {
            const double s = double(i) / (kCount - 1);
            const double centre = 0.05 + 0.40 * s - 0.06 * s * s;
            const double half_width = 0.020 - 0.008 * s;
            const double bow = (s - 0.45) * (s - 0.45);
            const double top = 0.10 + 0.10 * s + 0.25 * bow;
            const double bottom = 0.90 - 0.12 * s - 0.25 * bow;
            if (v < top || v > bottom) continue;
            const double across = std::abs(u - centre) / half_width;
            if (across > 1) continue;
            // Rounded staves: bright in the middle, shaded to their edges.
            tone = std::max(tone, 0.95 - 0.6 * across * across * across * across);
        }
        // The frame's rails, curving through the staves near their top and bottom ends.
        if (u > 0.02 && u < 0.47) {
            const double s = (u - 0.03) / 0.42;
            const double bow = (s - 0.45) * (s - 0.45);
            const double upper = 0.17 + 0.08 * s + 0.25 * bow;
            const double lower = 0.84 - 0.10 * s - 0.25 * bow;
            if (std::abs(v - upper) < 0.012 || std::abs(v - lower) < 0.012) tone = 0.12;
        }
        return tone;
    }

    // A vertical post right of the middle, with white bars across it.
    static double Post(double u, double v, double tone) {
        if (v < 0.04 || v > 0.97) return tone;
        const bool on_post = u > 0.62 && u < 0.68;
        if (on_post) tone = u < 0.635 ? 0.55 : 0.18;
        constexpr double kBars[] = {0.14, 0.30, 0.46, 0.62, 0.78};
        for (double bar : kBars) {
            if (u > 0.56 && u < 0.80 && v > bar && v < bar + 0.03) tone = 1.0;
        }
        return tone;
    }

    Blotches blotches_;
    Blotches fine_;
};

}  // namespace

pictures::RgbImage StavesPhotograph() {
    SplitMix random(0x5EED0001);
    const Scene scene(random);
    Canvas canvas(kWidth, kHeight, Colour{255, 255, 255});
    // The copier's ink: a dark brownish grey; its paper: white.
    constexpr Colour kInk{70, 63, 61};
    for (int y = kMargin; y < kHeight - kMargin; ++y) {
        for (int x = kMargin; x < kWidth - kMargin; ++x) {
            const double u = double(x - kMargin) / (kWidth - 2 * kMargin);
            const double v = double(y - kMargin) / (kHeight - 2 * kMargin);
            // Grain, then the copier's steep contrast: most pixels end up ink or paper.
            const double tone = scene.Tone(u, v) + 0.16 * random.Gauss();
            const double t = std::clamp((tone - 0.42) / 0.16, 0.0, 1.0);
            const double speck = 6 * random.Gauss();
            Colour& c = canvas.at(x, y);
            c.r = kInk.r + speck + (255 - kInk.r) * t;
            c.g = kInk.g + speck + (255 - kInk.g) * t;
            c.b = kInk.b + speck + (255 - kInk.b) * t;
        }
    }
    return canvas.ToRgb();
}

}  // namespace beam::make_pictures
