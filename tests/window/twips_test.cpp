#include "app/twips.h"

#include <QtTest>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

// twips::toPixel against the rounding that the window has always used, floor(t / 15 + 0.5) in single precision,
// over every one of the 2^32 floats: the same pixel wherever that lies in [0, kLargestPixel), and a pixel outside
// that range wherever it does not, or where there is no pixel at all.
class TwipsTest : public QObject {
    Q_OBJECT

private slots:
    void toPixelIsTheNearestPixelForEveryFloat() {
        constexpr std::uint64_t kFloats = std::uint64_t{1} << 32;
        const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
        std::atomic<std::uint64_t> mismatches{0};
        std::atomic<std::uint32_t> example{0};
        std::vector<std::thread> workers;
        for (unsigned w = 0; w < threads; ++w)
            workers.emplace_back([&, w] {
                std::uint64_t found = 0;
                for (std::uint64_t bits = w; bits < kFloats; bits += threads) {
                    const float t = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
                    const float nearest = std::floor(t / 15.0f + 0.5f);
                    const bool inRange = nearest >= 0.0f && nearest < float(twips::kLargestPixel);
                    const int pixel = twips::toPixel(t);
                    const bool pixelInRange = pixel >= 0 && pixel < twips::kLargestPixel;
                    if (inRange != pixelInRange || (inRange && pixel != static_cast<int>(nearest))) [[unlikely]] {
                        if (found++ == 0) example = static_cast<std::uint32_t>(bits);
                    }
                }
                mismatches += found;
            });
        for (std::thread& worker : workers) worker.join();
        QVERIFY2(mismatches == 0, qPrintable(QStringLiteral("%1 floats differ, %2 among them")
                                                 .arg(mismatches.load())
                                                 .arg(double(std::bit_cast<float>(example.load())), 0, 'g', 9)));
    }

    // The rows that the proof turns on: halfway between two pixels goes right; a hair less goes left, except where
    // single precision itself rounds the quotient up to the half.
    void halfwayGoesToTheNextPixel_data() {
        QTest::addColumn<float>("twips");
        QTest::addColumn<int>("pixel");
        QTest::newRow("7.5") << 7.5f << 1;
        QTest::newRow("-7.5") << -7.5f << 0;
        QTest::newRow("just below 7.5") << std::nextafter(7.5f, 0.0f) << 1;
        QTest::newRow("two steps below 7.5") << std::nextafter(std::nextafter(7.5f, 0.0f), 0.0f) << 0;
        QTest::newRow("just below -7.5") << std::nextafter(-7.5f, -8.0f) << -1;
        QTest::newRow("5002.5") << 5002.5f << 334;
        QTest::newRow("6000") << 6000.0f << 400;
        QTest::newRow("5000") << 5000.0f << 333;
    }

    void halfwayGoesToTheNextPixel() {
        QFETCH(float, twips);
        QFETCH(int, pixel);
        QCOMPARE(twips::toPixel(twips), pixel);
        QCOMPARE(twips::toPixel(twips), static_cast<int>(std::floor(twips / 15.0f + 0.5f)));
    }
};

QTEST_APPLESS_MAIN(TwipsTest)
#include "twips_test.moc"
