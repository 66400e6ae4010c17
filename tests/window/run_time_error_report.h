#pragma once

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

#include "app/form1.h"

// Waits for the report of a run-time error, closes it as a user would, and returns the exit status with which
// the program then ends; the report's texts go to *report.
inline int closeReportAndAwaitExit(Form1& form1, QString* report) {
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            *report = box->text() + '\n' + box->informativeText();
            box->accept();
        }
    });
    closer.start(10);
    QEventLoop loop;
    QObject::connect(&form1, &Form1::ended, &loop, &QEventLoop::exit);
    return loop.exec();
}
