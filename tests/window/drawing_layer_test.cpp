#include "app/drawing_layer.h"

#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <set>

#include "app/combo1.h"
#include "app/form1_surface.h"
#include "app/twips.h"
#include "core/form1_handlers.h"
#include "naive_surface.h"

Q_DECLARE_METATYPE(std::vector<float>)

namespace {

using Handler = void (*)(beam::WindowOperations&);

constexpr beam::Colour kRed = beam::kRed;
constexpr QRgb kRedPixel = 0xFFFF0000u;
constexpr int kLength = 2000;  // pixels of the one row (or column) that the points are set on

// The pixel nearest to a position, a position halfway between two going right or down, as the window has always
// taken it: floor(t / 15 + 0.5) in single precision. Nothing when that is no pixel of a row of kLength.
std::optional<int> nearestPixel(float t) {
    const float pixel = std::floor(t / 15.0f + 0.5f);
    if (!(pixel >= 0.0f && pixel < static_cast<float>(kLength))) return std::nullopt;
    return static_cast<int>(pixel);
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

QImage transparentImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QRgb toRgb(beam::Colour c) { return qRgb(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF)); }

// The pixels of image that are not transparent.
std::set<std::pair<int, int>> drawnPixels(const QImage& image) {
    std::set<std::pair<int, int>> drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != 0) drawn.emplace(x, y);
    return drawn;
}

// A point of the layer whose drawing goes to a Form1Surface, with Combo1 as the window sets it up.
struct HandlerRun {
    explicit HandlerRun(QSize size) {
        combo1.setEditable(true);
        combo1.setEditText(QStringLiteral("n\u00b0 IDROFONI"));
        layer.resize(size);
    }
    void operator()(Handler handler) {
        handler(surface);
        layer.flush();
    }
    Combo1 combo1;
    DrawingLayer layer;
    Form1Surface surface{layer, combo1};
};

// The diagram's box, the square around the centre (6000, 8000) twips out to its outer circle, in pixels.
const QRect kDiagramBox(QPoint(200, 333), QPoint(600, 733));

}  // namespace

class DrawingLayerTest : public QObject {
    Q_OBJECT

private slots:
    void pointTakesTheNearestPixel_data() {
        QTest::addColumn<std::vector<float>>("positions");
        QTest::newRow("around every change of pixel") << aroundHalfPixels();
        QTest::newRow("scattered") << scattered();
        QTest::newRow("edges, far off, not a number") << specials();
    }

    // Each position is set in a colour of its own, its number, and must take at once its nearest pixel, or
    // change nothing when that is off the image.
    void pointTakesTheNearestPixel() {
        QFETCH(std::vector<float>, positions);
        QVERIFY(positions.size() < 0xFFFFFF);
        for (const bool vertical : {false, true}) {
            const QSize size = vertical ? QSize(1, kLength) : QSize(kLength, 1);
            DrawingLayer layer;
            layer.resize(size);
            QImage expected = transparentImage(size);
            for (std::size_t n = 0; n < positions.size(); ++n) {
                const float t = positions[n];
                const auto colour = static_cast<beam::Colour>(n + 1);
                QCOMPARE(vertical ? layer.setPoint(0.0f, t, colour) : layer.setPoint(t, 0.0f, colour), beam::kSuccess);
                bool right;
                if (const std::optional<int> pixel = nearestPixel(t)) {
                    const QPoint at = vertical ? QPoint(0, *pixel) : QPoint(*pixel, 0);
                    expected.setPixel(at, toRgb(colour));
                    right = layer.image().pixel(at) == toRgb(colour);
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
        const QImage image = layer.image();
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                QVERIFY2((image.pixel(x, y) == kRedPixel) == drawn.contains(QPoint(x, y)),
                         qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));

        layer.endRegion();
        everyPixel();
        QCOMPARE(int(drawnPixels(layer.image()).size()), 100 * 100);
    }

    // Radii in pixels; the pattern's is 20 twips.
    void circleOutlineIsSymmetricAboutItsCentre_data() {
        QTest::addColumn<qreal>("radius");
        for (const qreal radius : {0.0, 0.4, 0.5, 1.0, 20.0 / 15, 2.0, 2.5, 3.7, 20.0, 33.3, 64.0, 100.0})
            QTest::addRow("%g", radius) << radius;
    }

    void circleOutlineIsSymmetricAboutItsCentre() {
        QFETCH(qreal, radius);
        const std::vector<QPoint> outline = DrawingLayer::circleOutline(radius);
        const std::set<std::pair<int, int>> pixels = [&] {
            std::set<std::pair<int, int>> set;
            for (const QPoint& p : outline) set.emplace(p.x(), p.y());
            return set;
        }();
        QCOMPARE(pixels.size(), outline.size());  // each pixel once
        QVERIFY(!pixels.empty());
        for (const auto& [x, y] : pixels) {
            QVERIFY(pixels.count({-x, y}) && pixels.count({x, -y}) && pixels.count({y, x}));
            // Each is the pixel nearest to the circle along its row or column.
            QVERIFY2(std::abs(std::hypot(x, y) - radius) <= 0.5, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            // A closed outline: every pixel touches two others.
            int neighbours = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) neighbours += (dx || dy) && pixels.count({x + dx, y + dy});
            if (radius >= 1) QVERIFY(neighbours >= 2);
        }
    }

    // The pattern's circles, radius 20 twips, wherever their centres fall: the ring of eight pixels around the
    // pixel that a point at the same position sets.
    void patternCircleIsTheRingAroundThePointsPixel_data() {
        QTest::addColumn<QPointF>("centre");  // twips
        QTest::newRow("on a whole pixel") << QPointF(150, 150);
        QTest::newRow("just short of half a pixel") << QPointF(157.4, 142.6);
        QTest::newRow("half a pixel") << QPointF(157.5, 157.5);
        QTest::newRow("top of the vertical axis") << QPointF(6000, 5000);
        QTest::newRow("first circle, divisor 200") << QPointF(3100.2275390625, 8000.00048828125);
    }

    void patternCircleIsTheRingAroundThePointsPixel() {
        QFETCH(QPointF, centre);
        const auto x = static_cast<float>(centre.x());
        const auto y = static_cast<float>(centre.y());
        const QSize size(700, 600);
        DrawingLayer point;
        point.resize(size);
        QCOMPARE(point.setPoint(x, y, kRed), beam::kSuccess);
        const std::set<std::pair<int, int>> pointPixels = drawnPixels(point.image());
        QCOMPARE(pointPixels.size(), std::size_t{1});
        const auto [px, py] = *pointPixels.begin();

        DrawingLayer circle;
        circle.resize(size);
        QCOMPARE(circle.drawCircle(x, y, 20.0f, kRed), beam::kSuccess);
        circle.flush();
        std::set<std::pair<int, int>> ring;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx || dy) ring.emplace(px + dx, py + dy);
        QVERIFY(drawnPixels(circle.image()) == ring);
    }

    // Circles are drawn around pixels all over the image and a little beyond it, in passes that keep them apart,
    // so that whole ones, clipped ones and ones that make the kept part grow are all met; each must leave its
    // outline around its centre's pixel, clipped at the edges. Small circles are centred on every pixel in turn.
    void circleIsItsOutlineWhereverDrawn_data() {
        QTest::addColumn<float>("radius");  // twips
        QTest::addColumn<QSize>("size");
        QTest::addColumn<beam::Colour>("colour");  // an unsigned int to Qt
        QTest::newRow("the pattern's, on a 1920 x 1080 window") << 20.0f << QSize(1920, 1080) << beam::kRed;
        QTest::newRow("the pattern's, black") << 20.0f << QSize(300, 200) << beam::kBlack;
        QTest::newRow("half a pixel") << 7.5f << QSize(300, 200) << beam::Colour{0x123456};
        QTest::newRow("one pixel") << 15.0f << QSize(300, 200) << beam::kRed;
        QTest::newRow("three pixels") << 45.0f << QSize(200, 150) << beam::kRed;
        QTest::newRow("twenty pixels") << 300.0f << QSize(150, 120) << beam::kRed;
        QTest::newRow("eighty pixels") << 1200.0f << QSize(240, 220) << beam::kRed;
        QTest::newRow("nothing") << 0.0f << QSize(60, 40) << beam::kRed;
    }

    void circleIsItsOutlineWhereverDrawn() {
        QFETCH(float, radius);
        QFETCH(QSize, size);
        QFETCH(beam::Colour, colour);
        const std::vector<QPoint> outline = DrawingLayer::circleOutline(radius / 15);
        const int reach = static_cast<int>(radius / 15) + 1;
        const int beyond = reach + 2;
        const int spacing = 2 * reach + 3;  // no two circles touch
        const int phaseStep = std::max(1, spacing / 12);
        DrawingLayer layer;
        layer.resize(size);
        QImage expected(size, QImage::Format_ARGB32_Premultiplied);
        for (int first_y = 0; first_y < spacing; first_y += phaseStep)
            for (int first_x = 0; first_x < spacing; first_x += phaseStep) {
                QCOMPARE(layer.clear(), beam::kSuccess);
                expected.fill(Qt::transparent);
                for (int y = first_y - beyond; y < size.height() + beyond; y += spacing)
                    for (int x = first_x - beyond; x < size.width() + beyond; x += spacing) {
                        QCOMPARE(layer.drawCircle(15.0f * float(x), 15.0f * float(y), radius, colour), beam::kSuccess);
                        for (const QPoint& p : outline) {
                            const QPoint at = QPoint(x, y) + p;
                            if (expected.valid(at))
                                reinterpret_cast<QRgb*>(expected.scanLine(at.y()))[at.x()] = toRgb(colour);
                        }
                    }
                layer.flush();
                if (layer.image() != expected)
                    QFAIL(qPrintable(QStringLiteral("centres from %1, %2 every %3 pixels")
                                         .arg(first_x - beyond)
                                         .arg(first_y - beyond)
                                         .arg(spacing)));
            }
    }

    // Lines are QPainter's, from the pixel of one end to that of the other, wherever the layer keeps its pixels.
    void lineIsThePaintersLine() {
        const QSize size(300, 200);
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(-2000.0f, 6500.0f);
        std::uniform_real_distribution<float> y(-2000.0f, 5000.0f);
        DrawingLayer layer;
        layer.resize(size);
        QImage expected = transparentImage(size);
        QPainter painter(&expected);
        painter.setPen(QPen(Qt::red, 1));
        for (int n = 0; n < 2'000; ++n) {
            const float x1 = x(random), y1 = y(random), x2 = x(random), y2 = y(random);
            QCOMPARE(layer.drawLine(x1, y1, x2, y2, kRed), beam::kSuccess);
            painter.drawLine(twips::toPixel(x1), twips::toPixel(y1), twips::toPixel(x2), twips::toPixel(y2));
        }
        painter.end();
        layer.flush();
        QCOMPARE(layer.image(), expected);
    }

    // What a repaint and a press draw, wherever the client area ends, is what the straightforward port draws with
    // a painter on an image of the whole client area.
    void handlersDrawAsThePainterOnTheWholeClientArea_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1920 x 1080") << QSize(1920, 1080);
        QTest::newRow("the diagram cut at the right and the bottom") << QSize(450, 600);
        QTest::newRow("only its top left") << QSize(260, 380);
        QTest::newRow("restored, above the diagram") << QSize(312, 213);
        QTest::newRow("1 x 1") << QSize(1, 1);
    }

    void handlersDrawAsThePainterOnTheWholeClientArea() {
        QFETCH(QSize, size);
        HandlerRun run(size);
        QImage naive = transparentImage(size);
        for (const Handler handler : {beam::form_paint, beam::Command1_Click, beam::form_paint, beam::Command1_Click}) {
            run(handler);
            {
                NaiveSurface port(naive, run.combo1);
                handler(port);
            }
            QCOMPARE(run.layer.image(), naive);
        }
    }

    // However large the window, the layer keeps the pixels of the diagram's box only.
    void keepsTheDiagramsBoxOnly() {
        HandlerRun run(QSize(7680, 4320));
        run(beam::form_paint);
        run(beam::Command1_Click);
        const QRect kept = run.layer.keptRect();
        QVERIFY(kept.contains(kDiagramBox));
        QVERIFY2(kDiagramBox.adjusted(-64, -64, 64, 64).contains(kept),
                 qPrintable(QStringLiteral("kept %1 x %2 at %3, %4")
                                .arg(kept.width())
                                .arg(kept.height())
                                .arg(kept.x())
                                .arg(kept.y())));
    }

    // A press changes the diagram's box: what the last one drew is erased, the new pattern drawn. A repaint
    // changes only the region drawn anew.
    void changedIsWhatWasDrawnInOrErased() {
        HandlerRun run(QSize(1920, 1080));
        run(beam::form_paint);
        QCOMPARE(run.layer.takeChanged(), kDiagramBox);
        // The pattern's circles reach one pixel above the top of the vertical axis.
        const QRect pressed = kDiagramBox.adjusted(0, -1, 0, 0);
        for (int press = 0; press < 2; ++press) {
            run(beam::Command1_Click);
            QCOMPARE(run.layer.takeChanged(), pressed);
        }
        QCOMPARE(run.layer.takeChanged(), QRect());

        const QRegion exposed = QRegion(300, 300, 50, 80) + QRegion(500, 600, 200, 20);
        run.layer.beginRegion(exposed);
        run(beam::form_paint);
        run.layer.endRegion();
        const QRect changed = run.layer.takeChanged();
        QVERIFY(!changed.isEmpty());
        QVERIFY(exposed.boundingRect().contains(changed));
    }

    // Clear erases what was drawn since the last clear, wherever that was, and nothing else changes.
    void clearErasesWhatWasDrawnSinceTheLastClear() {
        DrawingLayer layer;
        layer.resize(QSize(1000, 1000));
        QCOMPARE(layer.setPoint(150.0f, 150.0f, kRed), beam::kSuccess);
        QCOMPARE(layer.drawLine(9000.0f, 9000.0f, 9300.0f, 9150.0f, kRed), beam::kSuccess);
        layer.takeChanged();
        QCOMPARE(layer.clear(), beam::kSuccess);
        QCOMPARE(layer.takeChanged(), QRect(QPoint(10, 10), QPoint(620, 610)));
        QCOMPARE(layer.image(), transparentImage(QSize(1000, 1000)));

        QCOMPARE(layer.setPoint(3000.0f, 1500.0f, kRed), beam::kSuccess);
        layer.takeChanged();
        QCOMPARE(layer.clear(), beam::kSuccess);
        QCOMPARE(layer.takeChanged(), QRect(200, 100, 1, 1));
        QCOMPARE(layer.clear(), beam::kSuccess);
        QCOMPARE(layer.takeChanged(), QRect());
    }

    // A client area without pixels clips everything drawn on it, which is no failure.
    void aClientAreaWithoutPixelsClipsEverything_data() {
        QTest::addColumn<bool>("sized");
        QTest::addColumn<QSize>("size");
        QTest::newRow("never sized") << false << QSize();
        QTest::newRow("0 x 0") << true << QSize(0, 0);
        QTest::newRow("200 x 0") << true << QSize(200, 0);
        QTest::newRow("0 x 100") << true << QSize(0, 100);
        QTest::newRow("less than nothing") << true << QSize(-1, -5);
    }

    void aClientAreaWithoutPixelsClipsEverything() {
        QFETCH(bool, sized);
        QFETCH(QSize, size);
        DrawingLayer layer;
        if (sized) {
            layer.resize(QSize(10, 10));
            QCOMPARE(layer.setPoint(15.0f, 15.0f, kRed), beam::kSuccess);
            layer.resize(size);
        }
        const auto everything = [&layer] {
            QCOMPARE(layer.clear(), beam::kSuccess);
            QCOMPARE(layer.setPoint(15.0f, 15.0f, kRed), beam::kSuccess);
            QCOMPARE(layer.setPoint(-1e30f, 15.0f, kRed), beam::kSuccess);
            QCOMPARE(layer.drawLine(0.0f, 0.0f, 1500.0f, 1500.0f, kRed), beam::kSuccess);
            QCOMPARE(layer.drawCircle(150.0f, 150.0f, 20.0f, kRed), beam::kSuccess);
            QCOMPARE(layer.drawCircle(150.0f, 150.0f, 1e30f, kRed), beam::kSuccess);
        };
        everything();
        layer.beginRegion(QRegion(0, 0, 5, 5) + QRegion(6, 6, 2, 2));
        everything();
        layer.endRegion();
        layer.flush();
        QVERIFY(layer.size().isEmpty());
        QVERIFY(layer.keptRect().isEmpty());
        QVERIFY(layer.image().isNull());
        QVERIFY(layer.takeChanged().isEmpty());
    }

    // Only a part to be kept that cannot be allocated makes drawing fail; what is small enough still draws.
    void aPartThatCannotBeAllocatedFails() {
        QFile overcommit(QStringLiteral("/proc/sys/vm/overcommit_memory"));
        if (overcommit.open(QIODevice::ReadOnly) && overcommit.readAll().trimmed() == "1")
            QSKIP("this system hands out any amount of memory it is asked for");
        DrawingLayer layer;
        const int side = twips::kLargestPixel;
        layer.resize(QSize(side, side));
        QCOMPARE(layer.size(), QSize(side, side));
        const float far = 15.0f * float(side - 1);
        QCOMPARE(layer.drawLine(0.0f, 0.0f, far, far, kRed), beam::kOutOfMemory);
        QCOMPARE(layer.drawCircle(far / 2, far / 2, far, kRed), beam::kOutOfMemory);
        QCOMPARE(layer.setPoint(150.0f, 150.0f, kRed), beam::kSuccess);
        QCOMPARE(layer.keptRect(), QRect(0, 0, 64, 64));
        // A client area is cut at the widest that positions are exact for.
        layer.resize(QSize(side + 1, 2 * side));
        QCOMPARE(layer.size(), QSize(side, side));
    }

    // The layer writes its own pixels only, whoever holds a copy of what it showed.
    void aCopyOfTheImageIsNeverWrittenThrough() {
        DrawingLayer layer;
        layer.resize(QSize(100, 100));
        QCOMPARE(layer.setPoint(150.0f, 150.0f, kRed), beam::kSuccess);
        const QImage copy = layer.image();
        const QImage before = copy.copy();
        layer.beginRegion(QRegion(0, 0, 50, 50));
        QCOMPARE(layer.drawLine(0.0f, 0.0f, 600.0f, 0.0f, kRed), beam::kSuccess);
        QCOMPARE(layer.setPoint(300.0f, 300.0f, kRed), beam::kSuccess);
        layer.endRegion();
        QCOMPARE(layer.setPoint(450.0f, 450.0f, kRed), beam::kSuccess);
        QCOMPARE(copy, before);
        QCOMPARE(layer.image().pixel(20, 20), kRedPixel);
        QCOMPARE(layer.image().pixel(30, 30), kRedPixel);
    }
};

QTEST_MAIN(DrawingLayerTest)
#include "drawing_layer_test.moc"
