#include "app/form1.h"

#include <QLineEdit>
#include <QWindow>
#include <QtTest>

#include "app/italian_texts.h"
#include "core/form1_handlers.h"
#include "form1_driving.h"
#include "pictures/picture_renderer.h"
#include "run_time_error_report.h"
#include "wrapping_surface.h"

namespace {

// The top of the vertical axis, (6000, 5000) twips, is pixel (400, 333); the pass nearest 180 centres its
// circle there, whose top lies one pixel above the axis: red only when the pattern is plotted.
constexpr QPoint kAboveAxisTop(400, 332);

bool isRed(const QImage& image, QPoint p) { return image.pixel(p) == qRgb(255, 0, 0); }

// Red pixels off the two axes: the pattern's.
int patternPixels(const QImage& layer, const QRect& rect) {
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (x != 400 && y != 533 && isRed(layer, {x, y})) ++count;
    return count;
}

// Collects the regions that the window's paint events ask for.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget& widget, QRegion& painted) : painted_(painted) { widget.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted_ += static_cast<QPaintEvent*>(event)->region();
        return QObject::eventFilter(watched, event);
    }

private:
    QRegion& painted_;
};

}  // namespace

class Form1Test : public QObject {
    Q_OBJECT

private slots:
    void init() {
        form1_ = std::make_unique<WrappedForm1>();
        QVERIFY(showWholeDiagram(*form1_));
    }
    void cleanup() { form1_.reset(); }

    void layout() {
        Form1 fresh;
        QCOMPARE(fresh.windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(fresh.size(), QSize(312, 213));

        QComboBox* combo1 = fresh.combo1();
        QCOMPARE(combo1->geometry(), QRect(624, 360, 257, 45));
        QVERIFY(combo1->isEditable());
        QCOMPARE(combo1->currentText(), QStringLiteral("n\u00b0 IDROFONI"));
        const QStringList items{"2 IDROFONI", "4 IDROFONI", "8 IDROFONI", "16 IDROFONI", "32 IDROFONI"};
        QCOMPARE(combo1->count(), items.size());
        for (int n = 0; n < combo1->count(); ++n) {
            QCOMPARE(combo1->itemText(n), items[n]);
            QCOMPARE(combo1->itemData(n), QVariant(0));
        }
        QCOMPARE(combo1->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(combo1->font().pointSizeF(), 24.0);
        QCOMPARE(combo1->font().weight(), QFont::Bold);

        QPushButton* command1 = fresh.command1();
        QCOMPARE(command1->geometry(), QRect(728, 512, 121, 41));
        QCOMPARE(command1->text(), QStringLiteral("CALCOLO"));
        QVERIFY(!command1->isDefault());
        QVERIFY(!command1->autoDefault());
        QCOMPARE(command1->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(command1->font().pointSizeF(), 13.5);
        QCOMPARE(command1->font().weight(), QFont::Bold);

        QCOMPARE(combo1->nextInFocusChain(), command1);
    }

    void qtsOwnTextsAreItalian() {
        QTranslator translator;
        QVERIFY(installItalianTexts(translator));
        QCOMPARE(QLocale().language(), QLocale::Italian);
        QCOMPARE(QLocale().territory(), QLocale::Italy);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annulla"));
        QCoreApplication::removeTranslator(&translator);
    }

    void picturesStackAsLaidOut() {
        const QImage window = form1_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage& layer = form1_->drawingLayer().image();
        const auto picture = [](const char* path) {
            return beam::pictures::loadPicture(path)->convertToFormat(QImage::Format_RGB32);
        };
        // Where the handlers have drawn nothing, the window shows the picture on top at (x, y).
        const auto shows = [&](const QImage& top, QPoint origin, QRect area) {
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (qAlpha(layer.pixel(x, y)) == 0 &&
                        window.pixel(x, y) != top.pixel(x - origin.x(), y - origin.y()))
                        return false;
            return true;
        };
        // Image5 hides the top four pixel rows of Image4.
        QVERIFY(shows(picture(":/assets/image5.bmp"), {208, 112}, QRect(360, 504, 68, 4)));
        QVERIFY(shows(picture(":/assets/image4.bmp"), {360, 504}, QRect(360, 508, 68, 31)));
        // Image2 lies over Image1, and Line1 over both.
        QVERIFY(shows(picture(":/assets/image2.wmf"), {608, 56}, QRect(640, 56, 30, 40)));
        for (const QPoint onLine1 : {QPoint(688, 112), QPoint(744, 164), QPoint(806, 222)})
            QCOMPARE(window.pixel(onLine1), qRgb(255, 0, 0));
        // The yellow band of Image5, right of the vertical axis, where no grid line crosses it.
        QCOMPARE(window.pixel(404, 200), qRgb(255, 255, 0));
    }

    void focusStartsInCombo1() {
        QVERIFY(QTest::qWaitForWindowActive(form1_.get()));
        QCOMPARE(QApplication::focusWidget(), form1_->combo1());
    }

    void typedTextStaysAsTypedAndIsNotAddedToTheList() {
        QComboBox* combo1 = form1_->combo1();
        combo1->lineEdit()->clear();
        QTest::keyClicks(combo1, "2 idr");
        QTest::keyClick(combo1, Qt::Key_Return);
        QCOMPARE(combo1->currentText(), QStringLiteral("2 idr"));
        QCOMPARE(combo1->count(), 5);
    }

    void firstExposeDrawsTheGridWithoutPattern() {
        const QImage& layer = form1_->drawingLayer().image();
        QVERIFY(isRed(layer, {400, 333}));               // the top of the vertical axis
        QCOMPARE(layer.pixel(200, 540), qRgb(0, 0, 0));  // the outer circle, left
        QCOMPARE(patternPixels(layer, layer.rect()), 0);
    }

    void pressPlotsThePatternForEveryEntry() {
        for (int n = -1; n < form1_->combo1()->count(); ++n) {
            QComboBox* combo1 = form1_->combo1();
            if (n >= 0) combo1->setCurrentIndex(n);
            press(*form1_);
            const QImage& layer = form1_->drawingLayer().image();
            QVERIFY2(isRed(layer, kAboveAxisTop), qPrintable(combo1->currentText()));
            QVERIFY(patternPixels(layer, QRect(200, 333, 401, 200)) > 0);
            // Nothing below the horizontal axis but the lower edges of the circles centred on it.
            QCOMPARE(patternPixels(layer, QRect(0, 536, 1000, 264)), 0);
        }
    }

    void pressReadsThePickedOrTypedText() {
        WrappingSurface wrapper;
        form1_->wrapper = &wrapper;
        form1_->combo1()->setCurrentIndex(4);
        press(*form1_);
        QCOMPARE(wrapper.reads, beam::kComboReadsPerPress);
        QVERIFY(wrapper.first_text == u"32 IDROFONI" && wrapper.last_text == u"32 IDROFONI");

        form1_->combo1()->setEditText(QStringLiteral("8 IDROFONI"));
        press(*form1_);
        QVERIFY(wrapper.last_text == u"8 IDROFONI");
    }

    void changingTheTextDrawsNothing() {
        press(*form1_);
        const QImage before = form1_->drawingLayer().image().copy();
        form1_->combo1()->setCurrentIndex(0);
        QTest::keyClicks(form1_->combo1(), "typed");
        QCoreApplication::processEvents();
        QCOMPARE(form1_->drawingLayer().image(), before);
    }

    void secondPressClearsTheFirst() {
        form1_->combo1()->setCurrentIndex(0);
        press(*form1_);
        form1_->combo1()->setCurrentIndex(4);
        press(*form1_);

        Form1 once;
        QVERIFY(showWholeDiagram(once));
        once.combo1()->setCurrentIndex(4);
        press(once);
        QCOMPARE(form1_->drawingLayer().image(), once.drawingLayer().image());
    }

    void exposeDropsThePatternThereAndDrawsTheGridThere() {
        press(*form1_);
        const QImage pressed = form1_->drawingLayer().image().copy();
        const QRect exposed(360, 320, 60, 60);
        QVERIFY(patternPixels(pressed, exposed) > 0);

        expose(*form1_, exposed);

        Form1 gridOnly;
        QVERIFY(showWholeDiagram(gridOnly));
        const QImage grid = gridOnly.drawingLayer().image();
        const QImage layer = form1_->drawingLayer().image();
        for (int y = 0; y < layer.height(); ++y)
            for (int x = 0; x < layer.width(); ++x) {
                const QRgb expected = exposed.contains(x, y) ? grid.pixel(x, y) : pressed.pixel(x, y);
                if (layer.pixel(x, y) != expected) QFAIL(qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
            }
    }

    // A press repaints the diagram's box and nothing else of the window but under the two controls, which redraw
    // themselves (the button pressed and released, the combo box losing the focus). A repaint of part of the
    // window paints that part alone.
    void onlyWhatChangedIsPaintedAnew() {
        QRegion painted;
        PaintWatch watch(*form1_, painted);
        press(*form1_);
        QCoreApplication::processEvents();
        // The circles of the pattern reach one pixel above the top of the vertical axis.
        const QRegion diagram(QRect(QPoint(200, 332), QPoint(600, 733)));
        QCOMPARE(painted & diagram, diagram);
        QCOMPARE(painted - diagram - form1_->combo1()->geometry() - form1_->command1()->geometry(), QRegion());

        painted = QRegion();
        expose(*form1_, QRect(10, 10, 30, 30));
        QCoreApplication::processEvents();
        QCOMPARE(painted, QRegion(10, 10, 30, 30));
    }

    // A native window made anew is watched as the first was: its exposes still draw the grid.
    void aNewNativeWindowIsWatchedToo() {
        const QPointer<QWindow> first = form1_->windowHandle();
        form1_->makeNativeWindowAnew();
        QVERIFY(showWholeDiagram(*form1_));
        QVERIFY(!first);
        press(*form1_);
        QVERIFY(isRed(form1_->drawingLayer().image(), kAboveAxisTop));
        expose(*form1_, QRect(360, 320, 60, 60));
        QVERIFY(!isRed(form1_->drawingLayer().image(), kAboveAxisTop));
    }

    void aFailedOperationIsReportedAndEndsTheProgram() {
        WrappingSurface failing(40);  // Clear, 37 radial lines, then the first point of the circles
        form1_->wrapper = &failing;
        press(*form1_);
        QCOMPARE(failing.calls, std::size_t{40});

        QString report;
        const int status = closeReportAndAwaitExit(*form1_, &report);

        QCOMPARE(status, Form1::kRunTimeErrorExitStatus);
        QVERIFY2(report.contains("482") && report.contains("Form1") && report.contains("SetPoint"), qPrintable(report));
        // The handlers run no more: what was drawn stays, and no operation follows.
        expose(*form1_, QRect(0, 0, 1000, 800));
        press(*form1_);
        QCOMPARE(failing.calls, std::size_t{40});
    }

private:
    std::unique_ptr<WrappedForm1> form1_;
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
