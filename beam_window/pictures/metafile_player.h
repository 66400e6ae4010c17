#pragma once

#include <QImage>

#include "pictures/metafile.h"

namespace beam::pictures {

// Plays a metafile that ReadMetafile accepted into an image of its element's size: the frame at 96 pixels
// to the inch (15 twips a pixel for a frame in twips). The window (origin and extent) is mapped onto that
// image and the bitmap stretched over its destination with smooth scaling, as the halftone stretch mode
// asks, unevenly where the shapes differ. What the bitmap does not cover stays transparent.
QImage playMetafile(const Metafile& metafile);

}  // namespace beam::pictures
