#pragma once

#include <array>

#include "app/twips.h"

// Everything Form1 shows, where it shows it, as data in one place. Nothing moves with the window:
// every place is fixed from the top-left corner of the client area.
namespace form1_layout {

inline constexpr char kCaption[] = "Form1";
inline constexpr char kIcon[] = ":/assets/form1.ico";
inline constexpr twips::Rect kRestoredClientArea{0, 0, 4680, 3195};

// The controls, above everything else.
inline constexpr twips::Rect kCommand1{10920, 7680, 1815, 615};
inline constexpr char kCommand1Caption[] = "CALCOLO";
inline constexpr double kCommand1PointSize = 13.5;

inline constexpr twips::Rect kCombo1{9360, 5400, 3855, 675};
inline constexpr char16_t kCombo1Text[] = u"n\u00b0 IDROFONI";
inline constexpr std::array<const char*, 5> kCombo1Items{"2 IDROFONI", "4 IDROFONI", "8 IDROFONI", "16 IDROFONI",
                                                         "32 IDROFONI"};
inline constexpr double kCombo1PointSize = 24.0;

inline constexpr char kFontFamily[] = "MS Sans Serif";

// The red line: colour 255, solid, three pixels wide.
inline constexpr twips::Point kLine1From{10200, 1560};
inline constexpr twips::Point kLine1To{12120, 3360};
inline constexpr int kLine1Width = 3;

// The image elements, each at its picture's natural size, Image1 to Image5. The window stacks them from
// the bottom up in this order, with Line1 between Image2 and Image3.
struct ImageElement {
    const char* name;
    twips::Rect rect;
    const char* picture;
};

inline constexpr std::array<ImageElement, 5> kImages{{
    {"Image1", {9600, 0, 9930, 7680}, ":/assets/image1.wmf"},
    {"Image2", {9120, 840, 2040, 960}, ":/assets/image2.wmf"},
    {"Image3", {5520, 840, 1140, 795}, ":/assets/image3.bmp"},
    {"Image4", {5400, 7560, 1020, 525}, ":/assets/image4.bmp"},
    {"Image5", {3120, 1680, 5730, 5940}, ":/assets/image5.bmp"},
}};
inline constexpr std::size_t kImagesBelowLine1 = 2;

}  // namespace form1_layout
