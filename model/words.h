// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's words for places and circles, shared by its hints and its screen-reader texts.
#pragma once

#include "model/state.h"

#include <cstdint>
#include <initializer_list>
#include <string>

namespace diagora {

// "Row 2, column 3" for cell (Row, Col), both counted from 0 and written one more.
// Reads nothing else; any numbers are written as given.
std::string CellWords(std::int32_t Row, std::int32_t Col);

// A circle's number and operator in words: "7 plus", "1 minus", "12 times", "2
// divided by", or "even" and "odd" alone.  The empty text for no circle or an Op
// this game never writes.  Reads only Op and Value.
std::string CircleWords(const TOperator& Point);

// Where the circle at point [PointRow][PointCol] stands on cell (Row, Col): "upper
// left", "upper right", "lower left" or "lower right"; the empty text when it is not
// at one of the cell's corners.
std::string CornerWords(std::int32_t Row, std::int32_t Col, std::int32_t PointRow,
                        std::int32_t PointCol);

// The words of a hint's explanation.  Each sentence is a whole template whose
// numbered places {1}, {2}, ... FillWords fills; the parts come from the functions
// below.  The sentences:
namespace hintwords {
// A step that takes candidates: {1} the reason (below), {2} the cells, {3} the
// numbers they keep.  E.g. "The pair 5 and 6 in row 4, columns 2 and 3 leaves row 4,
// column 5 only 1 and 3."
inline constexpr const char* Leaves = "{1} leaves {2} only {3}.";
inline constexpr const char* Leave = "{1} leave {2} only {3}."; // a plural reason
// The same for cells that keep many numbers: {3} the numbers they lose.
inline constexpr const char* RulesOut = "{1} rules out {3} in {2}.";
inline constexpr const char* RuleOutPlural = "{1} rule out {3} in {2}.";
// The reasons: {1} a circle, {2} its place; pairs and triples {1} the numbers, {2}
// the cells; X-wing and swordfish {1} the number, {2} the lines, {3} their crossing
// lines; hidden pairs {1} the numbers, {2} the line, {3} the cells.
inline constexpr const char* ByCircle = "The circle {1} ({2})";
inline constexpr const char* ByFourCells = "The four cells round the circle {1} ({2})";
inline constexpr const char* ByCircleAndLines =
    "The circle {1} ({2}), with a place for every number in its rows and columns,";
inline constexpr const char* ByCirclePair = "The circles {1} ({2}) and {3} ({4}), taken together,";
inline constexpr const char* ByPair = "The pair {1} in {2}";
inline constexpr const char* ByTriple = "The triple {1} in {2}";
inline constexpr const char* ByHiddenPair = "In {1}, {2} fit only {3}, which";
inline constexpr const char* ByFish = "In {1}, {2} fits only {3}, which";
// Placements: {1} the cell, {2} the number, {3} the line.  The first two follow
// earlier sentences; the last two stand alone, for a placement the board shows at once.
inline constexpr const char* SoHiddenSingle = "So {2} has no other place in {3}: {1} must be {2}.";
inline constexpr const char* SoNakedSingle = "So {1} must be {2}.";
inline constexpr const char* HiddenSingle = "{1} must be {2}: {2} has no other place in {3}.";
inline constexpr const char* NakedSingle =
    "{1} must be {2}: every other number stands in its row or column already.";
} // namespace hintwords

// The template with {1}, {2}, ... replaced by parts[0], parts[1], ... and its first
// letter made upper case.  A place without a part is left as it stands.
std::string FillWords(const char* Template, std::initializer_list<std::string> Parts);

// "5 and 6", "1, 3 and 4": the numbers of bit set Numbers (bit v - 1 for v), in order.
std::string NumbersWords(std::uint8_t Numbers);

// "row 4" or "column 2", for line Index counted from 0.
std::string LineWords(bool Row, std::int32_t Index);

// "rows 2 and 5" or "columns 1, 3 and 4", for a set of lines (bit i for line i).
std::string LinesWords(bool Rows, std::uint32_t Lines);

// The cells of set Cells (bit 6 * r + c): "row 4, column 2" for one, "row 4, columns
// 2 and 3" for cells of one row, "column 5, rows 1 and 3" for one column, else
// "row 1, column 2 and row 3, column 4".  Lower case throughout.
std::string CellsWords(std::uint64_t Cells);

// Where a circle stands: "rows 2 and 3, columns 3 and 4" for point [1][2].
std::string PointWords(std::int32_t PointRow, std::int32_t PointCol);

} // namespace diagora
