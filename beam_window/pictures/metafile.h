#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "pictures/metafile_header.h"
#include "pictures/placeable_header.h"
#include "pictures/rgb_image.h"

namespace beam::pictures {

// A rectangle as the metafile gives it: a corner and an extent, the extent possibly negative (mirrored).
struct LogicalRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool operator==(const LogicalRect&) const = default;
};

// One record as it stands in the file: where, how long, which function.
struct MetafileRecord {
    std::size_t offset = 0;
    std::uint32_t size_words = 0;
    std::uint16_t function = 0;
    bool operator==(const MetafileRecord&) const = default;
};

// The one bitmap that the metafile stretches: the part of the image it takes (in the image's own
// pixels, top row 0) and where it goes, in logical units.
struct StretchedBitmap {
    LogicalRect source;
    LogicalRect destination;
    RgbImage image;
};

// A placeable metafile as our window plays it: the frame, the window in force when the bitmap was drawn,
// and the bitmap. Records that draw nothing visible (mix and stretch modes, pens, brushes, comments)
// are walked and kept in the list only.
struct Metafile {
    PlaceableHeader placeable;
    MetafileHeader header;
    LogicalRect window;
    StretchedBitmap bitmap;
    std::vector<MetafileRecord> records;
};

}  // namespace beam::pictures
