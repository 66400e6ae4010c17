#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "pictures/metafile.h"
#include "pictures/metafile_fault.h"

namespace beam::pictures {

// The largest element, in pixels each way, that a metafile's frame may ask for; the window's largest is 662.
// It bounds what playing a hostile file may allocate.
constexpr std::int32_t kMaxFramePixels = 4096;

// Either the metafile, or the fault that refused it (error.fault is kNone exactly when metafile is set).
struct MetafileReadResult {
    std::optional<Metafile> metafile;
    MetafileError error;
    // Whether any read, the bitmap's included, ran past the end of its bytes: the checks before the reads
    // should keep it false on every file, and the tests and the fuzz target hold them to it.
    bool overrun = false;
};

// Reads a placeable metafile that stretches one 24-bit bitmap over its window, as our pictures do.
// Checks the placeable header (magic, checksum, a frame of at least one pixel), the metafile header, every
// record's size against what is left, and the bitmap; reads nothing outside bytes and allocates only
// for a bitmap whose pixels are all there.
MetafileReadResult ReadMetafile(std::span<const std::uint8_t> bytes);

}  // namespace beam::pictures
