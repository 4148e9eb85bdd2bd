// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own small controls: a shape (cell square or clue circle) and a static text.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <cstdint>

// Colours as the game states them: 0x00BBGGRR.
using TColor = std::uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clCream = 0xF0FBFF; // RGB 255, 251, 240: the memos

// The cells, the circles and the memos keep their light colours on every desktop,
// so the texts on them are black on every desktop too; selected memo text is white
// on a blue dark enough for it (6 : 1).
inline constexpr TColor clSurfaceText = clBlack;
inline constexpr TColor clSelection = 0xAA641E; // RGB 30, 100, 170
inline constexpr TColor clSelectionText = clWhite;

// A mistake: a dark red, 7.4 : 1 on white and 6 : 1 on the circles' yellow.  A
// marked number stands on a white patch of its own, so it keeps that contrast on
// the red of the selected cell too.
inline constexpr TColor clMistake = 0x0000B0; // RGB 176, 0, 0

// The ring of the cell that has the keyboard focus: a dark blue, 13 : 1 on white and
// 3.3 : 1 on the red of the selected cell, with a white line inside it that sets it
// off from the red once more.
inline constexpr TColor clFocusRing = 0x782800; // RGB 0, 40, 120

// The cells of a solved board, for a moment: a pale green that black digits keep
// 17 : 1 on.
inline constexpr TColor clSolved = 0xD2F5D2; // RGB 210, 245, 210

QColor ToQColor(TColor color);

enum class TShapeType { stRectangle, stCircle };

// The ring that marks the cell square whose cell has the keyboard focus: none, solid
// while the keys write numbers, dashed while they write notes.
enum class TFocusRing { None, Numbers, Notes };

// A rectangle or circle filling its bounds, with a brush colour that can be read
// back and a black solid outline one pixel wide.  It has no handler: a click on it
// does nothing.  On a scaled display the outline is drawn in whole device pixels,
// as wide as one pixel enlarged (rounded, at least one), so that the outlines of
// neighbouring squares meet without a gap and every line of the board has one width.
class TShape : public QWidget {
    Q_OBJECT
public:
    explicit TShape(QWidget* parent = nullptr);

    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType shape);

    TColor BrushColor() const { return brushColor_; }
    void SetBrushColor(TColor color);

    // A circle with a ring: its outline drawn in clMistake, three pixels wide (the
    // mark of a broken circle).  A rectangle ignores it.
    bool Ring() const { return ring_; }
    void SetRing(bool ring);

    // A rectangle's focus ring, in clFocusRing inside its outline, three pixels wide
    // (enlarged with the square), a pixel's gap from the outline.  A circle ignores it.
    TFocusRing FocusRing() const { return focusRing_; }
    void SetFocusRing(TFocusRing ring);

    // How far a rectangle's fill is drawn towards clSolved, 0 (its brush colour) to 1;
    // the brush colour read back stays what it is.  Values outside 0..1 are clamped.
    qreal Tint() const { return tint_; }
    void SetTint(qreal tint);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TShapeType shape_ = TShapeType::stRectangle;
    TColor brushColor_ = clWhite;
    bool ring_ = false;
    TFocusRing focusRing_ = TFocusRing::None;
    qreal tint_ = 0;
};

// The numbers 1 to Count along one edge of the board, each centred on its column (a
// band above the board) or its row (a band beside it), small, in black on the white
// of the cells, as the cells' own texts are on every desktop.  It takes no input and
// is no control of its own to a screen reader: the cells' names say their rows and
// columns.
class TBoardEdge : public QWidget {
    Q_OBJECT
public:
    enum class TLine { Columns, Rows };
    TBoardEdge(TLine line, QWidget* parent = nullptr);

    TLine Line() const { return line_; }
    int Count() const { return count_; }
    // Count in 0..6; others are clamped.  The numbers share the widget's length evenly.
    void SetCount(int count);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TLine line_;
    int count_ = 0;
};

// A transparent, borderless, horizontally centred plain text; a click on it goes to
// what lies beneath (the window takes those on the board's texts for the board).
class TStaticText : public QLabel {
    Q_OBJECT
public:
    explicit TStaticText(QWidget* parent = nullptr);

    // From now on draws the text in clSurfaceText, for a text that lies on one of the
    // fixed light surfaces.  Leaves the palette (the desktop's), font, caption and
    // geometry alone; calling it again changes nothing.  A pen rather than a palette
    // of its own: 61 palettes would add a tenth to the window's construction.
    void UseSurfaceText();

    // Notes of a cell: bit v - 1 stands for the number v, drawn small in its own
    // fixed place (1 2 3 above, 4 5 6 below) while the caption is empty.  Leaves the
    // caption alone; bits above 6 are ignored.
    std::uint8_t Notes() const { return notes_; }
    void SetNotes(std::uint8_t notes);

    // Where note Number (1..6) is drawn: the centre of its digit in a cell text of the
    // layout's 60 x 40 pixels, and the notes' font size there (bold).  Both scale with
    // the text's size.  Numbers outside 1..6 give the centre of 1.
    static QPointF NoteCentre(int Number);
    static constexpr int NotePixels = 16;

    // A caption marked as a mistake: drawn in clMistake and underlined, on a white
    // patch just around it, over whatever lies beneath.
    bool Mistake() const { return mistake_; }
    void SetMistake(bool mistake);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintNotes();

    bool surfaceText_ = false;
    std::uint8_t notes_ = 0;
    bool mistake_ = false;
};

// A push button that shows whenever it has the keyboard focus, however it got it (a
// click, a key, the program), with a ring two pixels wide just inside its frame in
// the desktop's highlight colour (its text colour where the highlight is too close to
// the button's face), and a dotted line in the text colour inside that.  The colours
// come from the button's palette, so the mark stands out on light and dark desktops.
// A checkable button that is down is filled in that same colour, its caption bold in
// black or white, whichever stands out more: down and up differ at a glance on every
// desktop.
class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
