/*
 * Chooses a decoder from a picture's first bytes: Qt's bitmap reader for a "BM" file, or the
 * metafile reader and player for a placeable metafile. Every refusal goes through Refuse, which
 * stores the reason only when the caller passed an error string.
 */
#include "pictures/picture_renderer.h"

#include <QFile>
#include <cstdint>
#include <span>

#include "pictures/metafile_player.h"
#include "pictures/metafile_reader.h"

namespace beam::pictures {

namespace {

std::optional<QImage> Refuse(QString* error, const QString& reason) {
    if (error) *error = reason;
    return std::nullopt;
}

bool IsPlaceableMetafile(const QByteArray& bytes) {
    // These are the bytes of the placeable magic 0x9AC6CDD7 as they lie in the file, low byte
    // first.
    return bytes.startsWith(QByteArray::fromRawData("\xD7\xCD\xC6\x9A", 4));
}

}  // namespace

std::optional<QImage> renderPicture(const QByteArray& bytes, QString* error) {
    if (bytes.startsWith("BM")) {
        QImage image;
        if (!image.loadFromData(bytes, "BMP")) return Refuse(error, QStringLiteral("unreadable Windows bitmap"));
        return image;
    }
    if (IsPlaceableMetafile(bytes)) {
        // The span is a view of the QByteArray's bytes, which stay alive while ReadMetafile runs.
        // The returned image is built only from the parsed result.
        const std::span<const std::uint8_t> view(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                 static_cast<std::size_t>(bytes.size()));
        const MetafileReadResult result = ReadMetafile(view);
        if (!result.metafile) return Refuse(error, QString::fromStdString(result.error.message));
        return playMetafile(*result.metafile);
    }
    return Refuse(error, QStringLiteral("neither a Windows bitmap nor a placeable metafile"));
}

std::optional<QImage> loadPicture(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Refuse(error, QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
    }
    return renderPicture(file.readAll(), error);
}

}  // namespace beam::pictures
