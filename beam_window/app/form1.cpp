#include "app/form1.h"

#include <QExposeEvent>
#include <QIcon>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include "app/form1_layout.h"
#include "core/form1_handlers.h"
#include "core/window_operations.h"
#include "pictures/picture_renderer.h"

namespace layout = form1_layout;

namespace {

QFont boldFont(double pointSize) {
    QFont font(QString::fromLatin1(layout::kFontFamily));
    font.setPointSizeF(pointSize);
    font.setBold(true);
    return font;
}

// The part of the window that an expose asks for anew. Qt 6 deprecates reading it, in favour of paint events,
// but on X11 a widget is not repainted when uncovered: its backing store is only flushed.
QRegion exposedRegion(const QExposeEvent* event) {
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return event->region();
    QT_WARNING_POP
}

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QString::fromLatin1(layout::kCaption));
    setWindowIcon(QIcon(QString::fromLatin1(layout::kIcon)));
    resize(layout::kRestoredClientArea.toPixels().size());

    combo1_->setGeometry(layout::kCombo1.toPixels());
    combo1_->setFont(boldFont(layout::kCombo1PointSize));
    combo1_->setEditable(true);
    // The text field keeps what is typed; nothing is added to the list or completed from it.
    combo1_->setInsertPolicy(QComboBox::NoInsert);
    combo1_->setCompleter(nullptr);
    for (const char* item : layout::kCombo1Items) combo1_->addItem(QString::fromLatin1(item), 0);
    combo1_->setCurrentIndex(-1);
    combo1_->setEditText(QString::fromStdU16String(layout::kCombo1Text));

    command1_->setText(QString::fromLatin1(layout::kCommand1Caption));
    command1_->setGeometry(layout::kCommand1.toPixels());
    command1_->setFont(boldFont(layout::kCommand1PointSize));
    command1_->setAutoDefault(false);
    command1_->setDefault(false);
    connect(command1_, &QPushButton::clicked, this, &Form1::command1Clicked);

    setTabOrder(combo1_, command1_);
    combo1_->setFocus();

    loadPictures();
    layer_.resize(size());

    // The native window tells which parts the windowing system wants drawn anew (see event()).
    winId();
}

void Form1::loadPictures() {
    for (std::size_t n = 0; n < layout::kImages.size(); ++n) {
        const layout::ImageElement& element = layout::kImages[n];
        QString error;
        if (std::optional<QImage> picture = beam::pictures::loadPicture(QString::fromLatin1(element.picture), &error))
            pictures_[n] = *std::move(picture);
        else
            qWarning("%s: %s", element.name, qPrintable(error));
    }
}

bool Form1::event(QEvent* event) {
    // Whenever the native window is made anew, its exposes are watched again.
    if (event->type() == QEvent::WinIdChange && windowHandle()) windowHandle()->installEventFilter(this);
    return QWidget::event(event);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        const QRegion region = exposedRegion(static_cast<QExposeEvent*>(event));
        if (windowHandle()->isExposed() && !region.isEmpty()) exposeRegion(region);
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::exposeRegion(const QRegion& region) {
    if (ended_) return;
    // What the handlers drew there is gone; the grid alone is drawn again, and only there.
    layer_.beginRegion(region);
    run(beam::form_paint);
    layer_.endRegion();
    // Qt paints the exposed part and sends it to the screen once this expose has passed the filter.
    update(region | layer_.takeChanged());
}

void Form1::command1Clicked() {
    run(beam::Command1_Click);
    // Painted and sent at once, rather than at the next update request, which an X11 window gets from a timer:
    // a press should reach the screen within one frame. Only what the handler drew in or erased is painted.
    repaint(layer_.takeChanged());
}

void Form1::run(void (*handler)(beam::WindowOperations&)) {
    if (ended_) return;
    try {
        handler(surface());
    } catch (const beam::RuntimeError& error) {
        ended_ = true;
        report(error);
    }
    layer_.flush();
}

void Form1::report(const beam::RuntimeError& error) {
    // The handler has stopped; the program ends when the report is closed.
    auto* box = new QMessageBox(QMessageBox::Critical, windowTitle(),
                                QStringLiteral("Errore di run-time %1").arg(error.code()), QMessageBox::Ok, this);
    box->setInformativeText(
        QStringLiteral("Oggetto: %1\nOperazione: %2")
            .arg(QString::fromStdString(error.object()), QString::fromStdString(error.operation())));
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this, [this] { emit ended(kRunTimeErrorExitStatus); });
    box->open();
}

void Form1::resizeEvent(QResizeEvent* event) {
    layer_.resize(size());
    QWidget::resizeEvent(event);
}

void Form1::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The windowless elements, from the bottom up.
    for (std::size_t n = 0; n < layout::kImages.size(); ++n) {
        if (n == layout::kImagesBelowLine1) {
            painter.setPen(QPen(Qt::red, layout::kLine1Width, Qt::SolidLine));
            painter.drawLine(layout::kLine1From.toPixels(), layout::kLine1To.toPixels());
        }
        painter.drawImage(layout::kImages[n].rect.toPixels().topLeft(), pictures_[n]);
    }

    layer_.paint(painter, event->rect());
}
