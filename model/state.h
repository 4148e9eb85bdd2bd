// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game state record: the options and the puzzle on the board.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace diagora {

// Numbers of the cells by [row][column], 1..N, or 0 for an empty cell where a grid
// may have them (the numbers given to the solver and the reasoning engine).  Only
// the Size x Size block of a board is read.
using TNumbers = std::array<std::array<std::int32_t, 6>, 6>;

// Sets of numbers, cells and points, each a word with one bit per member.  The
// index of a cell or point never depends on the board's size, so a set made for one
// size reads the same on any other.

// A set of the numbers 1..6 (candidates, notes, the numbers of a rule): bit v - 1
// stands for v.
using TNumberSet = std::uint8_t;
// The set holding Number alone; Number must be 1..6 (anything else is undefined).
constexpr TNumberSet NumberBit(std::int32_t Number) {
    return static_cast<TNumberSet>(1u << (Number - 1));
}
// The numbers 1..N; N must be 0..6.
constexpr TNumberSet AllNumbers(std::int32_t N) {
    return static_cast<TNumberSet>((1u << N) - 1);
}
// Whether Set holds Number (1..6).
constexpr bool HasNumber(TNumberSet Set, std::int32_t Number) {
    return (Set & NumberBit(Number)) != 0;
}

// A set of numbers for each cell by [row][column]: the candidates of the reasoning
// (NumberBit(v) is set while v may still stand in the cell), the player's notes.
using TCandidates = std::array<std::array<TNumberSet, 6>, 6>;

// Cell (r, c) of the board, r and c in 0..5, is index CellStride * r + c; a set of
// cells has bit CellIndex(r, c) for cell (r, c).
inline constexpr std::int32_t CellStride = 6;
using TCellSet = std::uint64_t;
constexpr std::int32_t CellIndex(std::int32_t Row, std::int32_t Col) {
    return CellStride * Row + Col;
}
constexpr TCellSet CellBit(std::int32_t Row, std::int32_t Col) {
    return TCellSet{1} << CellIndex(Row, Col);
}
constexpr bool HasCell(TCellSet Set, std::int32_t Row, std::int32_t Col) {
    return (Set >> CellIndex(Row, Col) & 1u) != 0;
}

// Interior point [r][c], where cells (r, c) to (r + 1, c + 1) meet, r and c in 0..4,
// is index PointStride * r + c; a set of points (the circles of a board, the broken
// ones) has bit PointIndex(r, c) for point [r][c].  PointRow and PointCol take an
// index back apart.
inline constexpr std::int32_t PointStride = 5;
using TPointSet = std::uint32_t;
constexpr std::int32_t PointIndex(std::int32_t Row, std::int32_t Col) {
    return PointStride * Row + Col;
}
constexpr std::int32_t PointRow(std::int32_t Index) {
    return Index / PointStride;
}
constexpr std::int32_t PointCol(std::int32_t Index) {
    return Index % PointStride;
}
constexpr TPointSet PointBit(std::int32_t Row, std::int32_t Col) {
    return TPointSet{1} << PointIndex(Row, Col);
}
constexpr bool HasPoint(TPointSet Set, std::int32_t Row, std::int32_t Col) {
    return (Set >> PointIndex(Row, Col) & 1u) != 0;
}

// The corner of cell (Row, Col) at which point [PointRow][PointCol] stands, or None
// when it is not one of the cell's four.  Reads only its arguments.
enum class TCorner : std::uint8_t { None, UpperLeft, UpperRight, LowerLeft, LowerRight };
constexpr TCorner CornerOf(std::int32_t Row, std::int32_t Col, std::int32_t PointRow,
                           std::int32_t PointCol) {
    const std::int32_t below = Row - PointRow, right = Col - PointCol; // 0 or 1 at a corner
    if ((below != 0 && below != 1) || (right != 0 && right != 1))
        return TCorner::None;
    if (below == 1)
        return right == 1 ? TCorner::UpperLeft : TCorner::UpperRight;
    return right == 1 ? TCorner::LowerLeft : TCorner::LowerRight;
}

// The clue circle of one interior grid point.  Op is "+", "-", "*", "÷" (U+00F7,
// UTF-8), "e", "o", or empty for no circle.  Value is the circle's number and is
// only meaningful for the four arithmetic operators; nothing ever resets it.
struct TOperator {
    std::string Op;
    std::int32_t Value = 0;
};

// Entry [r][c] belongs to the point where cells (r, c), (r, c+1), (r+1, c) and
// (r+1, c+1) meet.  For a board of size N only [0..N-2][0..N-2] can be non-empty.
using TOperators = std::array<std::array<TOperator, 5>, 5>;

// The options and the puzzle on the board.  The selected cell (SelRow, SelCol) is the
// window's, kept by TPlay (model/play.h).
struct TGameState {
    std::int32_t SizeOption = 6;  // chosen in the menu, read by the next puzzle
    std::int32_t Size = 6;        // N of the puzzle on the board
    std::int32_t LevelOption = 1; // chosen in the menu, read by the next puzzle
    std::int32_t Level = 1;       // level of the puzzle on the board
    // [row][column]; only the top-left Size x Size block belongs to the puzzle.
    TNumbers Solution{};
    TOperators Operators;
};

// The texts of the cells as the window shows them, [row][column].  Only the
// Size x Size block is read.
using TCellTexts = std::array<std::array<std::string, 6>, 6>;

// Operator texts, as stored in TOperator::Op.
inline constexpr const char* OpDivide = "\u00F7";
inline constexpr const char* OpMultiply = "*";
inline constexpr const char* OpSubtract = "-";
inline constexpr const char* OpAdd = "+";
inline constexpr const char* OpEven = "e";
inline constexpr const char* OpOdd = "o";

} // namespace diagora
