// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the window's controls: place, size, caption and font of each.
#include "ui/layout.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

using enum TControlKind;
using diagora::words::TText;

// Equal to the cell's side, so neighbouring squares meet without gap or overlap, and stepping from
// cell (0, 0) lands where Board.CellRect(r, c) does: for cell (0, 5), x is 8 + 5 * 60 = 308.
// Squares and number texts share it, which keeps each text within its square.
constexpr QPoint CellStep{Board.Cell, Board.Cell};

constexpr auto Controls = std::to_array<TControlLayout>({
    // clang-format off
    {.Name = "shGrid%1%2", .Kind = Shape, .Geometry = Board.CellRect(0, 0),
     .Rows = 6, .Cols = 6, .Step = CellStep},
    {.Name = "StaticText1", .Kind = StaticText, .Geometry = {336, 6, 406, 30},
     .Caption = TText::Heading, .FontPixels = 20, .Bold = true},
    {.Name = "edRules", .Kind = Memo, .Geometry = {8, 51, 1064, 150}, .Caption = TText::Rules},
    {.Name = "laGrid%1%2", .Kind = StaticText, .Geometry = Board.CellTextRect(0, 0),
     .Digits = "1", .FontPixels = 25, .Bold = true, .Rows = 6, .Cols = 6, .Step = CellStep},
    {.Name = "edHelp", .Kind = Memo, .Geometry = {400, 224, 672, 176}, .Caption = TText::Help},
    {.Name = "btShow", .Kind = Button, .Geometry = {978, 553, 94, 31}, .Caption = TText::Show,
     .TabStop = false},
    {.Name = "btDone", .Kind = Button, .Geometry = {978, 512, 94, 31}, .Caption = TText::Done},
    {.Name = "bt%1", .Kind = Button, .Geometry = {400, 419, 31, 31}, .Digits = "%1",
     .Cols = 6, .Step = {48, 0}},
    {.Name = "btClear", .Kind = Button, .Geometry = {688, 419, 94, 31}, .Caption = TText::Clear},
    // In the free part of the number buttons' row; last in the tab order, and the N key.
    {.Name = "btNotes", .Kind = Button, .Geometry = {800, 419, 94, 31}, .Caption = TText::Notes,
     .Checkable = true},
    {.Name = "btClearAll", .Kind = Button, .Geometry = {978, 419, 94, 31},
     .Caption = TText::ClearAll},
    // The hint, in the free part below the number buttons and left of "Done", clear of
    // the bottom line: shown from a Hint until the board changes or Escape puts it away.
    {.Name = "edHint", .Kind = Memo, .Geometry = {400, 458, 568, 90}, .Visible = false},
    // Never shown: the template of the circle texts' font size.
    {.Name = "stOperator", .Kind = StaticText, .Geometry = {400, 560, 50, 24},
     .Caption = TText::FontSample, .FontPixels = 15, .Bold = true, .Visible = false},
    // The status line, in the free part below the buttons beside the board: the size and
    // level of the puzzle on the board.
    {.Name = "stPuzzle", .Kind = StaticText, .Geometry = {400, 553, 560, 31}},
    // clang-format on
});

constexpr const TControlLayout& Row(std::string_view name) {
    for (const TControlLayout& row : Controls)
        if (name == row.Name)
            return row;
    throw "no such control"; // never at compile time: the names below are the table's
}

constexpr QRect TitlePlace = Row("StaticText1").Geometry;
constexpr QRect RulesPlace = Row("edRules").Geometry;
constexpr QRect HelpPlace = Row("edHelp").Geometry;
constexpr QRect NotesPlace = Row("btNotes").Geometry;
constexpr QRect ColumnPlace = Row("btClearAll").Geometry;
constexpr QRect StatusPlace = Row("stPuzzle").Geometry;
// The gap between neighbours in the row of the number buttons and the status line's to
// "Show".
constexpr int Gap = NotesPlace.left() - Row("btClear").Geometry.right() - 1;
constexpr int StatusGap = ColumnPlace.left() - StatusPlace.right() - 1;
constexpr int HintGap = ColumnPlace.left() - Row("edHint").Geometry.right() - 1;
// The margins left of the rules and right of the column, which the window keeps when it
// grows wider.
constexpr int LeftMargin = RulesPlace.left();
constexpr int RightMargin = Form.ClientSize.width() - ColumnPlace.right() - 1;
static_assert((Form.ClientSize.width() - TitlePlace.width()) / 2 == TitlePlace.left(),
              "the title stands in the middle of the window");

// How far the column moves right to keep its gap to a wider "Notes".
int ColumnPushed(const TGrowth& growth) {
    const int notesRight = NotesPlace.right() + growth.ClearWider + growth.NotesWider;
    return std::max(0, notesRight + Gap + 1 - (ColumnPlace.left() - growth.ColumnWider));
}

bool Named(const char* name, std::string_view which) {
    return name && which == name;
}

} // namespace

// The span points into the constant array above, so it stays valid for the whole run and the
// caller frees nothing.
std::span<const TControlLayout> FormControls() {
    return Controls;
}

QRect Grown(const char* Name, const QRect& Geometry, const TGrowth& Growth) {
    QRect place = Geometry;
    if (Geometry.top() > RulesPlace.bottom())
        place.translate(0, Growth.RulesTaller);
    if (Geometry.top() > HelpPlace.bottom() && Geometry.left() >= HelpPlace.left())
        place.translate(0, Growth.HelpTaller);
    const int pushed = ColumnPushed(Growth);
    if (Named(Name, "StaticText1")) {
        place.setWidth(place.width() + Growth.TitleWider); // in the middle, as in the layout
        place.moveLeft((GrownClientSize(Growth).width() - place.width()) / 2);
    } else if (Named(Name, "edRules")) {
        place.setHeight(place.height() + Growth.RulesTaller);
    } else if (Named(Name, "edHelp")) {
        place.setHeight(place.height() + Growth.HelpTaller);
    } else if (Named(Name, "btClear")) {
        place.setWidth(place.width() + Growth.ClearWider);
    } else if (Named(Name, "btNotes")) {
        place.translate(Growth.ClearWider, 0);
        place.setWidth(place.width() + Growth.NotesWider);
    } else if (Named(Name, "btClearAll") || Named(Name, "btDone") || Named(Name, "btShow")) {
        place.adjust(pushed - Growth.ColumnWider, 0, pushed, 0);
    } else if (Named(Name, "stPuzzle")) {
        const int columnLeft = ColumnPlace.left() - Growth.ColumnWider + pushed;
        place.setRight(std::min(place.right(), columnLeft - StatusGap - 1));
        place.setHeight(place.height() + Growth.StatusTaller);
    } else if (Named(Name, "edHint")) {
        const int columnLeft = ColumnPlace.left() - Growth.ColumnWider + pushed;
        place.setRight(std::min(place.right(), columnLeft - HintGap - 1));
    }
    return place;
}

QSize GrownClientSize(const TGrowth& Growth) {
    const int width = std::max({Form.ClientSize.width(),
                                ColumnPlace.right() + 1 + ColumnPushed(Growth) + RightMargin,
                                TitlePlace.width() + Growth.TitleWider + 2 * LeftMargin});
    const int bottom = Form.ClientSize.height() - StatusPlace.bottom() - 1; // below the last
    const QRect status = Grown("stPuzzle", StatusPlace, Growth);
    const int height =
        std::max(Form.ClientSize.height() + Growth.RulesTaller, status.bottom() + 1 + bottom);
    return {width, height};
}
