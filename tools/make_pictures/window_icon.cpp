#include "subjects.h"

namespace beam::make_pictures {

namespace {

// Indices into the standard 16-colour palette.
constexpr std::uint8_t kBlack = 0;
constexpr std::uint8_t kDarkGrey = 8;
constexpr std::uint8_t kCyan = 14;
constexpr std::uint8_t kWhite = 15;

// The panel on a 32-pixel grid: its left edge nearer, so the top and bottom edges step down to the right.
struct Panel {
    int left = 2, right = 26;
    int top_left = 4, top_right = 8;
    int bottom_left = 23, bottom_right = 27;
    int title_rows = 4;
    int shadow = 2;
};

// The y of the edge from (left, y_left) to (right, y_right) at column x, in whole steps.
int EdgeY(const Panel& panel, int x, int y_left, int y_right) {
    return y_left + (y_right - y_left) * (x - panel.left) / (panel.right - panel.left);
}

bool InPanel(const Panel& panel, int x, int y) {
    return x >= panel.left && x <= panel.right && y >= EdgeY(panel, x, panel.top_left, panel.top_right) &&
           y <= EdgeY(panel, x, panel.bottom_left, panel.bottom_right);
}

// Draws the symbol into indices and mask; two_colours selects black and white only.
IconImage Draw(int size, const Panel& panel, bool two_colours) {
    IconImage image;
    image.size = size;
    image.bits_per_pixel = two_colours ? 1 : 4;
    image.palette = two_colours ? std::vector<Rgb>{Rgb{0, 0, 0}, Rgb{255, 255, 255}} : StandardPalette16();
    const std::uint8_t black = kBlack;  // index 0 in both palettes
    const std::uint8_t white = two_colours ? 1 : kWhite;
    const std::uint8_t title = two_colours ? 1 : kCyan;
    const std::uint8_t shadow = two_colours ? 0 : kDarkGrey;
    image.indices.assign(static_cast<std::size_t>(size * size), 0);
    image.transparent.assign(static_cast<std::size_t>(size * size), true);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * size + x);
            if (InPanel(panel, x, y)) {
                const bool outline = !InPanel(panel, x - 1, y) || !InPanel(panel, x + 1, y) ||
                                     !InPanel(panel, x, y - 1) || !InPanel(panel, x, y + 1);
                const int below_top = y - EdgeY(panel, x, panel.top_left, panel.top_right);
                std::uint8_t index = white;
                if (below_top < panel.title_rows) index = title;
                if (outline || below_top == panel.title_rows) index = black;
                image.indices[i] = index;
                image.transparent[i] = false;
            } else if (InPanel(panel, x - panel.shadow, y - panel.shadow)) {
                image.indices[i] = shadow;
                image.transparent[i] = false;
            }
        }
    }
    return image;
}

}  // namespace

std::vector<IconImage> WindowIcon() {
    const Panel large;
    const Panel small{1, 13, 2, 4, 11, 13, 2, 1};
    return {Draw(32, large, true), Draw(32, large, false), Draw(16, small, false)};
}

}  // namespace beam::make_pictures
