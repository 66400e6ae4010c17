#pragma once

#include <QExposeEvent>
#include <QtTest>

#include "app/form1.h"

// Working Form1 in the tests as the user and the windowing system do.

// Shows the window at a client area that holds the whole diagram; false if it never comes on screen.
inline bool showWholeDiagram(Form1& form1) {
    form1.resize(1000, 800);
    form1.show();
    return QTest::qWaitForWindowExposed(&form1);
}

inline void press(Form1& form1) { QTest::mouseClick(form1.command1(), Qt::LeftButton); }

// The windowing system asks for this part of the client area to be drawn anew.
inline void expose(Form1& form1, const QRegion& region) {
    QExposeEvent event(region);
    QCoreApplication::sendEvent(form1.windowHandle(), &event);
}
