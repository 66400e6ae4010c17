#include "diagram_probe.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace diagram_probe {

namespace {

constexpr int kCentreX = 400;
constexpr int kCentreY = 533;
constexpr std::uint32_t kPureRed = 0xFF0000;

// A side of the lobe shows hundreds of pattern pixels once plotted; a few tens are already a stretch of the
// chain, and far more than anything else could put there in red.
constexpr int kPatternShown = 40;

int red(std::uint32_t pixel) { return static_cast<int>(pixel >> 16 & 0xFF); }
int green(std::uint32_t pixel) { return static_cast<int>(pixel >> 8 & 0xFF); }
int blue(std::uint32_t pixel) { return static_cast<int>(pixel & 0xFF); }

// Loose enough for any rendering of red and black, tight enough to tell them from the pictures' colours.
bool isRed(std::uint32_t pixel) { return red(pixel) >= 200 && green(pixel) <= 80 && blue(pixel) <= 80; }
bool isBlack(std::uint32_t pixel) { return red(pixel) <= 80 && green(pixel) <= 80 && blue(pixel) <= 80; }
bool isLight(std::uint32_t pixel) { return red(pixel) >= 160 && green(pixel) >= 160 && blue(pixel) >= 160; }

bool offVerticalAxis(int x) { return std::abs(x - kCentreX) > 1; }

// A point of the diagram at a bearing (degrees clockwise from straight up) and a distance from the centre.
void onDiagram(double bearing, double radius, int& x, int& y) {
    const double angle = bearing * std::numbers::pi / 180.0;
    x = kCentreX + static_cast<int>(std::lround(radius * std::sin(angle)));
    y = kCentreY + static_cast<int>(std::lround(-radius * std::cos(angle)));
}

// The pixels of the 3 x 3 around a point that pass test: a line may fall a pixel either way of where it is
// worked out to be.
template <typename PixelTest>
int around(const Framebuffer& screen, int x, int y, PixelTest test) {
    int n = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) n += test(screen.pixel(x + dx, y + dy)) ? 1 : 0;
    return n;
}

template <typename PixelTest>
int aroundOnDiagram(const Framebuffer& screen, double bearing, double radius, PixelTest test) {
    int x = 0, y = 0;
    onDiagram(bearing, radius, x, y);
    return around(screen, x, y, test);
}

// The pixels of rect for which counted(x, pixel) holds. A template, so that the loop stays tight: the counts
// run while a click's latency is being timed.
template <typename PixelTest>
int count(const Framebuffer& screen, Rect rect, PixelTest counted) {
    int n = 0;
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
        const std::uint32_t* row = screen.row(y);
        for (int x = rect.x; x < rect.x + rect.width; ++x) n += counted(x, row[x] & 0xFFFFFFu) ? 1 : 0;
    }
    return n;
}

}  // namespace

int patternPixels(const Framebuffer& screen, Rect rect) {
    return count(screen, rect, [](int x, std::uint32_t pixel) { return pixel == kPureRed && offVerticalAxis(x); });
}

bool patternShown(const Framebuffer& screen) {
    return patternPixels(screen, kLobeLeft) >= kPatternShown && patternPixels(screen, kLobeRight) >= kPatternShown;
}

bool lobeShowsGridAlone(const Framebuffer& screen, std::uint32_t coverColour) {
    if (!noneOf(screen, kLobe, coverColour) || patternPixels(screen, kLobe) > 0) return false;
    // The vertical axis, drawn anew through every row.
    for (int y = kLobe.y; y < kLobe.y + kLobe.height; ++y)
        if (around(screen, kCentreX, y, isRed) == 0) return false;
    return true;
}

bool gridShown(const Framebuffer& screen) {
    return aroundOnDiagram(screen, 150, 170, isBlack) > 0 && aroundOnDiagram(screen, 225, 100, isBlack) > 0 &&
           aroundOnDiagram(screen, 155, 170, isLight) == 9 && around(screen, kCentreX, kCentreY + 120, isRed) > 0 &&
           around(screen, kCentreX - 150, kCentreY, isRed) > 0;
}

int pixelsOf(const Framebuffer& screen, Rect rect, std::uint32_t colour) {
    return count(screen, rect, [colour](int, std::uint32_t pixel) { return pixel == colour; });
}

// Row by row, each row without a branch, so that the compiler can vectorise it: the check of the whole diagram
// ends the timing of an exposure, and costs it a few microseconds this way.
bool allOf(const Framebuffer& screen, Rect rect, std::uint32_t colour) {
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
        const std::uint32_t* row = screen.row(y);
        int same = 0;
        for (int x = rect.x; x < rect.x + rect.width; ++x) same += (row[x] & 0xFFFFFFu) == colour ? 1 : 0;
        if (same != rect.width) return false;
    }
    return true;
}

bool noneOf(const Framebuffer& screen, Rect rect, std::uint32_t colour) {
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
        const std::uint32_t* row = screen.row(y);
        int same = 0;
        for (int x = rect.x; x < rect.x + rect.width; ++x) same += (row[x] & 0xFFFFFFu) == colour ? 1 : 0;
        if (same != 0) return false;
    }
    return true;
}

}  // namespace diagram_probe
