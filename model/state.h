// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game state record: options, the puzzle on the board and the selected cell.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace diagora {

// Numbers of the cells by [row][column], 1..N, or 0 for an empty cell where a grid
// may have them (the numbers given to the solver and the reasoning engine).  Only
// the Size x Size block of a board is read.
using TNumbers = std::array<std::array<std::int32_t, 6>, 6>;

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

struct TGameState {
    std::int32_t SizeOption = 6;  // chosen in the menu, read by the next puzzle
    std::int32_t Size = 6;        // N of the puzzle on the board
    std::int32_t LevelOption = 1; // chosen in the menu, read by the next puzzle
    std::int32_t Level = 1;       // level of the puzzle on the board
    std::int32_t SelRow = -1;     // selected cell, or -1 and -1 for none
    std::int32_t SelCol = -1;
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
