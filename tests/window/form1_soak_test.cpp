#include <QRandomGenerator>
#include <QtTest>
#include <cstddef>

#include "app/form1.h"
#include "form1_driving.h"

// The sanitizers' allocator: the bytes of heap in use, freed memory held in quarantine not counted.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace {
long long heapInUse() { return static_cast<long long>(__sanitizer_get_current_allocated_bytes()); }
}  // namespace

// A long session under the sanitizers: presses with the text changed between them, and exposes of random
// parts of the window. LeakSanitizer reports at exit; the heap in use must not grow on the way.
class Form1Soak : public QObject {
    Q_OBJECT

private slots:
    void thousandPressesAndExposesKeepTheHeapFlat() {
        Form1 form1;
        QVERIFY(showWholeDiagram(form1));

        const QStringList texts{"2 IDROFONI",  "4 IDROFONI",       "8 IDROFONI", "16 IDROFONI",
                                "32 IDROFONI", "n\u00b0 IDROFONI", "",           "typed by hand"};
        QRandomGenerator random(1214);
        const qsizetype layerBytes = form1.drawingLayer().image().sizeInBytes();
        const QRect kept = form1.drawingLayer().keptRect();
        long long settled = 0;
        for (int n = 0; n < 1'000; ++n) {
            form1.combo1()->setEditText(texts[random.bounded(texts.size())]);
            press(form1);

            const QPoint corner(random.bounded(1000), random.bounded(800));
            const QSize size(random.bounded(1, 1001 - corner.x()), random.bounded(1, 801 - corner.y()));
            expose(form1, QRect(corner, size));
            QCoreApplication::processEvents();

            if (n == 50) settled = heapInUse();
        }
        QCOMPARE(form1.drawingLayer().image().sizeInBytes(), layerBytes);
        QCOMPARE(form1.drawingLayer().keptRect(), kept);
        const long long grown = heapInUse() - settled;
        QVERIFY2(grown < 1'000'000, qPrintable(QStringLiteral("the heap grew by %1 bytes").arg(grown)));
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(Form1Soak)
#include "form1_soak_test.moc"
