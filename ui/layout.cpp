// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the window's controls: place, size, caption and font of each.
#include "ui/layout.h"

#include <array>

#ifndef DIAGORA_VERSION
#error "DIAGORA_VERSION must be set by the build"
#endif

namespace {

// The adjacent literals join into one string with nothing put between them, so a sentence that
// runs on must keep its space before the closing quote, as in "each ". Only \n breaks a line here.
// The row edRules keeps just the pointer, which stays good because a literal lives as long as the
// program.
constexpr const char* RulesText =
    "Diagora rules:\n"
    "\n"
    "1. In each field of the NxN grid, write numbers from 1 to N, so that in each row and each "
    "column, each number is written exactly once.\n"
    "2. On some intersections of the grid lines there is a circle with a number and an operator "
    "(+, -, *, \u00F7).\n"
    "3. The circle number is the result of the operation, if the operator is applied to the "
    "number pairs of the two corresponding diagonals.\n"
    "4. An \"e\" or ab \"o\" instead of the number and operator mean that all numbers in the four "
    "neighbor cells must be even respectively odd.";

// Names two buttons by their captions, "Clear" and "Done", so a change to either caption in the
// table below needs the same change here.
constexpr const char* HelpText =
    "Diagora application help:\n"
    "\n"
    "Click the field, where you want to place a number, then click a number button to write it "
    "into the selected field. Use the \"Clear\" button to clear the selected field.\n"
    "\n"
    "When you have written all your numbers, push the \"Done\" button to check the solution.";

using enum TControlKind;

// Equal to the cell's side, so neighbouring squares meet without gap or overlap, and stepping from
// cell (0, 0) lands where Board.CellRect(r, c) does: for cell (0, 5), x is 8 + 5 * 60 = 308.
// Squares and number texts share it, which keeps each text within its square.
constexpr QPoint CellStep{Board.Cell, Board.Cell};

// The array takes its length from the rows, so a new row needs no count changed, but its place
// decides what it is stacked above. Designators must follow the order of TControlLayout's fields.
// In the row "bt%1" the sixth button starts at 400 + 5 * 48 = 640 and is 31 wide, which leaves 17
// pixels before "Clear" at 688.
constexpr auto Controls = std::to_array<TControlLayout>({
    // clang-format off
    {.Name = "shGrid%1%2", .Kind = Shape, .Geometry = Board.CellRect(0, 0), .Caption = nullptr,
     .Rows = 6, .Cols = 6, .Step = CellStep},
    {.Name = "StaticText1", .Kind = StaticText, .Geometry = {336, 6, 406, 30},
     .Caption = "Logic game: Diagora.", .FontPixels = 20, .Bold = true},
    {.Name = "edRules", .Kind = Memo, .Geometry = {8, 51, 1064, 150}, .Caption = RulesText},
    {.Name = "laGrid%1%2", .Kind = StaticText, .Geometry = Board.CellTextRect(0, 0),
     .Caption = "1", .FontPixels = 25, .Bold = true, .Rows = 6, .Cols = 6, .Step = CellStep},
    {.Name = "edHelp", .Kind = Memo, .Geometry = {400, 224, 672, 176}, .Caption = HelpText},
    {.Name = "btShow", .Kind = Button, .Geometry = {978, 553, 94, 31}, .Caption = "Show",
     .TabStop = false},
    {.Name = "btDone", .Kind = Button, .Geometry = {978, 512, 94, 31}, .Caption = "Done"},
    {.Name = "bt%1", .Kind = Button, .Geometry = {400, 419, 31, 31}, .Caption = "%1",
     .Cols = 6, .Step = {48, 0}},
    {.Name = "btClear", .Kind = Button, .Geometry = {688, 419, 94, 31}, .Caption = "Clear"},
    // In the free part of the number buttons' row; last in the tab order, and the N key.
    {.Name = "btNotes", .Kind = Button, .Geometry = {800, 419, 94, 31}, .Caption = "Notes",
     .Checkable = true},
    {.Name = "btClearAll", .Kind = Button, .Geometry = {978, 419, 94, 31},
     .Caption = "Clear all"},
    // Never shown: the template of the circle texts' font size.
    {.Name = "stOperator", .Kind = StaticText, .Geometry = {400, 560, 50, 24},
     .Caption = "Font", .FontPixels = 15, .Bold = true, .Visible = false},
    // clang-format on
});

} // namespace

// The span points into the constant array above, so it stays valid for the whole run and the
// caller frees nothing.
std::span<const TControlLayout> FormControls() {
    return Controls;
}

// The header's extern declaration gives this constant external linkage; a const at namespace scope
// would otherwise be private to its file. DIAGORA_VERSION must expand to a quoted string, since it
// is joined to the literals around it.
const TFormMessages Messages{
    .Solved = "You have successfully solved this Diagora puzzle!",
    .NotSolved = "Sorry. Your numbers are no valid solution of this Diagora puzzle !",
    .Copyright =
        "The Diagora puzzle type was found on the \"Ponderama\" puzzle website, which publishes "
        "it among many other logic puzzles; it was probably invented by the author of that "
        "website. The website offers its puzzles for free, non-commercial use, provided their "
        "source is named, so the puzzle type is used here on those terms. The Diagora "
        "application itself is freeware and open source, like all the puzzle and other "
        "applications on its author's own website.",
    .AboutTitle = "About \"Diagora\"",
    .About = "Logic game: Diagora.\r\n"
             "Fill the grid fields with numbers from 1 to N, in a way, that all diagonal "
             "operations are fulfilled.\r\n"
             "\r\n"
             "Version " DIAGORA_VERSION
             ", \u00A9 2026 the Diagora developers, released December 2026.\r\n"
             "See also: Source and copyright.",
};
