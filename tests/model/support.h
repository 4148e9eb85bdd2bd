// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the model tests: boards written from rows of digits, every
// Latin square of an order, and the rules oracle.
#pragma once

#include "model/model.h"
#include "tests/oracle/oracle.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace diagora_test {

using diagora::TCellTexts;
using diagora::TGameState;

// A square as rows of digits, {"1234", "2143", ...}; in cell texts '.' stands
// for an empty cell.
using Rows = std::vector<std::string>;

// The rules written out once more, shared with the fuzz targets.
using diagora_oracle::CircleHolds;
using diagora_oracle::Clue;
using diagora_oracle::ExpectedClue;
using diagora_oracle::Grid;

// Size := the number of rows and Solution's top-left block := the digits.
void SetSquare(TGameState& state, const Rows& rows);

// Empties all 25 Op texts, as every new square does before its circles.
void ClearOps(TGameState& state);

// Numbers with one digit per cell, '.' (or '0') for an empty one; 0 outside the rows.
diagora::TNumbers NumbersOf(const Rows& rows);

// Cell texts with one character per cell, '.' for the empty text; cells outside
// the rows get "x", which no board may read.
TCellTexts TextsOf(const Rows& rows);

// The decimal texts of Solution's Size x Size block, as "Show" writes them.
TCellTexts TextsOf(const TGameState& state);

// True when Solution's Size x Size block holds each of 1..Size once in every
// row and every column.
bool IsLatin(const TGameState& state);

// The number of the 25 points whose Op is not empty.
int CountCircles(const TGameState& state);

// How many squares of order Size satisfy every circle of the state and keep every
// number of given (0 = any): the plain count by CheckSolution over all of squares.
int CountByCheck(const TGameState& state, const std::vector<Grid>& squares,
                 const diagora::TNumbers& given = {});

// Every Latin square of order n, by backtracking (576 for n = 4).
std::vector<Grid> AllLatinSquares(int n);

} // namespace diagora_test
