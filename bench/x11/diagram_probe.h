#pragma once

#include <cstdint>

#include "framebuffer.h"

// What the framebuffer shows of Form1's polar diagram, read as the end-to-end test reads a grab, by counts
// of pixels rather than single pixels (the circles may move by a pixel). Places are client-area pixels,
// which are the screen's: the window's client area lies at the screen's top-left corner.
namespace diagram_probe {

struct Rect {
    int x, y, width, height;
};

// The two sides of the main lobe for the initial text, well above the centre; the vertical axis runs between
// them (x 399 to 401, left out of the counts). Each shows a long stretch of the chain once it is plotted.
inline constexpr Rect kLobeLeft{320, 360, 81, 120};
inline constexpr Rect kLobeRight{400, 360, 81, 120};
inline constexpr Rect kLobe{320, 360, 161, 120};
// The whole diagram: radius 200 around (400, 533), the axes' ends included.
inline constexpr Rect kDiagram{198, 331, 405, 405};

// The pure-red pixels in rect, off the vertical axis.
int patternPixels(const Framebuffer& screen, Rect rect);

// Both sides of the main lobe show the chain.
bool patternShown(const Framebuffer& screen);

// The lobe's rectangle shows the grid drawn anew and nothing of the pattern: the vertical axis through every
// row, no pattern pixel, no pixel of the colour that covered it.
bool lobeShowsGridAlone(const Framebuffer& screen, std::uint32_t coverColour);

// The grid in the diagram's lower half, which nothing else overlaps: the radial line of bearing 150 degrees,
// the grid circle of radius 100, the background between lines, and both axes.
bool gridShown(const Framebuffer& screen);

int pixelsOf(const Framebuffer& screen, Rect rect, std::uint32_t colour);
bool allOf(const Framebuffer& screen, Rect rect, std::uint32_t colour);
bool noneOf(const Framebuffer& screen, Rect rect, std::uint32_t colour);

}  // namespace diagram_probe
