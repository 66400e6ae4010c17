#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace beam::pictures {

// The image that one of the window's image elements shows: the picture at its natural size, to be drawn
// with its top-left corner at the element's.
// - A Windows bitmap file (it starts with "BM") is read by Qt's own reader and shown pixel for pixel.
// - A placeable metafile (it starts with the magic 0x9AC6CDD7) is played by our reader (playMetafile): an
//   image of its frame's size at 15 twips a pixel, the bitmap stretched over it.
// Anything else, and any malformed file, gives nothing; when error is given, it receives the reason.
std::optional<QImage> renderPicture(const QByteArray& bytes, QString* error = nullptr);

// Reads the picture at path (a file, or a resource such as ":/assets/image1.wmf") and renders it.
std::optional<QImage> loadPicture(const QString& path, QString* error = nullptr);

}  // namespace beam::pictures
