// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the window's controls: place, size, caption and font of each.
#include "ui/layout.h"

#include <array>

namespace {

using enum TControlKind;
using diagora::words::TText;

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

} // namespace

std::span<const TControlLayout> FormControls() {
    return Controls;
}
