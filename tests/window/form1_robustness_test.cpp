/*
 * Drives Form1 with hostile combo text, every client-area size and a drawing call that fails
 * partway. Each test acts as the user or the windowing system through the press and expose
 * helpers, then checks the result. The text and failure tests use WrappedForm1 with its wrapper
 * field set to a WrappingSurface, and afterwards read that surface's recorded centres, reads, last
 * text and call count. The failure test then closes the run-time error report and expects Form1's
 * error exit status.
 */
#include <QRandomGenerator>
#include <QtTest>

#include "app/form1.h"
#include "core/beam_pattern.h"
#include "core/form1_handlers.h"
#include "form1_driving.h"
#include "run_time_error_report.h"
#include "wrapping_surface.h"

// Form1 under input and conditions that a careful user or an unlucky machine brings.
class Form1Robustness : public QObject {
    Q_OBJECT

private slots:
    void hostileTextPlotsWithItsDivisor_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("k");
        QTest::newRow("empty") << QString() << 10;
        QTest::newRow("100,000 characters") << QString(100'000, QChar('8')) << 10;
        QTest::newRow("outside the basic plane") << QStringLiteral("\U0001F30A 32 IDROFONI \U0001D4D8") << 10;
        QTest::newRow("control characters") << QStringLiteral("2\tIDROFONI\r\n\x01\x7f") << 10;
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + QStringLiteral("2 IDROFONI") << 10;
        // Each combo entry expects its own divisor k; with a trailing blank it expects 10, like
        // the hostile texts above.
        for (const auto& [entry, k] : {std::pair{"2 IDROFONI", 200},
                                       {"4 IDROFONI", 50},
                                       {"8 IDROFONI", 25},
                                       {"16 IDROFONI", 10},
                                       {"32 IDROFONI", 2}}) {
            QTest::newRow(entry) << QString::fromLatin1(entry) << k;
            QTest::newRow(qPrintable(QStringLiteral("%1 and a blank").arg(entry)))
                << QString::fromLatin1(entry) + ' ' << 10;
        }
    }

    void hostileTextPlotsWithItsDivisor() {
        QFETCH(QString, text);
        QFETCH(int, k);
        WrappedForm1 form1;
        WrappingSurface wrapper;
        form1.wrapper = &wrapper;
        form1.combo1()->setEditText(text);
        press(form1);

        // Whatever the text, one press yields exactly kBeamPasses circle centres and
        // kComboReadsPerPress reads of the combo text.
        QCOMPARE(wrapper.centres.size(), beam::kBeamPasses);
        QCOMPARE(wrapper.reads, beam::kComboReadsPerPress);
        // The field may hold less than was put in it (a line edit keeps 32,767 characters); what it holds is read.
        QVERIFY(wrapper.last_text == form1.combo1()->currentText().toStdU16String());
        // The expected first centre comes straight from BeamPoint and BeamResponse with argument
        // 90 and divisor k, converted to float as the surface receives it.
        const beam::SurfacePosition first = beam::BeamPoint(90, beam::BeamResponse(90, static_cast<std::int16_t>(k)));
        QCOMPARE(wrapper.centres.front().first, static_cast<float>(first.x));
        QCOMPARE(wrapper.centres.front().second, static_cast<float>(first.y));
    }

    void everySizeOfClientAreaClipsAndNothingFails_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1 x 1") << QSize(1, 1);
        QTest::newRow("restored, 312 x 213") << QSize(312, 213);
        QTest::newRow("7680 x 4320") << QSize(7680, 4320);
        QTest::newRow("0 x 0") << QSize(0, 0);
        QTest::newRow("200 x 0") << QSize(200, 0);
        QTest::newRow("0 x 100") << QSize(0, 100);
    }

    void everySizeOfClientAreaClipsAndNothingFails() {
        QFETCH(QSize, size);
        Form1 form1;
        form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form1));
        // The resize happens after the window is exposed, and processEvents lets it reach the
        // drawing layer before its size is compared.
        form1.resize(size);
        QCoreApplication::processEvents();
        QCOMPARE(form1.size(), size);
        QCOMPARE(form1.drawingLayer().size(), size);
        // An empty client area still reports its size, but its image is compared only when it has
        // pixels.
        if (!size.isEmpty()) QCOMPARE(form1.drawingLayer().image().size(), size);

        press(form1);
        expose(form1, QRect(QPoint(0, 0), size));
        QCoreApplication::processEvents();
        QVERIFY(!QApplication::activeModalWidget());  // no run-time error was reported

        // A client area that ends above the diagram, whose top lies at pixel row 333, shows nothing of it.
        if (size.height() < 333) {
            // The blank image takes the layer image's own format, so the comparison rests on
            // pixels alone.
            QImage blank(size, form1.drawingLayer().image().format());
            blank.fill(Qt::transparent);
            QCOMPARE(form1.drawingLayer().image(), blank);
            QVERIFY(form1.drawingLayer().keptRect().isEmpty());
        }
        // However large the window, the layer keeps the diagram's box only, some 450 pixels a side.
        QVERIFY(form1.drawingLayer().keptRect().width() <= 512 && form1.drawingLayer().keptRect().height() <= 512);
    }

    // A drawing operation fails at a random call, during a repaint or a press.
    void aFailureAnywhereIsReportedAndNothingFollows_data() {
        QTest::addColumn<bool>("duringPress");
        QTest::addColumn<int>("failAt");
        QRandomGenerator random(20261214);
        // The fixed seed gives the same four repaint rows and four press rows on every run;
        // bounded excludes its upper limit, so failAt is at least 1.
        for (int n = 0; n < 4; ++n) {
            const int repaintCall = random.bounded(1, 660'054);
            QTest::addRow("repaint, call %d", repaintCall) << false << repaintCall;
            const int pressCall = random.bounded(1, 768'061);
            QTest::addRow("press, call %d", pressCall) << true << pressCall;
        }
    }

    void aFailureAnywhereIsReportedAndNothingFollows() {
        QFETCH(bool, duringPress);
        QFETCH(int, failAt);
        WrappedForm1 form1;
        QVERIFY(showWholeDiagram(form1));

        // The surface is built to fail at call number failAt; the call count afterwards shows
        // whether drawing went past that call.
        WrappingSurface failing(static_cast<std::size_t>(failAt));
        form1.wrapper = &failing;
        if (duringPress) {
            press(form1);
        } else {
            expose(form1, QRect(0, 0, 1000, 800));
        }
        QCOMPARE(failing.calls, std::size_t(failAt));

        QString report;
        // closeReportAndAwaitExit closes the report and returns the exit status, which must be
        // Form1's run-time error status; the report text must contain 482.
        QCOMPARE(closeReportAndAwaitExit(form1, &report), Form1::kRunTimeErrorExitStatus);
        QVERIFY2(report.contains(QStringLiteral("482")), qPrintable(report));
        // The count is unchanged after the report closes and the application exits, so nothing was
        // drawn after the failure.
        QCOMPARE(failing.calls, std::size_t(failAt));
    }
};

QTEST_MAIN(Form1Robustness)
#include "form1_robustness_test.moc"
