#include "form1_surface.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>
#include <functional>

#include "drawing_layer.h"

using ComboChange = std::function<void(QComboBox&)>;
Q_DECLARE_METATYPE(ComboChange)

namespace {

// Combo1 as the window sets it up, after the surface over it exists.
void setUpAsForm1(QComboBox& combo1) {
    combo1.setEditable(true);
    combo1.setInsertPolicy(QComboBox::NoInsert);
    for (const char* item : {"2 IDROFONI", "4 IDROFONI", "8 IDROFONI", "16 IDROFONI", "32 IDROFONI"})
        combo1.addItem(QString::fromLatin1(item), 0);
    combo1.setCurrentIndex(-1);
    combo1.setEditText(QStringLiteral("n\u00b0 IDROFONI"));
}

}  // namespace

class Form1SurfaceTest : public QObject {
    Q_OBJECT

private slots:
    // Whatever changes Combo1's current text, the next read gives the new one.
    void readsGiveComboCurrentText_data() {
        QTest::addColumn<ComboChange>("change");
        QTest::newRow("nothing") << ComboChange([](QComboBox&) {});
        QTest::newRow("typed") << ComboChange([](QComboBox& c) {
            c.lineEdit()->clear();
            QTest::keyClicks(&c, "2 idr");
        });
        QTest::newRow("edit text set") << ComboChange([](QComboBox& c) { c.setEditText("8 IDROFONI"); });
        QTest::newRow("line edit's text set") << ComboChange([](QComboBox& c) { c.lineEdit()->setText("x"); });
        QTest::newRow("item picked") << ComboChange([](QComboBox& c) { c.setCurrentIndex(4); });
        QTest::newRow("item picked, then none") << ComboChange([](QComboBox& c) {
            c.setCurrentIndex(4);
            c.setCurrentIndex(-1);
        });
        QTest::newRow("current item renamed") << ComboChange([](QComboBox& c) {
            c.setCurrentIndex(1);
            c.setItemText(1, "4 idrofoni");
        });
        QTest::newRow("current item removed") << ComboChange([](QComboBox& c) {
            c.setCurrentIndex(0);
            c.removeItem(0);
        });
        QTest::newRow("all items removed") << ComboChange([](QComboBox& c) {
            c.setCurrentIndex(2);
            c.clear();
        });
        QTest::newRow("made not editable") << ComboChange([](QComboBox& c) {
            c.setCurrentIndex(3);
            c.setEditText("typed");
            c.setEditable(false);
        });
        QTest::newRow("not editable, item picked") << ComboChange([](QComboBox& c) {
            c.setEditable(false);
            c.setCurrentIndex(2);
        });
        QTest::newRow("not editable, current item renamed") << ComboChange([](QComboBox& c) {
            c.setEditable(false);
            c.setCurrentIndex(2);
            c.setItemText(2, "renamed");
        });
        QTest::newRow("editable again") << ComboChange([](QComboBox& c) {
            c.setCurrentIndex(1);
            c.setEditable(false);
            c.setEditable(true);
        });
        QTest::newRow("line edit replaced")
            << ComboChange([](QComboBox& c) { c.setLineEdit(new QLineEdit(QStringLiteral("own"), &c)); });
    }

    void readsGiveComboCurrentText() {
        QFETCH(ComboChange, change);
        DrawingLayer layer;
        QComboBox combo1;
        Form1Surface surface(layer, combo1);
        setUpAsForm1(combo1);
        QCOMPARE(QString::fromStdU16String(surface.ReadComboText()), QStringLiteral("n\u00b0 IDROFONI"));

        change(combo1);
        QCOMPARE(QString::fromStdU16String(surface.ReadComboText()), combo1.currentText());
        QCOMPARE(QString::fromStdU16String(surface.ReadComboText()), combo1.currentText());
    }

    void aSurfaceGoneBeforeItsComboIsNotTold() {
        DrawingLayer layer;
        QComboBox combo1;
        setUpAsForm1(combo1);
        { Form1Surface surface(layer, combo1); }
        combo1.setEditText(QStringLiteral("after"));
        QCOMPARE(combo1.currentText(), QStringLiteral("after"));
    }
};

QTEST_MAIN(Form1SurfaceTest)
#include "form1_surface_test.moc"
