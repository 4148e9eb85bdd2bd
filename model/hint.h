// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A hint for the player: the number to change, the next step of reasoning, or a free choice.
#pragma once

#include "model/reasoning.h"
#include "model/state.h"

#include <cstdint>
#include <vector>

namespace diagora {

enum class THintKind : std::uint8_t {
    WrongNumber, // the numbers cannot be completed; the one at (Row, Col) must change
    NextStep,    // the reasoning engine fills (Row, Col) with Number, by Step's rule
    FreeChoice,  // the rules place nothing; one solution has Number at (Row, Col), others not
    OnlyChoice,  // the rules place nothing, yet every solution has Number at (Row, Col)
    Complete,    // every cell is filled and the numbers solve the puzzle
    NoSolution,  // no filling satisfies the circles, whatever the numbers (Row -1)
    NoSureHint,  // the bounded search was cut short before any hint was sure (Row -1)
};

// A cell (Row, Col), or the circle of point [Row][Col].
struct TSpot {
    std::int32_t Row = -1, Col = -1;
    friend bool operator==(const TSpot&, const TSpot&) = default;
};

// One sentence's worth of a hint's explanation: what the steps of one rule
// application that leave their cells alike establish, or a placement.
enum class TClaimKind : std::uint8_t {
    Keeps,    // Reason leaves each of Cells only Numbers
    RulesOut, // Reason takes Numbers from each of Cells, which keep more than a few
    Places,   // the cell of Reason must hold Reason.Number, by its rule
};

struct TClaim {
    TClaimKind Kind = TClaimKind::Places;
    // The first step told: its Rule and the facts of its reason (Source, Partner, Line,
    // Index, Cells and Numbers as TStep describes them), which every step told shares;
    // for Places the placement itself (Row, Col, Number, and the Line and Index of a
    // HiddenSingle).
    TStep Reason;
    TCellSet Cells = 0;     // Keeps, RulesOut: the cells; Places: the placed cell
    TNumberSet Numbers = 0; // what the cells keep (Keeps) or lose (RulesOut); Places: the number
    std::vector<std::int32_t> Steps; // the steps of the hint's Chain told, by index

    friend bool operator==(const TClaim&, const TClaim&) = default;
};

struct THint {
    THintKind Kind = THintKind::Complete;
    std::int32_t Row = -1; // the cell the hint is about; -1 for Complete
    std::int32_t Col = -1;
    std::int32_t Number = 0;      // the wrong number, or the one the cell must or can hold
    TStep Step;                   // for NextStep: the engine's placement
    TRule Why = TRule::Exclusion; // for a NakedSingle: the rule that took the last candidate
    // For NextStep: the steps of the explanation in the engine's order, the placement
    // last.  Exclusions are left out: a number on the board, or placed by an earlier
    // step of the chain, leaves its row and column, as every player sees.
    std::vector<TStep> Chain;
    // Beside each step of Chain, the earlier steps of Chain it relies on, by index, in
    // order (through the Exclusions left out: a step relying on an Exclusion relies on
    // the placement it spreads).  Empty for a step that follows from the board's numbers.
    std::vector<std::vector<std::int32_t>> Premises;
    // For NextStep: the explanation, one claim per sentence in the order told, the
    // placement last.  Steps of one rule application that leave their cells the same
    // numbers share a claim; a claim about cells that keep at most FewNumbers numbers
    // says what they keep, any other what they lose.
    std::vector<TClaim> Claims;
    std::vector<TSpot> Cells;   // for NextStep: the cells the claims name, to be outlined
    std::vector<TSpot> Circles; // for NextStep: the points of the circles they name
};

// The most numbers a claim's cells may keep for it to say what they keep rather than
// what they lose.
inline constexpr int FewNumbers = 2;

// The hint for the player's numbers on the board (1..N, 0 for an empty cell; the
// Size x Size block is read, and any other number counts as a wrong one), in this
// order:
// - when they cannot be completed to a filling that CheckSolution accepts: the first
//   cell, in reading order, whose clearing makes a completion possible; when no single
//   cell does, the first cell that differs from a completion keeping as many of the
//   numbers as the search finds (the largest set first; it tries a bounded number of
//   sets after the first, greedy one); when the circles allow no filling even of the
//   empty board, NoSolution instead;
// - otherwise a cell that the reasoning engine (all three tiers) fills from them: of
//   all the cells it fills, the one whose explanation is shortest (the first on a
//   tie), with that explanation: every step it relies on, back to the numbers on the
//   board, as claims (never a candidate the engine took that the explanation does not
//   need);
// - otherwise, where the rules place nothing, the first empty cell whose number differs
//   between solutions, with the number of one of them; or, for a board with one
//   completion, the first empty cell with its number;
// - a full board that solves the puzzle is Complete.
// The solver's work is bounded by HintSearchNodes search steps in all, a few
// milliseconds; every answer stays true when the search is cut short, only less
// particular: a wrong number is then one that a completion of the numbers kept so far
// changes, a choice one that the solver surely found, and where nothing is sure the
// answer is NoSureHint (never met on the boards of the benchmark).  Reads Size, Op and
// Value, never Solution, and writes nothing.  A Size outside 4..6 gives Complete with
// no cell.
THint FindHint(const TGameState& state, const TNumbers& numbers);

// The work FindHint gives the solver: search steps for all its calls together.
inline constexpr std::int64_t HintSearchNodes = 50000;

// FindHint with another bound on the solver's work (at least one step per call is
// always taken); for tests of the answers when the search is cut short.
THint FindHint(const TGameState& state, const TNumbers& numbers, std::int64_t searchNodes);

} // namespace diagora
