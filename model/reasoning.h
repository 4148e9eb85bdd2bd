// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reasoning engine: each cell's candidates and the rules a person could follow.
#pragma once

#include "model/state.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

namespace diagora {

// Which rules the engine may use: tier one alone, tiers one and two, or all three.
enum class TTier : std::uint8_t { One = 1, Two = 2, Three = 3 };

// The rules, in the order the engine tries them (each rule's tier and function are its
// entry of RuleTable below).  A line is a row or a column; a corner is one of the four
// cells round a circle.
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

namespace detail {
class TEngine;
// The function that applies a rule once over the board (model/reasoning/, a file a
// family of rules).  It finds the rule's applications in its own order and hands each
// to the engine as steps about one cell (TEngine::Take, TEngine::Place), after naming
// the premises each uses (TEngine::Rely) when the engine explains its steps; true when
// the pass changed something or found a contradiction.  While the engine lists
// applications (TEngine::Listing) the same calls take nothing, and the pass goes on
// through the whole board.  Reads and changes the engine's board alone, which the
// engine keeps valid: there is no bad input.
using TApply = bool (*)(TEngine&);
bool NakedSingles(TEngine&);    // singles.cpp
bool HiddenSingles(TEngine&);   // singles.cpp
bool NakedPairs(TEngine&);      // subsets.cpp
bool HiddenPairs(TEngine&);     // subsets.cpp
bool NakedTriples(TEngine&);    // subsets.cpp
bool XWings(TEngine&);          // fish.cpp
bool Swordfish(TEngine&);       // fish.cpp
bool CircleDiagonals(TEngine&); // circle_cells.cpp
bool CircleFourCells(TEngine&); // circle_cells.cpp
bool CirclesAndLines(TEngine&); // circle_choices.cpp
bool CirclePairs(TEngine&);     // circle_choices.cpp
} // namespace detail

// One rule: the tier that allows it; its key, by which the words of the rule are
// found (a name of letters and "-", one a rule); the function that applies it (none
// for Exclusion, which every placement takes at once); and how many circles a step of
// the rule names (its Source, then Partner).
struct TRuleEntry {
    TRule Rule;
    TTier Tier;
    const char* Key;
    detail::TApply Apply;
    int Circles = 0;
};

inline constexpr TRuleEntry RuleTable[] = {
    {TRule::Exclusion, TTier::One, "exclusion", nullptr},
    {TRule::NakedSingle, TTier::One, "naked-single", detail::NakedSingles},
    {TRule::HiddenSingle, TTier::One, "hidden-single", detail::HiddenSingles},
    {TRule::CircleDiagonal, TTier::One, "circle-diagonal", detail::CircleDiagonals, 1},
    {TRule::NakedPair, TTier::Two, "naked-pair", detail::NakedPairs},
    {TRule::HiddenPair, TTier::Two, "hidden-pair", detail::HiddenPairs},
    {TRule::CircleFourCells, TTier::Two, "circle-four-cells", detail::CircleFourCells, 1},
    {TRule::NakedTriple, TTier::Two, "naked-triple", detail::NakedTriples},
    {TRule::XWing, TTier::Three, "x-wing", detail::XWings},
    {TRule::Swordfish, TTier::Three, "swordfish", detail::Swordfish},
    {TRule::CircleAndLines, TTier::Three, "circle-and-lines", detail::CirclesAndLines, 1},
    {TRule::CirclePair, TTier::Three, "circle-pair", detail::CirclePairs, 2},
};

// The entry of rule, which must be one of TRule's.
constexpr const TRuleEntry& RuleEntry(TRule rule) {
    return RuleTable[static_cast<std::size_t>(rule)];
}

// Every entry stands at its rule's place, so that RuleEntry finds it; the tiers only
// rise along the table, which is the order the engine tries the rules in; and every
// key is a rule's own.
static_assert([] {
    for (std::size_t i = 0; i < std::size(RuleTable); ++i) {
        const TRuleEntry& rule = RuleTable[i];
        if (static_cast<std::size_t>(rule.Rule) != i ||
            (i > 0 && rule.Tier < RuleTable[i - 1].Tier))
            return false;
        const std::string_view key = rule.Key;
        if (key.empty() || key.find_first_not_of("abcdefghijklmnopqrstuvwxyz-") != key.npos)
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (key == RuleTable[j].Key)
                return false;
    }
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

// What a step uses: that the cell (Row, Col) no longer holds Numbers.
struct TPremise {
    std::int8_t Row = -1, Col = -1;
    TNumberSet Numbers = 0;

    friend bool operator==(const TPremise&, const TPremise&) = default;
};

// One application of a rule to the board as it stands: the step it takes, about one
// cell, as Reason would log it (but Why, which is Exclusion: it tells the history of
// the board, not the board), and the premises that it uses, in the order the rule
// looks at them.  An application that takes from several cells (a pair, a fish) is
// one step a cell, each with the same reason and premises.
struct TApplication {
    TStep Step;
    std::vector<TPremise> Premises;
};

// Every application of rule to the board that numbers and candidates describe (as a
// TReasoning does: a cell with a number holds it alone, an open one its candidates),
// in the order the engine would find them, none of them taken: so each stands on the
// board as it is, and two may take the same candidate.  A HiddenSingle finding a
// number with no place in a line ends the list.  Reads Size, Op and Value of the
// points [0..N-2][0..N-2] and the Size x Size blocks of numbers and candidates;
// writes nothing else.  Empty for Exclusion, which every placement takes at once, a
// rule outside TRule, a Size outside 4..6, an Op this game never writes, a number
// outside 0..N, or an open cell with no candidate left.
std::vector<TApplication> Applications(const TGameState& state, const TNumbers& numbers,
                                       const TCandidates& candidates, TRule rule);

} // namespace diagora
