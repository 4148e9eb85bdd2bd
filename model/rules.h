// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The model operations: Latin square, clue circles, whole puzzles, the check and the solver.
#pragma once

#include "model/memory.h"
#include "model/state.h"

#include <array>
#include <cstdint>

namespace diagora {

// Fills Solution[0..N-1][0..N-1], N = Size, with a uniformly random Latin square
// and empties all 25 Op texts.  Entries of Solution outside the block and every
// Value are left alone.  Size must be 4, 5 or 6: anything else is a programming
// error, caught by an assertion in debug builds and clamped to 4..6 otherwise.
void GenerateLatinSquare(TGameState& state);

// Gives every interior point [0..N-2][0..N-2] its circle derived from Solution
// (tests in the order quotient, product, difference, sum, even, odd) and returns
// how many points got one.  Expects every Op to be empty on entry; Value is only
// written together with an arithmetic operator.  A Size outside 4..6 is treated as
// the nearest valid size (debug builds assert in GenerateLatinSquare first).
std::int32_t DeriveClues(TGameState& state);

// The levels of the game, 1 to LevelCount; and the top level a board of size n
// allows: level 5 needs reasoning beyond level 4's that 4 x 4 boards hardly leave
// room for, so 4 x 4 stops at level 4.  A size outside 4..6 counts as the nearest.
inline constexpr std::int32_t LevelCount = 5;
constexpr std::int32_t TopLevel(std::int32_t n) {
    return n <= 4 ? 4 : LevelCount;
}

// The whole new-puzzle operation: Size and Level from the options, then by level
// - 1 and 2: candidates until one has the level's minimum of circles, then thinning
//   to a random target, by the game's first rules draw for draw;
// - 3 to 5: a puzzle with exactly one filling, whose circles are some of those that
//   DeriveClues gives its square, such that
//   - level 3: the rules of tier one (TTier::One) finish it, and without any one of its
//     circles they stall (a circle that the filling does not need may stay, where it
//     spares the player a harder step);
//   - level 4: the rules of tiers one and two finish it and those of tier one alone do
//     not; without any one of its circles it has a second filling;
//   - level 5: all three tiers finish it and tiers one and two do not; without any one of
//     its circles it has a second filling; and no single guess settles it: of the cells
//     that tier one's rules leave with two candidates, none has one that brings those
//     rules to a contradiction and the other that finishes the board with them.
//   On 4 x 4 the puzzle is the next of the level's deck in memory (FourByFourPuzzles); on
//   5 x 5 and 6 x 6 the search runs over squares made from one uniformly random square
//   of memory's by putting its rows, columns and numbers in random orders (each again a
//   uniformly random square), a new one drawn now and then, and skips the puzzles that
//   memory holds (TPuzzleMemory).
// Level 5 on a 4 x 4 board makes a level 4 puzzle, and Level says 4 (TopLevel).
// Writes Size, Level, Solution's block and Op texts; a circle left out keeps its
// Value, as thinning does; memory as TPuzzleMemory says.  SizeOption must be 4, 5 or 6 and
// LevelOption 1 to LevelCount: anything else asserts in debug builds and is clamped to the
// nearest valid value otherwise.  The form without memory uses a new one, as the first
// puzzle of a run does.
void GeneratePuzzle(TGameState& state);
void GeneratePuzzle(TGameState& state, TPuzzleMemory& memory);

// True when the Size x Size texts form a Latin square of 1..N that satisfies
// every circle of Operators[0..N-2][0..N-2]: an arithmetic circle when both of its
// diagonals give its Value ("+" tl + br and tr + bl, "-" |tl - br| and |tr - bl|,
// "*" tl * br and tr * bl, "÷" tl / br and bl / tr in whole numbers), "e" and "o"
// when the four numbers are all even or all odd; an empty Op imposes nothing.
// Reads only Size, Op and Value, never Solution, and writes nothing.  An empty
// text is an empty cell; any text that is not a plain decimal number (digits
// only) makes the answer false, and so do a Size outside 4..6 and an Op this game
// never writes.  Never throws.
bool CheckSolution(const TGameState& state, const TCellTexts& texts);

// How many fillings of the Size x Size board CheckSolution would accept for its
// circles (Size, Op and Value, as CheckSolution reads them), counted up to limit:
// the result is the smaller of that number and limit, so limit 2 tells "exactly
// one" apart from "more" without counting on.  The form with given counts only the
// fillings that keep the numbers of given (1..N, 0 for an empty cell, the Size x Size
// block read).  Reads nothing else of the state, never Solution, and writes nothing.
// 0 when limit is below 1, when Size is outside 4..6 or an Op is one this game never
// writes (no filling is accepted then), and when a given number is outside 0..N or
// breaks the rules by itself (twice in a line, against a circle).
std::int32_t CountSolutions(const TGameState& state, std::int32_t limit);
std::int32_t CountSolutions(const TGameState& state, const TNumbers& given, std::int32_t limit);
// The same count of the fillings that keep given and have each cell's number among
// allowed[row][column] (NumberBit(v) for v; the Size x Size block is read): 0 where a
// cell allows none of its numbers.
std::int32_t CountSolutions(const TGameState& state, const TNumbers& given,
                            const TCandidates& allowed, std::int32_t limit);

// Whether the numbers of given (as for CountSolutions) can be completed to a filling
// that CheckSolution accepts.  If so, writes that filling into completion's
// Size x Size block (the first the search meets; with more than one it need not be
// Solution) and leaves the rest of completion alone; if not, completion is left
// alone altogether.
bool FindCompletion(const TGameState& state, const TNumbers& given, TNumbers& completion);

// The mistakes of numbers as they stand on the board, for marking them while the
// player writes.  Cells[r][c] is true where a number stands twice in its row or its
// column (both places are marked), or is greater than Size; PointBit(r, c) of
// Circles is set for the circle at point [r][c] when all four of its cells hold numbers of
// 1..6 and they do not satisfy it as CheckSolution judges (both diagonals give its
// Value, or all four have its parity).  Numbers are as for CountSolutions, 0 for an
// empty cell; only the Size x Size block and the points [0..N-2][0..N-2] are read
// and marked, a number outside 0..6 counts as empty, and a Size outside 4..6 or an
// Op this game never writes marks nothing.  Reads Size, Op and Value; writes nothing.
struct TMistakes {
    std::array<std::array<bool, 6>, 6> Cells{};
    TPointSet Circles = 0;
    friend bool operator==(const TMistakes&, const TMistakes&) = default;
};
TMistakes FindMistakes(const TGameState& state, const TNumbers& numbers);

} // namespace diagora
