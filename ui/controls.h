// The window's own small controls: a shape (cell square or clue circle) and a static text.
#pragma once

#include <QLabel>
#include <QWidget>

#include <cstdint>

// Colours as the game states them: 0x00BBGGRR.
using TColor = std::uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clYellow = 0x00FFFF;

QColor ToQColor(TColor color);

enum class TShapeType { stRectangle, stCircle };

// A rectangle or circle filling its bounds, with a brush colour that can be read
// back and a black solid outline one pixel wide.  It has no handler: a click on it
// does nothing.
class TShape : public QWidget {
    Q_OBJECT
public:
    explicit TShape(QWidget* parent = nullptr);

    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType shape);

    TColor BrushColor() const { return brushColor_; }
    void SetBrushColor(TColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TShapeType shape_ = TShapeType::stRectangle;
    TColor brushColor_ = clWhite;
};

// A transparent, borderless, horizontally centred plain text that reports clicks.
class TStaticText : public QLabel {
    Q_OBJECT
public:
    explicit TStaticText(QWidget* parent = nullptr);

signals:
    // A press and release of the left button inside the text.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};
