// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shape and static text controls of the game window.
#include "ui/controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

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

void TShape::SetRing(bool ring) {
    if (ring_ == ring)
        return;
    ring_ = ring;
    update();
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Logical to device pixels: the scale factor of the display and the offset of
    // this control in the window's backing store.
    const QTransform toDevice = painter.deviceTransform();
    const qreal scale = toDevice.m11();
    const int outline = std::max(1, qRound(scale));

    if (shape_ == TShapeType::stCircle) {
        // The outline lies on the outermost pixels of the 1x circle, inside the bounds.
        const int width = ring_ ? 3 * outline : outline;
        const qreal half = width / scale / 2;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ToQColor(ring_ ? clMistake : clBlack), width / scale, Qt::SolidLine));
        painter.setBrush(ToQColor(brushColor_));
        painter.drawEllipse(
            QRectF(rect().adjusted(0, 0, -1, -1)).adjusted(half, half, -half, -half));
        return;
    }

    // The square's edges rounded to device pixels: a neighbour rounds the edge they
    // share in the same way, so their outlines abut.  The outline lies inside.
    const QRectF device = toDevice.mapRect(QRectF(rect()));
    const QRect pixels(QPoint(qRound(device.left()), qRound(device.top())),
                       QPoint(qRound(device.right()) - 1, qRound(device.bottom()) - 1));
    const QTransform toLogical = toDevice.inverted();
    const auto fill = [&](const QRect& devicePixels, TColor color) {
        painter.fillRect(toLogical.mapRect(QRectF(devicePixels)), ToQColor(color));
    };
    fill(pixels, clBlack);
    fill(pixels.adjusted(outline, outline, -outline, -outline), brushColor_);
}

TStaticText::TStaticText(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
}

void TStaticText::UseSurfaceText() {
    surfaceText_ = true;
    update();
}

void TStaticText::SetMistake(bool mistake) {
    if (mistake_ == mistake)
        return;
    mistake_ = mistake;
    update();
}

void TStaticText::SetNotes(std::uint8_t notes) {
    notes &= 0x3F;
    if (notes_ == notes)
        return;
    notes_ = notes;
    if (text().isEmpty())
        update();
}

void TStaticText::paintEvent(QPaintEvent* event) {
    if (!surfaceText_) {
        QLabel::paintEvent(event);
        return;
    }
    // What QLabel draws for a plain, unframed text, with the fixed colour as the pen;
    // an empty cell draws its notes, or nothing.
    if (text().isEmpty()) {
        if (notes_ != 0)
            PaintNotes();
        return;
    }
    QPainter painter(this);
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    if (mistake_) {
        // Underlined in the mistake colour, on white: readable and set apart on any
        // cell, the red selected one included, and not by its colour alone.
        QFont underlined = font();
        underlined.setUnderline(true);
        painter.setFont(underlined);
        const QRect box = painter.fontMetrics().boundingRect(contentsRect(), align, text());
        painter.fillRect(box.adjusted(-5, 0, 5, 0), ToQColor(clWhite));
        painter.setPen(ToQColor(clMistake));
        painter.drawText(contentsRect(), static_cast<int>(align), text());
        return;
    }
    painter.setPen(ToQColor(clSurfaceText));
    style()->drawItemText(&painter, contentsRect(), align, palette(), isEnabled(), text(),
                          QPalette::NoRole);
}

void TStaticText::PaintNotes() {
    // Each number in the same spot of every cell: 1 2 3 above, 4 5 6 below, drawn
    // around these centres in the 60 x 40 text of a cell.  A circle of radius 20 may
    // stand on each corner of the cell's 60 x 60 square, 10 pixels above and below
    // the text, so the outermost glyphs keep just over 20 pixels from every corner.
    constexpr int CentreX[3] = {17, 30, 43};
    constexpr int CentreY[2] = {11, 29};
    QPainter painter(this);
    painter.setPen(ToQColor(clSurfaceText));
    QFont small = font();
    small.setPixelSize(NotePixels);
    small.setBold(true);
    painter.setFont(small);
    for (int v = 1; v <= 6; ++v) {
        if (!(notes_ >> (v - 1) & 1u))
            continue;
        const QPoint centre(CentreX[(v - 1) % 3], CentreY[(v - 1) / 3]);
        painter.drawText(QRect(centre - QPoint(10, 10), QSize(20, 20)), Qt::AlignCenter,
                         QString::number(v));
    }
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

namespace {

// The contrast ratio of two colours by their relative luminance, 1 to 21.
double Contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

TButton::TButton(QWidget* parent) : QPushButton(parent) {}

void TButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // The outer ring in the highlight colour where that stands out from the face by
    // 3 : 1 at least (a dark desktop's highlight often does not), else in the text
    // colour; a thin dotted one in the text colour inside it.
    const QColor face = palette().color(QPalette::Button);
    const QColor highlight = palette().color(QPalette::Highlight);
    const QColor text = palette().color(QPalette::ButtonText);
    const QRectF outer = QRectF(rect()).adjusted(3, 3, -3, -3);
    painter.setPen(QPen(Contrast(highlight, face) >= 3 ? highlight : text, 2));
    painter.drawRoundedRect(outer, 2, 2);
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
    painter.drawRoundedRect(outer.adjusted(2, 2, -2, -2), 1, 1);
}
