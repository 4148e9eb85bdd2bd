// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzle > Check: what is written so far, judged by the rules alone.
#pragma once

#include "model/state.h"

#include <cstdint>

namespace diagora {

enum class TFinding : std::uint8_t {
    Fits,         // nothing written breaks a rule
    TooLarge,     // the number at (Row, Col) is larger than the board
    RowRepeat,    // Number stands more than once in row Row
    ColumnRepeat, // Number stands more than once in column Col
    CircleBroken, // the circle at point [Row][Col] does not hold for what is written
};

struct TProgress {
    std::int32_t Empty = 0; // empty cells of the board
    TFinding Finding = TFinding::Fits;
    std::int32_t Row = -1; // the cell, line or point of the finding; -1 where it names none
    std::int32_t Col = -1;
    std::int32_t Number = 0; // the number of TooLarge and of a repeat
};

// Judges the numbers written on the board (1..6, 0 for an empty cell; the Size x Size
// block is read) by the rules alone, without the solution and without looking ahead:
// the empty cells are counted, and the first fault found is told, looking in this
// order: rows from the top, each for a number larger than Size (the first such cell)
// and then for a number that stands more than once (the smallest); columns from the
// left for a number more than once; the circles row by row, a circle being broken
// when a diagonal whose two cells are filled does not give its number, or a filled
// corner of "e" or "o" has the wrong parity.  Fits when none is found; then nothing
// is said about whether the numbers can still be completed.  Numbers outside 0..6
// count as empty.  Reads Size, Op and Value, never Solution, and writes nothing.  A
// Size outside 4..6 gives Fits with no empty cell.
TProgress CheckProgress(const TGameState& state, const TNumbers& numbers);

} // namespace diagora
