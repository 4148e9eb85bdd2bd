// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzing FindHint and Reason on any state and any numbers: what they say must be true.
#include "fuzz/oracle.h"

#include <utility>
#include <vector>

namespace {

using namespace fuzzing;
using diagora::TCandidates;
using diagora::THint;
using diagora::THintKind;
using diagora::TNumbers;

// How many fillings keep the numbers and have each cell's number among allowed, up to
// limit: plainly on 4 x 4, by the model's solver on the larger sizes, where a plain count
// of a board without a filling takes too long (the model tests hold the solver to the
// plain count).
int Fillings(const TGameState& state, const TNumbers& numbers, const TCandidates& allowed,
             int limit) {
    return state.Size == 4 ? CountFillings(state, limit, numbers, &allowed)
                           : diagora::CountSolutions(state, numbers, allowed, limit);
}
int Fillings(const TGameState& state, const TNumbers& numbers, int limit) {
    TCandidates all;
    for (auto& row : all)
        row.fill(diagora::AllNumbers(6));
    return Fillings(state, numbers, all, limit);
}

TCellTexts TextsOf(const TNumbers& numbers) {
    TCellTexts texts;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            texts[r][c] = numbers[r][c] == 0 ? "" : std::to_string(numbers[r][c]);
    return texts;
}

// What the hint says must hold of every filling that keeps the numbers and notes (what
// the player knows): a wrong number, that none keeps the numbers; wrong notes, that the
// numbers have fillings and none keeps the notes; a step, that none has a number it takes
// where it takes it; a choice, that fillings have its number (and, for a free one,
// others) there.
void CheckHint(const TGameState& state, const TNumbers& numbers, const TCandidates& notes,
               const THint& hint) {
    const TCellTexts shown = TextsOf(numbers);
    const int n = state.Size;
    if (n < 4 || n > 6) {
        Require(hint.Kind == THintKind::Complete && hint.Row == -1 && hint.Steps.empty(),
                "a hint for a board of no size", state, &shown);
        return;
    }
    const TCandidates known = diagora::Knowledge(state, numbers, notes);
    Require((hint.Kind == THintKind::NextStep) == !hint.Steps.empty(),
            "a next step without its steps, or steps of another hint", state, &shown);
    const bool cell = hint.Kind != THintKind::Complete && hint.Kind != THintKind::NoSolution &&
                      hint.Kind != THintKind::NoSureHint;
    if (!cell) {
        Require(hint.Row == -1 && hint.Col == -1, "a cell for a hint about no cell", state, &shown);
        if (hint.Kind == THintKind::NoSolution)
            Require(Fillings(state, {}, 1) == 0, "no solution, although the board has one", state,
                    &shown);
        if (hint.Kind == THintKind::Complete)
            Require(diagora::CheckSolution(state, TextsOf(numbers)), "complete, but not solved",
                    state, &shown);
        return;
    }
    Require(hint.Row >= 0 && hint.Row < n && hint.Col >= 0 && hint.Col < n,
            "a hint outside the board", state, &shown);
    const int there = numbers[hint.Row][hint.Col];
    switch (hint.Kind) {
    case THintKind::WrongNumber:
        Require(there != 0 && hint.Number == there, "a wrong number on an empty cell", state,
                &shown);
        Require(Fillings(state, numbers, 1) == 0, "a wrong number on a board that has a solution",
                state, &shown);
        return;
    case THintKind::WrongNotes:
        Require(there == 0, "wrong notes on a cell with a number", state, &shown);
        Require(Fillings(state, numbers, 1) > 0, "wrong notes where a number is wrong", state,
                &shown);
        Require(Fillings(state, numbers, known, 1) == 0,
                "wrong notes, although a filling keeps them all", state, &shown);
        return;
    case THintKind::NextStep:
        for (const diagora::TStep& step : hint.Steps) {
            Require(step.Row >= 0 && step.Row < n && step.Col >= 0 && step.Col < n &&
                        numbers[step.Row][step.Col] == 0,
                    "a step outside the board's empty cells", state, &shown);
            for (int v = 1; v <= n; ++v) {
                if (!(step.Removed >> (v - 1) & 1u))
                    continue;
                TCandidates only = known;
                only[step.Row][step.Col] = diagora::NumberBit(v);
                Require(Fillings(state, numbers, only, 1) == 0,
                        "a step takes a number that a filling has", state, &shown);
            }
        }
        return;
    default:
        break;
    }
    Require(there == 0, "a number for a cell that holds one", state, &shown);
    Require(hint.Number >= 1 && hint.Number <= n, "a number outside 1..N", state, &shown);
    std::array<int, 7> counts{};
    TNumbers other = numbers;
    int others = 0;
    for (int v = 1; v <= n; ++v) {
        other[hint.Row][hint.Col] = v;
        counts[v] = Fillings(state, other, known, 1);
        others += v != hint.Number && counts[v] > 0;
    }
    Require(counts[hint.Number] > 0, "a choice that leads to no solution", state, &shown);
    if (hint.Kind == THintKind::FreeChoice)
        Require(others > 0, "a free choice that is none", state, &shown);
    else
        Require(others == 0, "a number that must be, although another leads to a solution", state,
                &shown);
}

void CheckReasoning(const TGameState& state, const TNumbers& given, diagora::TTier tier) {
    const TCellTexts shown = TextsOf(given);
    const diagora::TReasoning result = diagora::Reason(state, given, tier);
    Require(diagora::ReasonOutcome(state, given, tier) == result.Outcome,
            "ReasonOutcome differs from Reason", state, &shown);
    const int n = state.Size;
    const bool sized = n >= 4 && n <= 6;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            if (!sized || r >= n || c >= n)
                Require(result.Numbers[r][c] == 0 && result.Candidates[r][c] == 0,
                        "a number or candidate outside the board", state, &shown);
    if (!sized) {
        Require(result.Outcome == diagora::TOutcome::Contradiction && result.Steps.empty(),
                "reasoning on a board of no size", state, &shown);
        return;
    }
    for (const diagora::TStep& step : result.Steps)
        Require(step.Row >= 0 && step.Row < n && step.Col >= 0 && step.Col < n &&
                    step.Number >= 0 && step.Number <= n,
                "a step outside the board", state, &shown);
    if (result.Outcome == diagora::TOutcome::Contradiction) {
        Require(Fillings(state, given, 1) == 0, "a contradiction on a board with a solution", state,
                &shown);
        return;
    }
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            Require(given[r][c] == 0 || result.Numbers[r][c] == given[r][c],
                    "a given number not kept", state, &shown);
    // Where the rules stop, no rule of the tier has an application left.
    const diagora::TTier used =
        tier == diagora::TTier::Two || tier == diagora::TTier::Three ? tier : diagora::TTier::One;
    std::vector<std::vector<diagora::TApplication>> applications;
    for (const diagora::TRuleEntry& rule : diagora::RuleTable) {
        applications.push_back(
            diagora::Applications(state, result.Numbers, result.Candidates, rule.Rule));
        Require(rule.Tier > used || applications.back().empty(),
                "a rule of the tier applies where the reasoning stopped", state, &shown);
    }
    if (result.Outcome == diagora::TOutcome::Finished) {
        Require(diagora::CheckSolution(state, TextsOf(result.Numbers)),
                "finished, but the numbers do not solve the board", state, &shown);
        Require(Fillings(state, given, 2) == 1, "finished, but not the only filling", state,
                &shown);
        return;
    }
    // Stalled: any filling keeps the numbers placed and has its number among the
    // candidates.
    TNumbers filling{};
    if (!diagora::FindCompletion(state, given, filling))
        return;
    Require(diagora::CheckSolution(state, TextsOf(filling)), "the solver's completion is none",
            state, &shown);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            Require((result.Numbers[r][c] == 0 || result.Numbers[r][c] == filling[r][c]) &&
                        (result.Candidates[r][c] >> (filling[r][c] - 1) & 1u),
                    "a filling that the reasoning took away", state, &shown);
    // So does every application of every rule there, one at a time.
    for (const auto& list : applications) {
        for (const diagora::TApplication& application : list) {
            const diagora::TStep& step = application.Step;
            const int v = filling[step.Row][step.Col];
            Require(!(step.Removed >> (v - 1) & 1u) && (step.Number == 0 || step.Number == v),
                    "an application that takes a filling away", state, &shown);
        }
    }
}

// A permutation of 0..n-1 chosen by the input, one byte per step.
std::array<int, 6> Permutation(ByteReader& in, int n) {
    std::array<int, 6> p{0, 1, 2, 3, 4, 5};
    for (int i = n - 1; i > 0; --i)
        std::swap(p[i], p[in.Byte() % (i + 1)]);
    return p;
}

} // namespace

// Input: the size (below 0xF0 one of 4..6, else any number next); the bound on the
// solver's work for the hint (0xFF: the game's own, else the byte squared); the tier
// of the reasoning (any byte); three permutations that shuffle a cyclic Latin square
// of the size; per point a byte that keeps the circle the game derives from the square
// (0 mod 4), leaves the point empty (1), keeps its operator with another number (2,
// the offset next) or names any operator and number (3, next); per cell a byte that
// leaves it empty (0 mod 4), writes the square's number (1), a number of 0..7 (2, from
// the byte's upper bits) or any number (3, next); then per cell a byte of notes (bit v - 1
// for the note v, the upper bits ignored).  Cells and points outside the board get
// numbers and notes too, which nothing may read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    TGameState state;
    const std::uint8_t sizeByte = in.Byte();
    state.Size = sizeByte < 0xF0 ? 4 + sizeByte % 3 : in.Number();
    const std::uint8_t boundByte = in.Byte();
    const std::int64_t bound =
        boundByte == 0xFF ? diagora::HintSearchNodes : std::int64_t{boundByte} * boundByte;
    const auto tier = static_cast<diagora::TTier>(in.Byte());

    const int n = std::clamp(state.Size, 4, 6);
    const auto rows = Permutation(in, n);
    const auto columns = Permutation(in, n);
    const auto values = Permutation(in, n);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            state.Solution[r][c] = r < n && c < n ? values[(rows[r] + columns[c]) % n] + 1 : 0;
    TGameState derived = state;
    derived.Size = n;
    diagora::DeriveClues(derived);
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            TOperator& point = state.Operators[r][c];
            point = derived.Operators[r][c];
            switch (in.Byte() % 4) {
            case 1:
                point.Op.clear();
                break;
            case 2:
                point.Value += static_cast<std::int8_t>(in.Byte());
                break;
            case 3:
                point.Op = in.Op();
                point.Value = in.Number();
                break;
            default:
                break;
            }
        }
    }
    TNumbers numbers{};
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) {
            const std::uint8_t b = in.Byte();
            switch (b % 4) {
            case 1:
                numbers[r][c] = state.Solution[r][c];
                break;
            case 2:
                numbers[r][c] = (b >> 2) % 8;
                break;
            case 3:
                numbers[r][c] = in.Number();
                break;
            default:
                break;
            }
        }
    }

    TCandidates notes{};
    for (auto& row : notes)
        for (auto& cell : row)
            cell = in.Byte();

    const THint hint = diagora::FindHint(state, numbers, notes, bound);
    CheckHint(state, numbers, notes, hint);
    CheckReasoning(state, numbers, tier);

    // The same hint whatever the parts that it must not read hold: Solution, the
    // other fields, the cells outside the N x N block and the points outside
    // [0..N-2][0..N-2],
    // and the notes of cells with a number.
    TGameState other = state;
    TNumbers otherNumbers = numbers;
    TCandidates otherNotes = notes;
    ScrambleUnread(other, otherNumbers, 9);
    ScrambleUnread(other, otherNotes, diagora::TNumberSet{0x3F});
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            if (otherNumbers[r][c] != 0)
                otherNotes[r][c] = static_cast<diagora::TNumberSet>(~notes[r][c]);
    const THint again = diagora::FindHint(other, otherNumbers, otherNotes, bound);
    const TCellTexts otherShown = TextsOf(otherNumbers);
    Require(again == hint, "the hint depends on something outside the board", other, &otherShown);
    return 0;
}
