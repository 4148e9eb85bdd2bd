// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's words for places and circles, shared by its hints and its screen-reader texts.
#pragma once

#include "model/state.h"

#include <cstdint>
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

// Where a circle stands: "between rows 2 and 3, columns 3 and 4" for point [1][2].
std::string PointWords(std::int32_t PointRow, std::int32_t PointCol);

// The places of an X-wing or swordfish: "the 3 of rows 2 and 5, which fits only
// columns 1 and 4 there," for number bit Number (bit v - 1), with rows as the lines
// whose places decide when Rows is set (else columns), and Cells the places (bit
// 6 * r + c).
std::string FishWords(std::uint8_t Number, bool Rows, std::uint64_t Cells);

} // namespace diagora
