// libFuzzer target of the whole path from a picture's bytes to the image its element shows: Qt's reader
// for a bitmap, our reader and player for a metafile. Any bytes must give an image or a reason.
// Built and run by `make fuzz`.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "pictures/picture_renderer.h"

namespace {

// A breach stops the fuzzer like a crash.
void Check(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    if (const std::optional<QImage> image = beam::pictures::renderPicture(bytes, &error)) {
        Check(!image->isNull() && image->width() >= 1 && image->height() >= 1);
        // Every pixel is there to be shown: the last byte of the last row can be read.
        const uchar* last_row = image->constScanLine(image->height() - 1);
        Check(last_row[image->bytesPerLine() - 1] == last_row[image->bytesPerLine() - 1]);
    } else {
        Check(!error.isEmpty());
    }
    return 0;
}
