// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzing GeneratePuzzle: any options and any state left behind, and what a puzzle must be.
#include "fuzz/oracle.h"

namespace {

using namespace fuzzing;

// The circles a puzzle keeps after thinning, by size and level.
struct Range {
    int low, high;
};
Range ShownCircles(int n, int level) {
    if (level == 2)
        return {n, 2 * n - 2};
    return n == 4 ? Range{2, 3} : Range{3, 5};
}

diagora::TTier TierOf(int level) {
    return static_cast<diagora::TTier>(level - 2);
}

bool Finishes(const TGameState& state, diagora::TTier tier) {
    return diagora::ReasonOutcome(state, diagora::TNumbers{}, tier) == diagora::TOutcome::Finished;
}

// The fillings of a puzzle, counted up to 2: plainly up to 5 x 5; on 6 x 6, where a
// plain count takes seconds, by the model's solver (which the model tests hold to
// the plain count).
int Fillings(const TGameState& state) {
    return state.Size <= 5 ? CountFillings(state, 2) : diagora::CountSolutions(state, 2);
}

// Whether one guess settles the board: a cell that tier one's rules leave two
// candidates, one of which brings them to a contradiction and the other to the end.
bool OneGuessSettles(const TGameState& state) {
    const diagora::TReasoning stalled = diagora::Reason(state, {}, diagora::TTier::One);
    for (int r = 0; r < state.Size; ++r) {
        for (int c = 0; c < state.Size; ++c) {
            int candidates = 0, finished = 0, broken = 0;
            for (int v = 1; v <= state.Size; ++v) {
                if (stalled.Numbers[r][c] != 0 || !diagora::HasNumber(stalled.Candidates[r][c], v))
                    continue;
                ++candidates;
                diagora::TNumbers guess = stalled.Numbers;
                guess[r][c] = v;
                const diagora::TOutcome outcome =
                    diagora::ReasonOutcome(state, guess, diagora::TTier::One);
                finished += outcome == diagora::TOutcome::Finished;
                broken += outcome == diagora::TOutcome::Contradiction;
            }
            if (candidates == 2 && finished == 1 && broken == 1)
                return true;
        }
    }
    return false;
}

// Levels 3 to 5: exactly one filling, finished by the level's tier (levels 4 and 5:
// not by the tier below), and no circle that could be left out: at level 3 without the
// tier stalling, at levels 4 and 5 without a second filling.  At level 5 no single
// guess settles it.
void RequireReasoned(const TGameState& state) {
    const diagora::TTier tier = TierOf(state.Level);
    Require(Fillings(state) == 1, "not exactly one filling", state);
    Require(Finishes(state, tier), "the level's reasoning does not finish the puzzle", state);
    if (state.Level > 3)
        Require(!Finishes(state, TierOf(state.Level - 1)), "the tier below finishes the puzzle",
                state);
    for (int r = 0; r < state.Size - 1; ++r) {
        for (int c = 0; c < state.Size - 1; ++c) {
            if (state.Operators[r][c].Op.empty())
                continue;
            TGameState fewer = state;
            fewer.Operators[r][c].Op.clear();
            if (state.Level == 3)
                Require(Fillings(fewer) == 2 || !Finishes(fewer, tier), "a circle to spare", fewer);
            else
                Require(Fillings(fewer) == 2, "one filling without a circle", fewer);
        }
    }
    if (state.Level == 5)
        Require(!OneGuessSettles(state), "a single guess settles a level 5 puzzle", state);
}

} // namespace

// Input: the generator's seed (4 bytes); SizeOption and LevelOption; the stale
// Size and Level; the 36 entries of Solution; per point an operator text and a
// Value.  Numbers are signed bytes, or any 32-bit value after the byte 0x80.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    const auto seed = static_cast<std::uint32_t>(in.Int32());
    TGameState state;
    state.SizeOption = in.Number();
    state.LevelOption = in.Number();
    state.Size = in.Number();
    state.Level = in.Number();
    for (auto& row : state.Solution)
        for (auto& cell : row)
            cell = in.Number();
    for (auto& row : state.Operators) {
        for (auto& point : row) {
            point.Op = in.Op();
            point.Value = in.Number();
        }
    }
    const TGameState before = state;

    diagora::RandSeed(seed);
    diagora::GeneratePuzzle(state);

    // Release builds clamp options outside 4..6 and 1..5, and leave them as chosen;
    // 4 x 4 stops at level 4.
    const int n = std::clamp(before.SizeOption, 4, 6);
    const int level = std::clamp(before.LevelOption, 1, n == 4 ? 4 : 5);
    Require(state.Size == n && state.Level == level, "Size or Level not the clamped options",
            state);
    Require(state.SizeOption == before.SizeOption && state.LevelOption == before.LevelOption,
            "the options changed", state);

    TCellTexts texts;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            texts[r][c] = r < n && c < n ? std::to_string(state.Solution[r][c]) : "";
    std::array<std::array<int, 6>, 6> g{};
    Require(LatinSquare(n, texts, g), "Solution is no Latin square of 1..N", state);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            if (r >= n || c >= n)
                Require(state.Solution[r][c] == before.Solution[r][c],
                        "Solution changed outside the board", state);

    int shown = 0;
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            const TOperator& point = state.Operators[r][c];
            if (point.Op.empty())
                continue;
            ++shown;
            Require(r < n - 1 && c < n - 1, "a circle outside the board", state);
            Require(CircleHolds(point, g[r][c], g[r][c + 1], g[r + 1][c], g[r + 1][c + 1]),
                    "a circle that Solution does not satisfy", state);
        }
    }
    if (level <= 2) {
        const Range range = ShownCircles(n, level);
        Require(shown >= range.low && shown <= range.high, "circle count outside the level's range",
                state);
    } else {
        RequireReasoned(state);
    }
    Require(diagora::CheckSolution(state, texts), "the puzzle's own Solution is not solved", state,
            &texts);
    return 0;
}
