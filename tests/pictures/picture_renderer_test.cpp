#include "pictures/picture_renderer.h"

#include <gtest/gtest.h>

#include <QFile>

#include "malformed_cases.h"
#include "pictures/metafile_format.h"
#include "test_files.h"
#include "tiny_metafile.h"

namespace beam::pictures::test {
namespace {

QByteArray ToQByteArray(const std::vector<std::uint8_t>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

struct ElementRow {
    const char* resource;
    int width;
    int height;
};

// Each picture at its natural size: a bitmap's pixels, a metafile's frame at 15 twips a pixel.
constexpr ElementRow kElements[] = {
    {":/assets/image5.bmp", 382, 396}, {":/assets/image4.bmp", 68, 35},   {":/assets/image3.bmp", 76, 53},
    {":/assets/image2.wmf", 136, 64},  {":/assets/image1.wmf", 662, 512},
};

TEST(PictureRenderer, EachResourceRendersAtItsNaturalSize) {
    for (const ElementRow& row : kElements) {
        SCOPED_TRACE(row.resource);
        QString error;
        const std::optional<QImage> image = loadPicture(row.resource, &error);
        ASSERT_TRUE(image) << error.toStdString();
        EXPECT_EQ(image->size(), QSize(row.width, row.height));
    }
}

TEST(PictureRenderer, ResourcesAreTheCommittedFiles) {
    // Linking beam_assets into this executable is all it takes for the resources to be there.
    for (const char* name : kAssetNames) {
        SCOPED_TRACE(name);
        QFile resource(QStringLiteral(":/assets/") + name);
        ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
        EXPECT_EQ(resource.readAll(), ToQByteArray(ReadBytes(AssetPath(name))));
    }
}

TEST(PictureRenderer, BitmapsAreShownPixelForPixel) {
    for (const char* name : {"image3.bmp", "image4.bmp", "image5.bmp"}) {
        SCOPED_TRACE(name);
        const std::vector<std::uint8_t> file = ReadBytes(AssetPath(name));
        const std::optional<QImage> image = renderPicture(ToQByteArray(file));
        ASSERT_TRUE(image);
        for (int y = 0; y < image->height(); ++y) {
            for (int x = 0; x < image->width(); ++x) {
                const QRgb p = image->pixel(x, y);
                ASSERT_EQ((Rgb{static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
                               static_cast<std::uint8_t>(qBlue(p))}),
                          BitmapFilePixel(file, x, y))
                    << x << ", " << y;
            }
        }
    }
}

// Every pixel opaque: the picture left no strip of its element uncovered.
void ExpectFullyCovered(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) ASSERT_EQ(qAlpha(image.pixel(x, y)), 255) << x << ", " << y;
    }
}

TEST(PictureRenderer, APlayedMetafileFillsItsWholeElement) {
    for (const char* resource : {":/assets/image2.wmf", ":/assets/image1.wmf"}) {
        SCOPED_TRACE(resource);
        const std::optional<QImage> image = loadPicture(resource);
        ASSERT_TRUE(image);
        ExpectFullyCovered(*image);
    }
}

TEST(PictureRenderer, TheBitmapIsStretchedUnevenlyOverTheElement) {
    // Image2's 201 x 87 bitmap shrinks to 136 x 64: its yellow top-left corner and white bottom-right
    // corner stay at the element's corners.
    const std::optional<QImage> image = loadPicture(":/assets/image2.wmf");
    ASSERT_TRUE(image);
    const QColor top_left = image->pixelColor(1, 1);
    EXPECT_GT(top_left.red(), 200);
    EXPECT_LT(top_left.blue(), 120);
    const QColor bottom_right = image->pixelColor(134, 62);
    EXPECT_GT(bottom_right.blue(), 200);
}

// A tiny metafile with a 4 x 2 pixel element (60 x 30 twips) whose window (origin (10, 20), extent 4 x 2)
// takes the red-blue bitmap onto its right half, or onto the given destination.
QImage PlayTiny(std::int16_t x, std::int16_t width, std::int16_t y = 20, std::int16_t height = 2) {
    TinyMetafile file;
    file.placeable.right = 60;
    file.placeable.bottom = 30;
    file.Replace(TinyMetafile::Window(wmf::kSetWindowOrigin, 10, 20));
    file.Replace(TinyMetafile::Window(wmf::kSetWindowExtent, 4, 2));
    TinyBitmap bitmap;
    bitmap.destination_x = x;
    bitmap.destination_width = width;
    bitmap.destination_y = y;
    bitmap.destination_height = height;
    file.Replace(TinyMetafile::StretchDib(bitmap));
    QString error;
    const std::optional<QImage> image = renderPicture(ToQByteArray(file.Bytes()), &error);
    if (!image) ADD_FAILURE() << error.toStdString();
    return image.value_or(QImage());
}

TEST(PictureRenderer, TheWindowMapsTheDestinationOntoTheElement) {
    const QImage image = PlayTiny(12, 2);
    ASSERT_EQ(image.size(), QSize(4, 2));
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(qAlpha(image.pixel(0, y)), 0);  // nothing drawn left of the destination
        EXPECT_EQ(qAlpha(image.pixel(1, y)), 0);
        EXPECT_EQ(image.pixel(2, y), qRgb(255, 0, 0));
        EXPECT_EQ(image.pixel(3, y), qRgb(0, 0, 255));
    }
}

TEST(PictureRenderer, AReversedDestinationMirrorsTheBitmap) {
    const QImage image = PlayTiny(14, -2);
    ASSERT_EQ(image.size(), QSize(4, 2));
    EXPECT_EQ(image.pixel(2, 0), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(3, 0), qRgb(255, 0, 0));
}

TEST(PictureRenderer, ADestinationFarBeyondTheElementStillCoversIt) {
    // Four hundred times the window each way: the painter scales, and the element shows the middle of it.
    const QImage image = PlayTiny(-790, 1600, -380, 800);
    ASSERT_EQ(image.size(), QSize(4, 2));
    ExpectFullyCovered(image);
}

TEST(PictureRenderer, RefusesWhatItCannotShowAndSaysWhy) {
    QString error;
    EXPECT_FALSE(renderPicture(QByteArray("GIF89a"), &error));
    EXPECT_EQ(error, QStringLiteral("neither a Windows bitmap nor a placeable metafile"));
    EXPECT_FALSE(renderPicture(QByteArray("BM this is no bitmap"), &error));
    EXPECT_EQ(error, QStringLiteral("unreadable Windows bitmap"));
    EXPECT_FALSE(loadPicture(":/assets/no_such_picture.bmp", &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("cannot open :/assets/no_such_picture.bmp")));
    // No error wanted: still refused, and nothing written anywhere.
    EXPECT_FALSE(renderPicture(QByteArray()));
}

TEST(PictureRenderer, AMalformedMetafileIsRefusedWithTheReadersMessage) {
    for (const MalformedCase& c : MalformedCases()) {
        const std::vector<std::uint8_t> bytes = c.make();
        // The files cut off before the magic are not recognised as metafiles at all.
        if (bytes.size() < 4) continue;
        SCOPED_TRACE(c.file);
        QString error;
        EXPECT_FALSE(renderPicture(ToQByteArray(bytes), &error));
        if (c.fault == MetafileFault::kWrongMagic) continue;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.message))) << error.toStdString();
    }
}

}  // namespace
}  // namespace beam::pictures::test
