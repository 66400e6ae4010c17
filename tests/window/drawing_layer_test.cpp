#include "drawing_layer.h"

#include <QtTest>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <random>

#include "twips.h"

Q_DECLARE_METATYPE(std::vector<float>)

namespace {

constexpr beam::Colour kRed = beam::kRed;
constexpr QRgb kRedPixel = 0xFFFF0000u;
constexpr int kLength = 2000;  // pixels of the one row (or column) that the points are set on

// The pixel that twips::toPixel gives for a position, where it gives one: far off, twips::toPixel is not
// defined, and nothing may be drawn.
std::optional<int> expectedPixel(float t) {
    if (!std::isfinite(t) || std::fabs(t) > 1e9f) return std::nullopt;
    return twips::toPixel(t);
}

// The floats on either side of every position where the pixel changes (t / 15 + 0.5 a whole number).
std::vector<float> aroundHalfPixels() {
    std::vector<float> positions;
    for (int n = -2; n <= kLength + 2; ++n) {
        const float boundary = 15.0f * static_cast<float>(n) - 7.5f;
        float below = boundary, above = boundary;
        positions.push_back(boundary);
        for (int step = 0; step < 40; ++step) {
            below = std::nextafter(below, -std::numeric_limits<float>::infinity());
            above = std::nextafter(above, std::numeric_limits<float>::infinity());
            positions.push_back(below);
            positions.push_back(above);
        }
    }
    return positions;
}

std::vector<float> scattered() {
    std::mt19937 random(1);
    std::uniform_real_distribution<float> onTheRow(-100.0f, 15.0f * kLength + 100.0f);
    std::vector<float> positions;
    for (int n = 0; n < 50'000; ++n) positions.push_back(onTheRow(random));
    // Any bit pattern at all: huge, tiny, subnormal, infinite, not a number.
    for (int n = 0; n < 50'000; ++n) positions.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(random())));
    return positions;
}

std::vector<float> specials() {
    using limits = std::numeric_limits<float>;
    std::vector<float> positions;
    // Zero and the smallest; either side of the first change of pixel; far off; not numbers.
    positions.insert(positions.end(), {0.0f, -0.0f, limits::denorm_min(), -limits::denorm_min(), limits::min()});
    positions.insert(positions.end(), {7.4999995f, 7.5f, -7.5f, -7.5000005f});
    positions.insert(positions.end(), {1e9f, -1e9f, 1e30f, -1e30f, limits::max(), -limits::max()});
    positions.insert(positions.end(), {limits::infinity(), -limits::infinity(), limits::quiet_NaN()});
    return positions;
}

int drawnPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        count += static_cast<int>(std::count_if(row, row + image.width(), [](QRgb p) { return p != 0; }));
    }
    return count;
}

}  // namespace

class DrawingLayerTest : public QObject {
    Q_OBJECT

private slots:
    void pointTakesThePixelOfTwipsToPixel_data() {
        QTest::addColumn<std::vector<float>>("positions");
        QTest::newRow("around every change of pixel") << aroundHalfPixels();
        QTest::newRow("scattered") << scattered();
        QTest::newRow("edges, far off, not a number") << specials();
    }

    // Each position is set in a colour of its own, its number, and must take at once the pixel that
    // twips::toPixel gives, or change nothing when that is off the image.
    void pointTakesThePixelOfTwipsToPixel() {
        QFETCH(std::vector<float>, positions);
        QVERIFY(positions.size() < 0xFFFFFF);
        const auto rgb = [](beam::Colour c) { return qRgb(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF)); };
        for (const bool vertical : {false, true}) {
            const QSize size = vertical ? QSize(1, kLength) : QSize(kLength, 1);
            DrawingLayer layer;
            layer.resize(size);
            QImage expected(size, QImage::Format_ARGB32_Premultiplied);
            expected.fill(Qt::transparent);
            for (std::size_t n = 0; n < positions.size(); ++n) {
                const float t = positions[n];
                const auto colour = static_cast<beam::Colour>(n + 1);
                QCOMPARE(vertical ? layer.setPoint(0.0f, t, colour) : layer.setPoint(t, 0.0f, colour), beam::kSuccess);
                const std::optional<int> pixel = expectedPixel(t);
                bool right;
                if (pixel && *pixel >= 0 && *pixel < kLength) {
                    const QPoint at = vertical ? QPoint(0, *pixel) : QPoint(*pixel, 0);
                    expected.setPixel(at, rgb(colour));
                    right = layer.image().pixel(at) == rgb(colour);
                } else {
                    right = layer.image() == expected;
                }
                if (!right)
                    QFAIL(qPrintable(
                        QStringLiteral("%1 at %2 twips").arg(vertical ? "y" : "x").arg(double(t), 0, 'g', 9)));
            }
            QCOMPARE(layer.image(), expected);
        }
    }

    void pointsStayInTheRegionDrawnAnew_data() {
        QTest::addColumn<QRegion>("region");
        QTest::newRow("one rectangle") << QRegion(10, 20, 30, 40);
        QTest::newRow("two rectangles") << (QRegion(10, 10, 20, 20) + QRegion(50, 40, 30, 20));
        QTest::newRow("an L") << (QRegion(0, 0, 60, 10) + QRegion(0, 0, 10, 60));
        QTest::newRow("partly off the image") << (QRegion(-10, -10, 30, 30) + QRegion(90, 90, 30, 30));
        QTest::newRow("off the image") << QRegion(200, 200, 10, 10);
        QTest::newRow("empty") << QRegion();
    }

    void pointsStayInTheRegionDrawnAnew() {
        QFETCH(QRegion, region);
        DrawingLayer layer;
        layer.resize(QSize(100, 100));
        const auto everyPixel = [&layer] {
            for (int y = -5; y < 105; ++y)
                for (int x = -5; x < 105; ++x)
                    QCOMPARE(layer.setPoint(15.0f * float(x), 15.0f * float(y), kRed), beam::kSuccess);
        };

        layer.beginRegion(region);
        everyPixel();
        const QRegion drawn = region & QRect(0, 0, 100, 100);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                QVERIFY2((layer.image().pixel(x, y) == kRedPixel) == drawn.contains(QPoint(x, y)),
                         qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));

        layer.endRegion();
        everyPixel();
        QCOMPARE(drawnPixels(layer.image()), 100 * 100);
    }

    // Circles are drawn around every whole pixel of the image, and a little beyond it, in passes that keep them
    // apart; the layer must leave the pixels that QPainter leaves with the layer's pen on an image of that size.
    void circleIsThePaintersEllipse_data() {
        QTest::addColumn<float>("radius");  // twips
        QTest::addColumn<QSize>("size");
        QTest::addColumn<beam::Colour>("colour");  // an unsigned int to Qt
        QTest::newRow("the pattern's, on a 1920 x 1080 window") << 20.0f << QSize(1920, 1080) << beam::kRed;
        QTest::newRow("the pattern's, black") << 20.0f << QSize(300, 200) << beam::kBlack;
        QTest::newRow("half a pixel") << 7.5f << QSize(300, 200) << beam::Colour{0x123456};
        QTest::newRow("one pixel") << 15.0f << QSize(300, 200) << beam::kRed;
        QTest::newRow("three pixels") << 45.0f << QSize(200, 150) << beam::kRed;
        QTest::newRow("twenty pixels") << 300.0f << QSize(150, 120) << beam::kRed;
        QTest::newRow("eighty pixels, no stamp") << 1200.0f << QSize(240, 220) << beam::kRed;
        QTest::newRow("nothing") << 0.0f << QSize(60, 40) << beam::kRed;
    }

    void circleIsThePaintersEllipse() {
        QFETCH(float, radius);
        QFETCH(QSize, size);
        QFETCH(beam::Colour, colour);
        const qreal r = radius / 15;
        const int beyond = static_cast<int>(r) + 3;
        const int spacing = 2 * static_cast<int>(r) + 5;  // no two circles touch
        DrawingLayer layer;
        layer.resize(size);
        QImage painted(size, QImage::Format_ARGB32_Premultiplied);
        for (int first_y = 0; first_y < spacing; ++first_y)
            for (int first_x = 0; first_x < spacing; ++first_x) {
                QCOMPARE(layer.clear(), beam::kSuccess);
                painted.fill(Qt::transparent);
                QPainter painter(&painted);
                painter.setPen(QPen(QColor(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16)), 1));
                for (int y = first_y - beyond; y < size.height() + beyond; y += spacing)
                    for (int x = first_x - beyond; x < size.width() + beyond; x += spacing) {
                        QCOMPARE(layer.drawCircle(15.0f * float(x), 15.0f * float(y), radius, colour), beam::kSuccess);
                        painter.drawEllipse(QPointF(x, y), r, r);
                    }
                painter.end();
                layer.flush();
                if (layer.image() != painted)
                    QFAIL(qPrintable(QStringLiteral("centres from %1, %2 every %3 pixels")
                                         .arg(first_x - beyond)
                                         .arg(first_y - beyond)
                                         .arg(spacing)));
            }
    }

    void withoutAnImageEveryDrawingFails() {
        DrawingLayer never;
        QCOMPARE(never.setPoint(15.0f, 15.0f, kRed), beam::kOutOfMemory);
        QCOMPARE(never.setPoint(-1e30f, 15.0f, kRed), beam::kOutOfMemory);
        QCOMPARE(never.drawLine(0.0f, 0.0f, 150.0f, 150.0f, kRed), beam::kOutOfMemory);
        QCOMPARE(never.drawCircle(150.0f, 150.0f, 20.0f, kRed), beam::kOutOfMemory);
        QCOMPARE(never.clear(), beam::kOutOfMemory);

        DrawingLayer emptied;
        emptied.resize(QSize(10, 10));
        emptied.resize(QSize(0, 0));
        QCOMPARE(emptied.setPoint(15.0f, 15.0f, kRed), beam::kOutOfMemory);
        emptied.beginRegion(QRegion(0, 0, 5, 5) + QRegion(6, 6, 2, 2));
        QCOMPARE(emptied.setPoint(15.0f, 15.0f, kRed), beam::kOutOfMemory);
    }
};

QTEST_MAIN(DrawingLayerTest)
#include "drawing_layer_test.moc"
