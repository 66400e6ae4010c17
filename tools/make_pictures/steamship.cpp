#include "canvas.h"
#include "subjects.h"

namespace beam::make_pictures {

namespace {

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kNavy{0, 0, 128};
constexpr Colour kGrey{128, 128, 128};

// A capital B, eight rows of six pixels.
constexpr const char* kLetterB[] = {
    "#####.", "##..##", "##..##", "#####.", "##..##", "##..##", "##..##", "#####.",
};

void SetPixel(Canvas& canvas, int x, int y, Colour colour) { canvas.at(x, y) = colour; }

}  // namespace

pictures::RgbImage Steamship() {
    Canvas canvas(76, 53, kWhite);
    // The sea: a band across the whole picture, a little below the middle. Whole pixels, pure navy.
    for (int y = 30; y < 35; ++y) {
        for (int x = 0; x < 76; ++x) SetPixel(canvas, x, y, kNavy);
    }

    // The hull rests on the sea: a raised bow at the right, a rounded stern at the left.
    const Point hull[] = {{7, 24}, {68, 22}, {65, 30}, {13, 30}, {9, 28}};
    canvas.FillPolygon(hull, kBlack);
    // Deckhouse, bridge and funnel.
    const Point deckhouse[] = {{20, 24}, {20, 20}, {50, 20}, {50, 24}};
    canvas.FillPolygon(deckhouse, kBlack);
    const Point bridge[] = {{42, 20}, {42, 16}, {49, 16}, {49, 20}};
    canvas.FillPolygon(bridge, kBlack);
    const Point funnel[] = {{30, 20}, {31.5, 9}, {37.5, 9}, {37, 20}};
    canvas.FillPolygon(funnel, kBlack);
    // Two masts with their stays down to bow and stern.
    canvas.StrokeLine({17, 24}, {17.5, 5}, 1.3, kBlack);
    canvas.StrokeLine({57, 23}, {57.5, 6}, 1.3, kBlack);
    canvas.StrokeLine({14.5, 10}, {20.5, 10}, 1.0, kBlack);
    canvas.StrokeLine({54.5, 11}, {60.5, 11}, 1.0, kBlack);
    canvas.StrokeLine({17.5, 5.5}, {8, 24}, 0.9, kBlack);
    canvas.StrokeLine({57.5, 6.5}, {67.5, 22.5}, 0.9, kBlack);

    // A navy capital B under the sea, near the middle, in whole pixels.
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 6; ++column) {
            if (kLetterB[row][column] == '#') SetPixel(canvas, 35 + column, 39 + row, kNavy);
        }
    }
    // Grey dashes in a row, slanting down to the left.
    for (int i = 0; i < 4; ++i) {
        for (int dx = 0; dx < 3; ++dx) SetPixel(canvas, 20 - 4 * i + dx, 39 + 3 * i, kGrey);
    }
    return canvas.ToRgb();
}

}  // namespace beam::make_pictures
