#pragma once

#include <vector>

#include "icon_file.h"
#include "pictures/rgb_image.h"

// The window's pictures and its icon, each drawn by its own procedure from a fixed seed.
namespace beam::make_pictures {

// 382 x 396: black-and-white noise, one yellow trace from top to bottom, a grey left column.
pictures::RgbImage NoiseDisplay();
// 68 x 35: a grey line drawing of a submarine from the side.
pictures::RgbImage Submarine();
// 76 x 53: a steamship on a band of sea, a letter B below.
pictures::RgbImage Steamship();
// 201 x 87: a banded cylinder with a cable loop, as scanned.
pictures::RgbImage BandedCylinder();
// 550 x 531: a photocopied photograph of a curved frame of staves and a post with bars.
pictures::RgbImage StavesPhotograph();
// 32 x 32 in two colours, 32 x 32 and 16 x 16 in sixteen: a window seen slightly from the side.
std::vector<IconImage> WindowIcon();

}  // namespace beam::make_pictures
