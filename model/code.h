// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzle codes: a short text that names a puzzle's size, level and circles, to share it.
#pragma once

#include "model/state.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace diagora {

// A puzzle code, as PuzzleCode writes it:
//
//     D1-6-5-A1S2-B3A7-C2E-D4D3
//
// - "D1": the marker and the version of the format (1);
// - the size (4, 5 or 6) and the level (1 to 5; 1 to 4 on 4 x 4);
// - one group per circle, row by row: the point, as the column letter of its left cells
//   (A for columns 1 and 2, B for 2 and 3, ...) and the row number of its upper cells
//   (1 for rows 1 and 2, ...); then the kind, A (sum), S (difference), M (product),
//   D (quotient), E (all even) or O (all odd); then, for the first four, the circle's
//   number.  "B3A7" is the sum 7 between rows 3 and 4, columns 2 and 3.
//
// A code names the circles and nothing else: no random seed and no solution, so it means
// the same puzzle whatever made it.  Read back, letters may be in either case, and
// blanks (spaces, tabs, line breaks, no-break spaces) and the marks - _ . , ; may
// stand anywhere or nowhere: "d1 65 a1s2 b3a7" is the code above's start.

// The code of the puzzle on the board: Size, Level and the Op and Value of the points
// [0..N-2][0..N-2].  Reads nothing else.  The empty text for a Size outside 4..6, a
// Level outside 1..TopLevel(Size), an Op this game never writes, or an arithmetic
// circle whose Value is outside its ValueRange (codes that ReadPuzzleCode refuses for
// their form).  The circles are not solved: the code of circles that no filling
// satisfies reads back as NoFilling.
std::string PuzzleCode(const TGameState& state);

// What is wrong with a code, as ReadPuzzleCode finds it: the first fault from the start
// of the text, the reading order of the parts above; the checks of the whole puzzle
// (NoFilling, SeveralFillings) only once every part reads well.
enum class TCodeFault : std::uint8_t {
    None,            // the code is a puzzle: TCodeReading::Puzzle
    Empty,           // nothing but blanks and marks
    Syntax,          // at Position, Expected should stand, and Found stands instead
    Version,         // a version of the format this game does not read: Number
    Size,            // the size Number is not 4, 5 or 6
    Level,           // the level Number is none of the board's (1 to 5; 1 to 4 on 4 x 4)
    Point,           // the point [Row][Col] is not inside the board of size Size
    PointTwice,      // a second circle at the point [Row][Col]
    Value,           // the circle Op at [Row][Col] has a number (Number) that no two
                     // numbers of 1..Size give on a diagonal, by the ranges of ValueRange
    NoFilling,       // no Latin square of order Size satisfies the circles
    SeveralFillings, // more than one does, at a level (3 to 5) that promises one
};

// The part of a code that a Syntax fault expected.
enum class TCodePart : std::uint8_t {
    None,
    Marker,  // the letter D
    Version, // the version's digit
    Size,    // the size's digit
    Level,   // the level's digit
    Column,  // a circle's column letter (or the end of the code)
    Row,     // a circle's row digit
    Kind,    // a circle's kind: A, S, M, D, E or O
    Number,  // a circle's number, one digit or more
};

struct TCodeReading {
    TCodeFault Fault = TCodeFault::None;
    // Where the fault stands in the text, as an index of its characters (Unicode code
    // points, a malformed UTF-8 byte counted as one), and how many characters it spans:
    // the character at a Syntax fault (0 at the end of the text), the digit of a
    // Version, Size or Level, the column letter and row digit of a Point or PointTwice,
    // the whole circle of a Value.  Position is -1, and Length 0, for faults of the
    // whole puzzle (Empty, NoFilling, SeveralFillings).
    std::int32_t Position = -1;
    std::int32_t Length = 0;
    TCodePart Expected = TCodePart::None; // Syntax only
    char32_t Found = 0;                   // Syntax only: the character, 0 at the end of the text
    // Version, Size, Level: the number read; Value: the circle's number (a number of more
    // than six digits reads as 999999).
    std::int32_t Number = 0;
    std::int32_t Size = 0;  // the size, once one of 4, 5 and 6 is read (0 before)
    std::int32_t Level = 0; // the level, once one of the board's is read (0 before)
    // Point, PointTwice, Value: the point, from its letter (A = 0, ..., Z = 25) and digit
    // (1 = 0, ..., 0 = -1); Value: its Op text, as TOperator::Op.
    std::int32_t Row = -1, Col = -1;
    std::string Op;
    // For None: the puzzle, Size, Level, Operators and in Solution one filling of the
    // circles (the only one at levels 3 to 5); the options and selection as a new
    // TGameState has them.  Otherwise a new TGameState.
    TGameState Puzzle;
};

// Reads a code (UTF-8), as PuzzleCode writes it or typed with the freedom described
// above: the puzzle it names, or its first fault with the place and numbers involved.
// A code's level decides only how many fillings its circles may have: one at levels 3
// to 5, any number from one at levels 1 and 2.  Never throws; any text, of any length
// and any bytes, gives a reading.  The count of the fillings is the solver's, and for
// a code of level 3 to 5 it stops at the second filling.
TCodeReading ReadPuzzleCode(std::string_view text);

// The numbers a circle of kind Op may carry on a board of size n, the values that two
// numbers of 1..n can give on one diagonal: sums 2 to 2n, differences 0 to n - 1,
// products 1 to n * n and quotients 1 to n.  Low > High for an Op without a number
// ("e", "o") and for any text this game never writes.
struct TValueRange {
    std::int32_t Low = 1, High = 0;
};
TValueRange ValueRange(std::string_view op, std::int32_t n);

} // namespace diagora
