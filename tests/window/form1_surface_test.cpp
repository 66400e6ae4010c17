/*
 * Checks that Form1Surface::ReadComboText always gives Combo1's current text, however that text
 * was last changed. Each test builds a DrawingLayer and a Combo1, then the surface over them, and
 * only then sets Combo1 up as the window does, so the reads must follow changes made after the
 * surface exists. The data-driven test runs one change per row and compares the read with
 * QComboBox::currentText and with Combo1's own UTF-16 accessor. The other tests check that each
 * read is a separate copy and that a fresh Combo1 has no text.
 */
#include "app/form1_surface.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>
#include <functional>

#include "app/combo1.h"
#include "app/drawing_layer.h"

using ComboChange = std::function<void(QComboBox&)>;
// Registers the std::function type so that a QTest data column can hold it and QFETCH can return
// it.
Q_DECLARE_METATYPE(ComboChange)

namespace {

// Combo1 as the window sets it up, after the surface over it exists.
void setUpAsForm1(Combo1& combo1) {
    // Editable with NoInsert, so text typed and confirmed stays in the edit field and is never
    // added as a sixth item.
    combo1.setEditable(true);
    combo1.setInsertPolicy(QComboBox::NoInsert);
    for (const char* item : {"2 IDROFONI", "4 IDROFONI", "8 IDROFONI", "16 IDROFONI", "32 IDROFONI"})
        combo1.addItem(QString::fromLatin1(item), 0);
    // Index -1 leaves no item chosen, so the prompt set next becomes the current text without
    // matching any item.
    combo1.setCurrentIndex(-1);
    combo1.setEditText(QStringLiteral("n\u00b0 IDROFONI"));
}

}  // namespace

class Form1SurfaceTest : public QObject {
    Q_OBJECT

private slots:
    // Whatever changes Combo1's current text, by the user or by code, the next read gives the new one: the text
    // that Combo1 keeps for the reads follows every change.
    void readsGiveComboCurrentText_data() {
        QTest::addColumn<ComboChange>("change");
        QTest::newRow("nothing") << ComboChange([](QComboBox&) {});
        QTest::newRow("typed") << ComboChange([](QComboBox& c) {
            // Clearing first makes the expected text exactly the typed keys rather than the prompt
            // with the keys appended.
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
        // Removing or renaming the current item, or clearing the list, lets Qt decide the new
        // current text; the row demands only that the read agrees with currentText afterwards.
        QTest::newRow("current item removed") << ComboChange([](QComboBox& c) {
            c.setCurrentIndex(0);
            c.removeItem(0);
        });
        QTest::newRow("all items removed") << ComboChange([](QComboBox& c) {
            c.setCurrentIndex(2);
            c.clear();
        });
        // Turning editing off removes the line edit, so the current text comes from the chosen
        // item rather than from the typed text.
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
        // The combo takes ownership of the new line edit, and reads must follow its text rather
        // than the one it replaced.
        QTest::newRow("line edit replaced")
            << ComboChange([](QComboBox& c) { c.setLineEdit(new QLineEdit(QStringLiteral("own"), &c)); });
    }

    void readsGiveComboCurrentText() {
        QFETCH(ComboChange, change);
        DrawingLayer layer;
        Combo1 combo1;
        // The surface is built before setUpAsForm1 runs, as in the window, so even the prompt must
        // reach it through later changes.
        Form1Surface surface(layer, combo1);
        setUpAsForm1(combo1);
        QCOMPARE(QString::fromStdU16String(surface.ReadComboText()), QStringLiteral("n\u00b0 IDROFONI"));

        change(combo1);
        QCOMPARE(QString::fromStdU16String(surface.ReadComboText()), combo1.currentText());
        // Combo1's UTF-16 text must agree too, since the surface may read through it.
        QCOMPARE(QString::fromStdU16String(combo1.currentTextUtf16()), combo1.currentText());
    }

    // Each read hands over a copy: what the caller does with it does not reach the next read.
    void everyReadIsTheCallersOwnCopy() {
        DrawingLayer layer;
        Combo1 combo1;
        Form1Surface surface(layer, combo1);
        setUpAsForm1(combo1);
        std::u16string first = surface.ReadComboText();
        // Overwriting the returned string must leave the next read unchanged, which shows the
        // caller was not handed Combo1's own storage.
        first.assign(u"changed by the caller");
        QVERIFY(surface.ReadComboText() == u"n\u00b0 IDROFONI");
    }

    void aFreshCombo1HasNoText() {
        // Nothing set up, not even the prompt, so both accessors start empty.
        const Combo1 combo1;
        QVERIFY(combo1.currentTextUtf16().empty());
        QVERIFY(combo1.currentText().isEmpty());
    }
};

QTEST_MAIN(Form1SurfaceTest)
#include "form1_surface_test.moc"
