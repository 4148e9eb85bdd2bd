// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's layout: the form, the board's geometry and the table of its controls.
#pragma once

#include "presentation/words.h"
#include "ui/growth.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <span>

// The board, in pixels of the client area.  Cell (r, c) is row r from the top and
// column c from the left; interior point [r][c] is the corner that cells (r, c),
// (r, c+1), (r+1, c) and (r+1, c+1) share.
struct TBoardGeometry {
    QPoint Origin;           // top left corner of cell (0, 0)
    int Cell;                // side of a cell square
    int LabelBand;           // bare band of the square above and below its number text
    QPoint CircleOffset;     // a circle's top left corner, from that of its cell (r, c)
    int CircleSize;          // side of the circle's bounds
    QPoint CircleTextOffset; // a circle text's top left corner, from that of its cell (r, c)
    QSize CircleTextSize;    // 17 high: a static text's default height
    // The numbers along the board's edges: the columns' in a band this high, this far
    // above the board; the rows' in a band this wide, this far right of it.
    int EdgeBand;
    int EdgeGap;
    int EdgeFontPixels;

    // The square of cell (r, c).  Reads only the geometry; r and c are not checked,
    // so values outside 0..5 give squares off the board, as the arithmetic says.
    constexpr QRect CellRect(int r, int c) const {
        return {Origin.x() + Cell * c, Origin.y() + Cell * r, Cell, Cell};
    }
    // The number text of cell (r, c): its square less a band above and below.  Same
    // reading and checking as CellRect.
    constexpr QRect CellTextRect(int r, int c) const {
        return CellRect(r, c).adjusted(0, LabelBand, 0, -LabelBand);
    }
    // The band of the column numbers above a board of Size columns, and that of the
    // row numbers right of it.  Size is not checked.
    constexpr QRect ColumnNumbersRect(int Size) const {
        return {Origin.x(), Origin.y() - EdgeGap - EdgeBand, Cell * Size, EdgeBand};
    }
    constexpr QRect RowNumbersRect(int Size) const {
        return {Origin.x() + Cell * Size + EdgeGap, Origin.y(), EdgeBand, Cell * Size};
    }
};

inline constexpr TBoardGeometry Board{
    .Origin = {8, 224},
    .Cell = 60,
    .LabelBand = 10,
    .CircleOffset = {40, 40},
    .CircleSize = 40,
    .CircleTextOffset = {42, 48},
    .CircleTextSize = {36, 17},
    .EdgeBand = 18,
    .EdgeGap = 3,
    .EdgeFontPixels = 13,
};

// Rect of the layout drawn at Zoom: each edge at its place times Zoom, rounded, so
// that rectangles that abut in the layout abut at every zoom.  Reads nothing else.
inline QRect Zoomed(const QRect& rect, double zoom) {
    const auto at = [zoom](int edge) { return static_cast<int>(edge * zoom + 0.5); };
    return QRect(QPoint(at(rect.left()), at(rect.top())),
                 QPoint(at(rect.left() + rect.width()) - 1, at(rect.top() + rect.height()) - 1));
}

// A font size of the layout drawn at Zoom: never larger than that share of it, so that
// every text keeps the room it has in the layout; at least one pixel.
inline int ZoomedPixels(int pixels, double zoom) {
    return zoom >= 1 ? pixels : std::max(1, static_cast<int>(pixels * zoom + 1e-6));
}

// The window itself (its caption is the words' TText::Caption).
struct TFormLayout {
    QSize ClientSize; // the client area below the menu bar
    QPoint Place;     // outer top left corner on the screen
    int FontPixels;   // the window font, regular; every control without a font of its own
    const char* Face; // the window font's face; where it is missing the system's serves
};

inline constexpr TFormLayout Form{
    .ClientSize = {1078, 590},
    .Place = {248, 56},
    .FontPixels = 17,
    .Face = "Liberation Sans",
};

enum class TControlKind { Shape, StaticText, Memo, Button };

// One row of the control table.  A row may stand for a block of Rows x Cols
// controls, Step apart: the cells are named with their row and column digits from
// 0 ("shGrid05"), a single row of controls with its number from 1 ("bt1", caption
// "1") wherever Name or Digits holds "%1".
struct TControlLayout {
    const char* Name;
    TControlKind Kind;
    QRect Geometry;               // of the first control of a block
    const char* Digits = nullptr; // a caption of digits, no words; nullptr for none
    diagora::words::TText Caption = diagora::words::TText::None; // the caption's words
    int FontPixels = 0;                                          // 0: the window font
    bool Bold = false;
    bool TabStop = true; // buttons only; the other kinds never take the Tab key
    bool Visible = true;
    int Rows = 1;
    int Cols = 1;
    QPoint Step{};
    bool Checkable = false; // buttons only: a button that stays down until pressed again
};

// The controls in their creation order, which is also their stacking order: the
// cell squares beneath everything else.  A fixed table: reads and changes nothing,
// and the window reads it once, while it is created.
std::span<const TControlLayout> FormControls();

// (TGrowth, what a language's texts need beyond the layout's places: ui/growth.h.)
// Where a control of the layout with Geometry stands once Growth is given room: Name is
// that of a row of FormControls() (its first control's Geometry, or a later one's of its
// block), or nullptr for a piece of the board (a circle, the edges' numbers), which only
// moves down with the rules.  The column of "Clear all", "Done" and "Show" keeps its
// right edge where it can, and moves right, with the window's edge, as far as "Notes"
// needs; the title stays in the middle of the client area; the status line keeps a gap to
// "Show", the hint one to the column.  Reads only its arguments.
QRect Grown(const char* Name, const QRect& Geometry, const TGrowth& Growth);
// The client area that holds the layout with Growth, the layout's margins beside its
// widest parts kept: never smaller than Form's.
QSize GrownClientSize(const TGrowth& Growth);
