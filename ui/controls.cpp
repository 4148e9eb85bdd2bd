// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shape and static text controls of the game window.
#include "ui/controls.h"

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

void TShape::SetFocusRing(TFocusRing ring) {
    if (focusRing_ == ring)
        return;
    focusRing_ = ring;
    update();
}

void TShape::SetTint(qreal tint) {
    tint = std::clamp(tint, qreal(0), qreal(1));
    if (tint_ == tint)
        return;
    tint_ = tint;
    update();
}

namespace {

// Colour From drawn Share of the way to colour To.
QColor Mixed(TColor from, TColor to, qreal share) {
    const QColor a = ToQColor(from), b = ToQColor(to);
    const auto mix = [share](int x, int y) { return qRound(x + (y - x) * share); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

// The dashes of a line from First to Last (device pixels, both inside it): as close
// to Dash long with Gap between them as fits a whole number of dashes, the first
// starting at First and the last ending at Last, so that the corners are drawn.
QList<QPair<int, int>> Dashes(int first, int last, int dash, int gap) {
    const int length = last - first + 1;
    const int count = std::max(2, (length + gap) / (dash + gap));
    QList<QPair<int, int>> dashes;
    if (count * dash >= length) {
        dashes.append({first, last});
        return dashes;
    }
    const double step = double(length - dash) / (count - 1);
    for (int k = 0; k < count; ++k) {
        const int start = first + int(std::lround(k * step));
        dashes.append({start, std::min(last, start + dash - 1)});
    }
    return dashes;
}

} // namespace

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
    const QRect inside = pixels.adjusted(outline, outline, -outline, -outline);
    painter.fillRect(toLogical.mapRect(QRectF(inside)), Mixed(brushColor_, clSolved, tint_));
    if (focusRing_ == TFocusRing::None)
        return;

    // The ring in whole device pixels, as wide as three pixels of a cell square of the
    // layout's 60 pixels, enlarged or reduced with the square, never thinner than two.
    const qreal unit = device.width() / 60.0;
    const int width = std::max(2, qRound(3 * unit));
    const int gap = std::max(1, qRound(unit));
    const QRect ring = inside.adjusted(gap, gap, -gap, -gap);
    const QRect within = ring.adjusted(width, width, -width, -width);
    const auto side = [&](const QRect& band) {
        if (focusRing_ == TFocusRing::Numbers) {
            fill(band, clFocusRing);
            return;
        }
        const int dash = std::max(3, qRound(7 * unit)), space = std::max(2, qRound(4 * unit));
        const bool across = band.width() > band.height();
        for (const auto& [from, to] : across ? Dashes(band.left(), band.right(), dash, space)
                                             : Dashes(band.top(), band.bottom(), dash, space))
            fill(across ? QRect(QPoint(from, band.top()), QPoint(to, band.bottom()))
                        : QRect(QPoint(band.left(), from), QPoint(band.right(), to)),
                 clFocusRing);
    };
    side(QRect(ring.topLeft(), QPoint(ring.right(), within.top() - 1)));
    side(QRect(QPoint(ring.left(), within.bottom() + 1), ring.bottomRight()));
    side(QRect(ring.topLeft(), QPoint(within.left() - 1, ring.bottom())));
    side(QRect(QPoint(within.right() + 1, ring.top()), ring.bottomRight()));
    // A white line inside the ring, which sets it off from a red cell once more.
    if (brushColor_ != clWhite) {
        const int line = std::max(1, qRound(unit));
        fill(QRect(within.topLeft(), QPoint(within.right(), within.top() + line - 1)), clWhite);
        fill(QRect(QPoint(within.left(), within.bottom() - line + 1), within.bottomRight()),
             clWhite);
        fill(QRect(within.topLeft(), QPoint(within.left() + line - 1, within.bottom())), clWhite);
        fill(QRect(QPoint(within.right() - line + 1, within.top()), within.bottomRight()), clWhite);
    }
}

TBoardEdge::TBoardEdge(TLine line, QWidget* parent) : QWidget(parent), line_(line) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void TBoardEdge::SetCount(int count) {
    count = std::clamp(count, 0, 6);
    if (count_ == count)
        return;
    count_ = count;
    update();
}

void TBoardEdge::paintEvent(QPaintEvent*) {
    if (count_ == 0)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(clWhite));
    painter.setPen(ToQColor(clSurfaceText));
    painter.setFont(font());
    const bool columns = line_ == TLine::Columns;
    const qreal slot = (columns ? width() : height()) / qreal(count_);
    for (int k = 0; k < count_; ++k) {
        const QRectF place =
            columns ? QRectF(k * slot, 0, slot, height()) : QRectF(0, k * slot, width(), slot);
        painter.drawText(place, Qt::AlignCenter, QString::number(k + 1));
    }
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

QPointF TStaticText::NoteCentre(int Number) {
    // Each number in the same spot of every cell: 1 2 3 above, 4 5 6 below.  A circle
    // of radius 20 may stand on each corner of the cell's 60 x 60 square, 10 pixels
    // above and below the text, so the outermost glyphs keep 20 pixels from every
    // corner; the two rows keep a few pixels apart.
    constexpr qreal CentreX[3] = {16, 30, 44};
    constexpr qreal CentreY[2] = {12.5, 27.5};
    const int k = Number >= 1 && Number <= 6 ? Number - 1 : 0;
    return {CentreX[k % 3], CentreY[k / 3]};
}

void TStaticText::PaintNotes() {
    QPainter painter(this);
    // Drawn in the layout's pixels of a cell text, scaled to the text's size.
    painter.scale(width() / 60.0, height() / 40.0);
    painter.setPen(ToQColor(clSurfaceText));
    QFont small = font();
    small.setPixelSize(NotePixels);
    small.setBold(true);
    painter.setFont(small);
    for (int v = 1; v <= 6; ++v) {
        if (!(notes_ >> (v - 1) & 1u))
            continue;
        const QPointF centre = NoteCentre(v);
        painter.drawText(QRectF(centre - QPointF(10, 10), QSizeF(20, 20)), Qt::AlignCenter,
                         QString::number(v));
    }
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
    const bool down = isCheckable() && isChecked();
    if (!hasFocus() && !down)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The strong colour: the highlight where that stands out from the face by 3 : 1
    // at least (a dark desktop's highlight often does not), else the text colour.
    const QColor face = palette().color(QPalette::Button);
    const QColor highlight = palette().color(QPalette::Highlight);
    QColor text = palette().color(QPalette::ButtonText);
    const QColor strong = Contrast(highlight, face) >= 3 ? highlight : text;
    if (down) {
        // Filled in the strong colour, the caption on it in black or white.
        const QColor ink =
            Contrast(strong, Qt::black) >= Contrast(strong, Qt::white) ? Qt::black : Qt::white;
        painter.setPen(Qt::NoPen);
        painter.setBrush(strong);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(ink);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, this->text());
        text = ink;
    }
    if (!hasFocus())
        return;
    // The outer ring in the strong colour (on a button that is down, in its caption's
    // colour), a thin dotted one in the text colour inside it.
    painter.setBrush(Qt::NoBrush);
    const QRectF outer = QRectF(rect()).adjusted(3, 3, -3, -3);
    painter.setPen(QPen(down ? text : strong, 2));
    painter.drawRoundedRect(outer, 2, 2);
    painter.setPen(QPen(text, 1, Qt::DotLine));
    painter.drawRoundedRect(outer.adjusted(2, 2, -2, -2), 1, 1);
}
