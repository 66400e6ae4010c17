// libFuzzer target of our metafile reader: any bytes must give a metafile or a named fault without a read
// past the end of anything, and an accepted metafile must hold together. Built and run by `make fuzz`.
#include <cstddef>
#include <cstdint>
#include <span>

#include "pictures/metafile_reader.h"

namespace {

using beam::pictures::Metafile;
using beam::pictures::MetafileFault;

// What the window relies on in an accepted metafile; a breach stops the fuzzer like a crash.
void Check(bool holds) {
    if (!holds) __builtin_trap();
}

void CheckAccepted(const Metafile& m) {
    const beam::pictures::PixelSize element = beam::pictures::FramePixels(m.placeable);
    Check(element.width >= 1 && element.height >= 1);
    Check(element.width <= beam::pictures::kMaxFramePixels && element.height <= beam::pictures::kMaxFramePixels);
    Check(m.window.width != 0 && m.window.height != 0);
    const auto& image = m.bitmap.image;
    Check(image.width >= 1 && image.height >= 1);
    Check(image.pixels.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3);
    const auto& source = m.bitmap.source;
    Check(source.x >= 0 && source.y >= 0 && source.width >= 1 && source.height >= 1);
    Check(source.x + source.width <= image.width && source.y + source.height <= image.height);
    Check(m.bitmap.destination.width != 0 && m.bitmap.destination.height != 0);
    Check(!m.records.empty() && m.records.back().function == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto result = beam::pictures::ReadMetafile(std::span<const std::uint8_t>(data, size));
    // The reader's checks come before its reads: a read that ran out means one is missing.
    Check(!result.overrun);
    if (result.metafile) {
        Check(result.error.fault == MetafileFault::kNone);
        CheckAccepted(*result.metafile);
    } else {
        Check(result.error.fault != MetafileFault::kNone && !result.error.message.empty());
    }
    return 0;
}
