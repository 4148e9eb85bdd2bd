// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzing ReadPuzzleCode: any text gives a reading, and what it accepts is a puzzle.
#include "fuzz/oracle.h"

#include <string_view>

namespace {

using namespace fuzzing;

// The fillings of a puzzle, counted up to 2: plainly up to 5 x 5; on 6 x 6, where a
// plain count takes seconds, by the model's solver (which the model tests hold to the
// plain count).
int Fillings(const TGameState& state) {
    return state.Size <= 5 ? CountFillings(state, 2) : diagora::CountSolutions(state, 2);
}

TCellTexts TextsOf(const TGameState& state) {
    TCellTexts texts;
    for (int r = 0; r < state.Size; ++r)
        for (int c = 0; c < state.Size; ++c)
            texts[r][c] = std::to_string(state.Solution[r][c]);
    return texts;
}

} // namespace

// Input: the text of a code, any bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const diagora::TCodeReading reading = diagora::ReadPuzzleCode(text);
    const TGameState& puzzle = reading.Puzzle;
    const auto bytes = static_cast<std::int32_t>(size);
    // Characters are never more than bytes.
    Require(reading.Position >= -1 && reading.Position <= bytes && reading.Length >= 0 &&
                reading.Position + reading.Length <= bytes,
            "a fault outside the text", puzzle);
    if (reading.Fault != diagora::TCodeFault::None) {
        Require(diagora::PuzzleCode(puzzle) == "D1-6-1" && puzzle.Level == 1,
                "a refused code with a puzzle", puzzle);
        return 0;
    }
    Require(reading.Position == -1 && reading.Length == 0, "an accepted code with a fault's place",
            puzzle);

    // Written again, the code is the same puzzle, and writes itself.
    const std::string code = diagora::PuzzleCode(puzzle);
    Require(code.rfind("D1-", 0) == 0, "an accepted puzzle without a code", puzzle);
    const diagora::TCodeReading again = diagora::ReadPuzzleCode(code);
    Require(again.Fault == diagora::TCodeFault::None, "its own code refused", puzzle);
    Require(diagora::PuzzleCode(again.Puzzle) == code, "its own code read as another puzzle",
            again.Puzzle);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            Require((r < puzzle.Size - 1 && c < puzzle.Size - 1) ||
                        puzzle.Operators[r][c].Op.empty(),
                    "a circle outside the board", puzzle);

    // A filling, in Solution; only one at the levels that promise one.
    const TCellTexts texts = TextsOf(puzzle);
    Require(Solves(puzzle, texts), "Solution does not solve the puzzle", puzzle, &texts);
    if (puzzle.Level >= 3)
        Require(Fillings(puzzle) == 1, "not exactly one filling at a level that promises one",
                puzzle);
    return 0;
}
