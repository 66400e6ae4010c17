#pragma once

#include <cstdint>
#include <vector>

#include "pictures/rgb_image.h"

namespace beam::make_pictures {

// What tells one of our metafiles from the other: the frame in twips, the window in logical units, and the
// length the file must have.
struct MetafileLayout {
    std::int16_t frame_width = 0;
    std::int16_t frame_height = 0;
    std::int16_t window_x = 0;
    std::int16_t window_y = 0;
    std::int16_t window_width = 0;
    std::int16_t window_height = 0;
    std::size_t file_length = 0;
};

// A placeable metafile that stretches the image over its whole window, with the records in the order our
// window's pictures have them. The comment escapes carry our own data, sized to bring the file to its
// length; throws std::runtime_error when the length cannot be reached.
std::vector<std::uint8_t> MetafileFile(const MetafileLayout& layout, const pictures::RgbImage& image);

}  // namespace beam::make_pictures
