// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's words: the names and sentences of its hints, checks and screen-reader texts.
#pragma once

#include "model/state.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace diagora {

// How a list joins its items: "1, 3 and 4" (And), "1, 3, 4" (Commas), "row 1, column
// 2; row 3, column 4 and row 5, column 6" (Groups, for items with commas of their
// own), or sentences one after the other with a blank between them (Sentences).
enum class TList { And, Commas, Groups, Sentences };

// Items joined as Kind says; the empty text for none, the item alone for one.  Reads
// nothing else.
std::string ListWords(const std::vector<std::string>& Items, TList Kind);

// Template with its numbered places {1}, {2}, ... filled by Values in order: "Row {1},
// column {2}" with "2" and "3" gives "Row 2, column 3".  A place without a value, and
// any other brace, stays as it is written.  Reads nothing else.
std::string Fill(std::string_view Template, std::initializer_list<std::string_view> Values);

// "Row 2, column 3" for cell (Row, Col), both counted from 0 and written one more.
// Reads nothing else; any numbers are written as given.
std::string CellWords(std::int32_t Row, std::int32_t Col);

// "row 4" or "column 4" for line Index (from 0) of the board: Row true for a row.
std::string LineWords(bool Row, std::int32_t Index);

// A circle in words: "sum 8", "difference 1", "product 12", "quotient 2", "all even"
// or "all odd".  The empty text for no circle or an Op this game never writes.  Reads
// only Op and Value.
std::string CircleWords(const TOperator& Point);

// A circle's rule whole, as a sentence: "Quotient 2: on both diagonals the left
// number divided by the right one is 2."  The empty text where CircleWords gives one.
std::string CircleRuleWords(const TOperator& Point);

// Where the circle at interior point [Row][Col] (from 0) stands: "between rows 2 and
// 3, columns 3 and 4".
std::string CirclePlaceWords(std::int32_t Row, std::int32_t Col);

// Where the circle at point [PointRow][PointCol] stands on cell (Row, Col): "upper
// left", "upper right", "lower left" or "lower right"; the empty text when it is not
// at one of the cell's corners.
std::string CornerWords(std::int32_t Row, std::int32_t Col, std::int32_t PointRow,
                        std::int32_t PointCol);

// A circle at a corner of a cell: "circle sum 8 at upper right" (Circle is CircleWords,
// Corner CornerWords).
std::string CornerCircleWords(std::string_view Circle, std::string_view Corner);

// "1 cell" or "3 cells": Count with the noun, singular for one.  Noun and Nouns are
// the two forms.
std::string CountWords(std::int32_t Count, std::string_view Noun, std::string_view Nouns);

// What a cell holds: "5", "5, mistake" for a number marked as one, "empty", or
// "empty, notes 1, 3, 4" (Notes bit v - 1 for note v; left out for a number).
std::string CellContentWords(std::int32_t Number, TNumberSet Notes, bool Mistake);

// "6 by 6, 4 circles" ("1 circle" for one): a board's size and circles.
std::string BoardWords(std::int32_t Size, std::int32_t Circles);

// The names a screen reader reads: a cell, "Row 2, column 3, 5, selected" (Cell is
// CellWords, Content CellContentWords); a circle, "sum 5, between rows 2 and 3,
// columns 3 and 4, broken." (Circle is CircleWords, Place CirclePlaceWords); the
// board, "Diagora board, 6 by 6, 4 circles" (Board is BoardWords).
std::string CellName(std::string_view Cell, std::string_view Content, bool Selected);
std::string CircleName(std::string_view Circle, std::string_view Place, bool Broken);
std::string BoardName(std::string_view Board);

// Two sentences one after the other, with a blank between them; Sentences joins any
// number so (ListWords with TList::Sentences).
std::string Joined(std::string_view First, std::string_view Then);
std::string Sentences(const std::vector<std::string>& Each);

// "Main menu": the name a screen reader gives the window's menu bar; what the help
// window's text is, as a reader describes it.
std::string MainMenuName();
std::string HelpDescription();

// The sentences said when something happens.  Each is a whole sentence and ends
// with its full stop; the ones with places take the words they name.
namespace say {
// A new puzzle: "New puzzle, 6 by 6, 4 circles." (Board is BoardWords), or "New
// puzzle, 6 by 6, 4 circles. It has one solution." where OneSolution, then Circles
// (each a sentence, a circle's CircleName), joined by blanks.
std::string NewPuzzle(std::string_view Board, bool OneSolution,
                      const std::vector<std::string>& Circles);
// The board's keys, with "The puzzle has one solution. " first where OneSolution.
std::string BoardKeys(bool OneSolution);
// The modes.
std::string NotesOn();
std::string NotesOff();
std::string MarksOn();
std::string MarksOff();
std::string SolutionShown();
// What a cell holds now, told after a change: "5." where the reader is on the cell,
// "Row 2, column 3, 5." elsewhere.
std::string Holds(std::string_view Content);
std::string CellHolds(std::string_view Cell, std::string_view Content);
// After a wrong "Done" was taken back.
std::string Reopened();
// What a key or click on a closed board can still lead to, by the board's state.
std::string Solved();   // after a right "Done": only a new puzzle
std::string Failed();   // after a wrong "Done": Show, Undo, a new puzzle
std::string Revealed(); // after "Show": only a new puzzle
// "Undone: Row 2, column 3, empty." and "Redone: …": Cell is CellWords and Content
// CellContentWords of the cell the step changed.
std::string Undone(std::string_view Cell, std::string_view Content);
std::string Redone(std::string_view Cell, std::string_view Content);
// An undo or redo whose cell the reader has just been told: "Undone." and "Redone."
std::string UndoneHere();
std::string RedoneHere();
// An undone "Clear all": "Undone: 7 cells came back."
std::string ClearAllUndone(std::int32_t Cells);
// "Clear all", and a redone "Clear all".
std::string AllCleared();
std::string ClearAllRedone();
// A number written that took Note out of Cells other cells: "Note 5 left 3 other cells."
std::string NotesRemoved(std::int32_t Note, std::int32_t Cells);
// Refused keys: a note in a cell that holds a number; a note above the board's size.
std::string NoNoteOnNumber();
std::string NoteTooLarge(std::int32_t Size);
// "Row 2: 5, empty, 3, …" (Line is LineWords, capitalised here; Contents the cells'
// CellContentWords in order).
std::string LineReading(std::string_view Line, const std::vector<std::string>& Contents);
// The circles at the corners of Cell: "Row 2, column 3: circle sum 8 at upper right,
// circle all odd at lower left." or, for no Circles, "Row 2, column 3: no circle at
// its corners."; Circles are CornerCircleWords.
std::string CornerCirclesReading(std::string_view Cell, const std::vector<std::string>& Circles);
// A circle broken by a write: "Circle sum 7 at lower right broken."
std::string CircleBroken(std::string_view Circle, std::string_view Corner);
// What Puzzle > Check finds, each beginning with EmptyCells: "No cell is empty.",
// "1 cell is empty.", "3 cells are empty."; then "All that is written fits the
// rules.", "Row 2, column 3: 5 is larger than 4." (Cell is CellWords), "Row 2 holds
// 5 more than once." (Line is LineWords), "The circle sum 8, between rows 2 and 3,
// columns 3 and 4, does not hold." (CircleWords and CirclePlaceWords); a full board
// that fits says so alone.
std::string EmptyCells(std::int32_t Count);
std::string AllFits(std::string_view Empty);
std::string FullAndFitting();
std::string TooLarge(std::string_view Empty, std::string_view Cell, std::int32_t Value,
                     std::int32_t Size);
std::string LineRepeat(std::string_view Empty, std::string_view Line, std::int32_t Value);
std::string CircleDoesNotHold(std::string_view Empty, std::string_view Circle,
                              std::string_view Place);
} // namespace say

// The words of a hint's explanation.  Each sentence is a whole template whose
// numbered places {1}, {2}, ... FillWords fills; the parts come from the functions
// below.  The sentences:
namespace hintwords {
// A step that takes candidates: {1} the reason (its rule's), {2} the cells, {3} the
// numbers they keep.  E.g. "The pair 5 and 6 in row 4, columns 2 and 3 leaves row 4,
// column 5 only 1 and 3."
inline constexpr const char* Leaves = "{1} leaves {2} only {3}.";
inline constexpr const char* Leave = "{1} leave {2} only {3}."; // a plural reason
// The same for cells that keep many numbers: {3} the numbers they lose.
inline constexpr const char* RulesOut = "{1} rules out {3} in {2}.";
inline constexpr const char* RuleOutPlural = "{1} rule out {3} in {2}.";
// The reasons and the placements' sentences are the rules' own, in RuleTable
// (model/reasoning.h).
// Hints without a chain of steps: {1} the cell, {2} its number.  A number written
// that no solution keeps; a free choice where the puzzle has more than one solution;
// the one number left by trying the others; and a full board that fits.
inline constexpr const char* WrongNumber = "{1}: the {2} there cannot be part of a solution.";
inline constexpr const char* FreeChoice =
    "{1} can be {2}: the puzzle allows more than one solution here.";
inline constexpr const char* OnlyChoice =
    "{1} must be {2}: no other number there leads to a solution.";
inline constexpr const char* Complete =
    "Every cell holds a number that fits: press \"Done\" to have them judged.";
// Hints about no cell: circles that no filling satisfies, and a search cut short
// before anything was sure.
inline constexpr const char* NoSolution =
    "No filling of the board satisfies all its circles: this puzzle has no solution.";
inline constexpr const char* NoSureHint =
    "No sure hint could be found in good time for these numbers: try clearing some of them.";
} // namespace hintwords

// Fill's template with its first letter made upper case: the sentences of a hint,
// whose first part may be lower-case words.
std::string FillWords(const char* Template, std::initializer_list<std::string> Parts);

// "5 and 6", "1, 3 and 4": the numbers of bit set Numbers (bit v - 1 for v), in order,
// joined as Kind says ("1, 3, 4" with Commas).
std::string NumbersWords(TNumberSet Numbers, TList Kind = TList::And);

// "rows 2 and 5" or "columns 1, 3 and 4", for a set of lines (bit i for line i).
std::string LinesWords(bool Rows, std::uint32_t Lines);

// The cells of set Cells (CellBit): "row 4, column 2" for one, "row 4, columns
// 2 and 3" for cells of one row, "column 5, rows 1 and 3" for one column, else
// "row 1, column 2; row 3, column 4 and row 5, column 6".  Lower case throughout.
std::string CellsWords(std::uint64_t Cells);

// Where a circle stands: "rows 2 and 3, columns 3 and 4" for point [1][2].
std::string PointWords(std::int32_t PointRow, std::int32_t PointCol);

} // namespace diagora
