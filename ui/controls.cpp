// The shape and static text controls of the game window.
#include "ui/controls.h"

#include <QMouseEvent>
#include <QPainter>

QColor ToQColor(TColor color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>(color >> 8 & 0xFF),
                  static_cast<int>(color >> 16 & 0xFF));
}

TShape::TShape(QWidget* parent) : QWidget(parent) {}

void TShape::SetShape(TShapeType shape) {
    shape_ = shape;
    update();
}

void TShape::SetBrushColor(TColor color) {
    if (brushColor_ == color)
        return;
    brushColor_ = color;
    update();
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(ToQColor(clBlack), 1, Qt::SolidLine));
    painter.setBrush(ToQColor(brushColor_));
    // The outline lies on the outermost pixels, inside the control's bounds.
    const QRect bounds = rect().adjusted(0, 0, -1, -1);
    if (shape_ == TShapeType::stCircle) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(QRectF(bounds).adjusted(0.5, 0.5, -0.5, -0.5));
    } else {
        painter.drawRect(bounds);
    }
}

TStaticText::TStaticText(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
}

void TStaticText::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void TStaticText::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}
