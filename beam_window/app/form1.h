#pragma once

#include <QPushButton>
#include <QWidget>
#include <array>

#include "app/combo1.h"
#include "app/drawing_layer.h"
#include "app/form1_surface.h"

namespace beam {
class RuntimeError;
}  // namespace beam

// The program's one window. It answers two events: the windowing system's request to draw part of the
// client area anew (form_paint) and the click of Command1 (Command1_Click). What the handlers draw lies in
// a layer over the pictures and the line and under the two controls; it is not kept where the window is
// drawn anew.
class Form1 : public QWidget {
    Q_OBJECT

public:
    // The exit status of a program ended by a run-time error.
    static constexpr int kRunTimeErrorExitStatus = 1;

    explicit Form1(QWidget* parent = nullptr);

    Combo1* combo1() const { return combo1_; }
    QPushButton* command1() const { return command1_; }
    const DrawingLayer& drawingLayer() const { return layer_; }

signals:
    // A run-time error has been reported and the report closed: the program is to end with this status.
    void ended(int exitStatus);

protected:
    // What the handlers draw on and read Combo1's text through: the window's drawing layer and Combo1.
    virtual beam::WindowOperations& surface() { return surface_; }

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The windowing system asks for this part of the client area to be drawn anew.
    void exposeRegion(const QRegion& region);
    void command1Clicked();
    void run(void (*handler)(beam::WindowOperations&));
    void report(const beam::RuntimeError& error);
    void loadPictures();

    Combo1* combo1_ = new Combo1(this);
    QPushButton* command1_ = new QPushButton(this);
    std::array<QImage, 5> pictures_;  // Image1 to Image5
    DrawingLayer layer_;
    Form1Surface surface_{layer_, *combo1_};
    bool ended_ = false;  // a run-time error has stopped the handlers for good
};
