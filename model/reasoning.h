// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reasoning engine: each cell's candidates and the rules a person could follow.
#pragma once

#include "model/state.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace diagora {

// Each cell's candidates by [row][column]: NumberBit(v) is set while v may still stand
// in the cell.
using TCandidates = std::array<std::array<TNumberSet, 6>, 6>;

// Which rules the engine may use: tier one alone, tiers one and two, or all three.
enum class TTier : std::uint8_t { One = 1, Two = 2, Three = 3 };

// The rules, in the order the engine tries them (each rule's tier is its entry of
// RuleTable below).  A line is a row or a column; a corner is one of the four cells
// round a circle.
enum class TRule : std::uint8_t {
    Exclusion, // tier one
    NakedSingle,
    HiddenSingle,
    CircleDiagonal,
    NakedPair, // tier two
    HiddenPair,
    CircleFourCells,
    NakedTriple,
    // Hidden triples need no rule of their own: in a line of at most six cells, three
    // numbers confined to three cells leave the line's other open cells only the other
    // numbers, a naked single, pair or triple that takes exactly the same candidates.
    XWing, // tier three
    Swordfish,
    CircleAndLines,
    CirclePair,
};

// One rule: the tier that allows it, and how many circles a step of the rule names
// (its Source, then Partner).
struct TRuleEntry {
    TRule Rule;
    TTier Tier;
    int Circles = 0;
};

inline constexpr TRuleEntry RuleTable[] = {
    {TRule::Exclusion, TTier::One},
    {TRule::NakedSingle, TTier::One},
    {TRule::HiddenSingle, TTier::One},
    {TRule::CircleDiagonal, TTier::One, 1},
    {TRule::NakedPair, TTier::Two},
    {TRule::HiddenPair, TTier::Two},
    {TRule::CircleFourCells, TTier::Two, 1},
    {TRule::NakedTriple, TTier::Two},
    {TRule::XWing, TTier::Three},
    {TRule::Swordfish, TTier::Three},
    {TRule::CircleAndLines, TTier::Three, 1},
    {TRule::CirclePair, TTier::Three, 2},
};

// The entry of rule, which must be one of TRule's.
constexpr const TRuleEntry& RuleEntry(TRule rule) {
    return RuleTable[static_cast<std::size_t>(rule)];
}

// Every entry stands at its rule's place, so that RuleEntry finds it.
static_assert([] {
    for (std::size_t i = 0; i < std::size(RuleTable); ++i)
        if (static_cast<std::size_t>(RuleTable[i].Rule) != i)
            return false;
    return std::size(RuleTable) == static_cast<std::size_t>(TRule::CirclePair) + 1;
}());

enum class TLine : std::uint8_t { None, Row, Column };

// One step of the engine, about one cell.  A placement (NakedSingle, HiddenSingle)
// writes Number into the cell and takes its other candidates, Removed; every other
// rule takes the candidates Removed from the cell and leaves Number 0.  The reason:
// - Exclusion: Source is the cell whose number it is, Line and Index the row or
//   column that the two cells share;
// - NakedSingle: the cell itself, nothing more;
// - HiddenSingle: Line and Index, the row or column in which Number has no other place;
// - CircleDiagonal, CircleFourCells: Source is the circle's point [r][c];
// - pairs and triples: Line and Index, and Cells and Numbers, the cells and numbers
//   of the pair or triple;
// - XWing, Swordfish: Line the kind of the lines whose places decide (Row: the number's
//   places in some rows lie in as many columns, which it leaves elsewhere), Numbers the
//   number, Cells its places in those lines;
// - CircleAndLines: Source is the circle's point;
// - CirclePair: Source and Partner are the two circles' points.
// Why, recorded as the step is taken, is what left a NakedSingle's cell one number: the
// last rule other than Exclusion that took one of its candidates, or Exclusion when
// placed numbers alone took them.  Exclusion for every other step (a HiddenSingle's
// reason is its line).
struct TStep {
    TRule Rule = TRule::Exclusion;
    std::int8_t Row = -1, Col = -1; // the cell
    std::int8_t Number = 0;         // the number placed, 0 for a step that only takes candidates
    TNumberSet Removed = 0;         // the candidates taken from the cell
    TLine Line = TLine::None;
    std::int8_t Index = -1;                       // the row or column of Line
    std::int8_t SourceRow = -1, SourceCol = -1;   // a cell (Exclusion) or a point (circles)
    TCellSet Cells = 0;                           // CellBit(r, c) for cell (r, c)
    TNumberSet Numbers = 0;                       // of a pair, triple or fish
    std::int8_t PartnerRow = -1, PartnerCol = -1; // the second circle of a CirclePair
    TRule Why = TRule::Exclusion;

    friend bool operator==(const TStep&, const TStep&) = default;
};

enum class TOutcome : std::uint8_t {
    Finished,      // every cell has its number: the board has exactly this one filling
    Stalled,       // no rule of the tier applies any more, and some cells are still open
    Contradiction, // a cell has no candidate left, or a number no place in a line: no
                   // filling keeps the given numbers
};

struct TReasoning {
    TOutcome Outcome = TOutcome::Stalled;
    TNumbers Numbers{};       // the numbers placed, the given ones among them; 0 if open
    TCandidates Candidates{}; // what each cell may still hold when the engine stopped
    std::vector<TStep> Steps; // in the order taken
    // For each step, the earlier steps it relies on, by index into Steps: the steps
    // that took the candidates whose absence the rule used, or placed the number an
    // Exclusion spreads.  The given numbers, and what they exclude directly, are the
    // board itself and have no step; so a step relying on nothing follows from the
    // given numbers alone.
    std::vector<std::vector<std::int32_t>> Relies;
    // Beside each entry of Relies, which of that earlier step's numbers the step relies
    // on: those it took from its cell whose absence is used, or the number it placed.
    std::vector<std::vector<TNumberSet>> ReliedNumbers;
};

// Reasons about the board from the numbers of given (1..N, 0 for an empty cell;
// TNumbers{} for the empty board) with the rules of tier, until none of them applies
// or a contradiction shows.  The given numbers are placed first, without a step of
// their own; their Exclusion steps are logged.  Every rule only takes candidates that
// no filling CheckSolution accepts can have, so Finished means the board has exactly
// that one filling, and Contradiction that it has none that keeps given.
// Reads Size, Op and Value of the points [0..N-2][0..N-2] and given's Size x Size
// block, never Solution, and writes only the result, whose entries outside the block
// are 0.  Contradiction with no step, and every candidate 0, for a Size outside 4..6
// or an Op this game never writes; a given number outside 0..N is a Contradiction too.
// A tier other than One, Two and Three counts as One.
TReasoning Reason(const TGameState& state, const TNumbers& given, TTier tier);

// Reason's outcome alone, without the step log and the result: the same rules in
// the same order, for callers that only need to know how far the rules get.
TOutcome ReasonOutcome(const TGameState& state, const TNumbers& given, TTier tier);

} // namespace diagora
