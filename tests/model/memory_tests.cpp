// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The memory of one run: every 4 x 4 puzzle of levels 3 and 4, each dealt once before any
// comes again; no repeats on larger boards; levels 1 and 2 untouched.
#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace diagora_test {
namespace {

// A set of the circles of a square, bit i for its i-th.
using TCircleSet = std::uint32_t;

bool Finishes(const TGameState& state, diagora::TTier tier) {
    return diagora::ReasonOutcome(state, {}, tier) == diagora::TOutcome::Finished;
}

// Every 4 x 4 puzzle of a level, made plainly: each Latin square, each set of its circles,
// kept when it is what the level asks for.
std::vector<std::string> EveryFourByFour(int level) {
    std::vector<std::string> codes;
    for (const Grid& square : AllLatinSquares(4)) {
        TGameState full;
        full.Size = 4;
        full.Level = level;
        full.Solution = square;
        ClearOps(full);
        diagora::DeriveClues(full);
        std::vector<std::pair<int, int>> points;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                if (!full.Operators[r][c].Op.empty())
                    points.emplace_back(r, c);
        const auto with = [&](TCircleSet set) {
            TGameState state = full;
            for (std::size_t i = 0; i < points.size(); ++i)
                if (!(set >> i & 1u))
                    state.Operators[points[i].first][points[i].second].Op.clear();
            return state;
        };
        for (TCircleSet set = 0; set < (TCircleSet{1} << points.size()); ++set) {
            const TGameState puzzle = with(set);
            const diagora::TTier tier = level == 3 ? diagora::TTier::One : diagora::TTier::Two;
            if (!Finishes(puzzle, tier) || (level == 4 && Finishes(puzzle, diagora::TTier::One)))
                continue;
            bool minimal = true;
            for (std::size_t i = 0; i < points.size() && minimal; ++i) {
                if (!(set >> i & 1u))
                    continue;
                const TGameState fewer = with(set & ~(TCircleSet{1} << i));
                minimal =
                    level == 3 ? !Finishes(fewer, tier) : diagora::CountSolutions(fewer, 2) == 2;
            }
            if (minimal)
                codes.push_back(diagora::PuzzleCode(puzzle));
        }
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

TEST(FourByFourPuzzles, AreEveryPuzzleOfLevels3And4) {
    for (const int level : {3, 4}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const auto listed = diagora::FourByFourPuzzles(level);
        const std::vector<std::string> made = EveryFourByFour(level);
        EXPECT_EQ(std::vector<std::string>(listed.begin(), listed.end()), made)
            << "the list in model/catalogue.cpp, as it should be:\n"
            << [&] {
                   std::string text;
                   for (const std::string& code : made)
                       text += "\"" + code + "\",\n";
                   return text;
               }();
    }
    EXPECT_EQ(diagora::FourByFourPuzzles(3).size(), 248u);
    EXPECT_EQ(diagora::FourByFourPuzzles(4).size(), 96u);
    EXPECT_TRUE(diagora::FourByFourPuzzles(2).empty());
    EXPECT_TRUE(diagora::FourByFourPuzzles(5).empty());
}

// Two rounds of a deck: every puzzle of the level once in each, and the second round
// does not begin with the puzzle that ended the first.
TEST(PuzzleMemory, DealsEvery4x4PuzzleBeforeAnyComesAgain) {
    for (const int level : {3, 4}) {
        SCOPED_TRACE("level " + std::to_string(level));
        diagora::RandSeed(4000u + level);
        const auto listed = diagora::FourByFourPuzzles(level);
        const std::set<std::string> every(listed.begin(), listed.end());
        diagora::TPuzzleMemory memory;
        TGameState state;
        state.SizeOption = 4;
        state.LevelOption = level;
        std::vector<std::string> rounds[2];
        for (auto& round : rounds) {
            for (std::size_t i = 0; i < every.size(); ++i) {
                diagora::GeneratePuzzle(state, memory);
                round.push_back(diagora::PuzzleCode(state));
            }
            EXPECT_EQ(std::set<std::string>(round.begin(), round.end()), every);
        }
        EXPECT_NE(rounds[1].front(), rounds[0].back());
        EXPECT_NE(rounds[0], rounds[1]) << "each round in an order of its own";
    }
}

// 5 x 5 has puzzles enough to meet one again by chance within a few hundred (a new
// memory for every puzzle does, with these seeds); the run's memory never does.
TEST(PuzzleMemory, DealsNo5x5PuzzleTwice) {
    for (const int level : {3, 4}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const auto count = [&](bool remember) {
            diagora::RandSeed(5500u + level);
            diagora::TPuzzleMemory memory;
            TGameState state;
            state.SizeOption = 5;
            state.LevelOption = level;
            std::set<std::string> seen;
            for (int i = 0; i < 1200; ++i) {
                if (remember) {
                    diagora::GeneratePuzzle(state, memory);
                } else {
                    diagora::GeneratePuzzle(state);
                }
                seen.insert(diagora::PuzzleCode(state));
            }
            return seen.size();
        };
        EXPECT_LT(count(false), 1200u);
        EXPECT_EQ(count(true), 1200u);
    }
}

// Levels 1 and 2 are the game's first rules, draw for draw: from these seeds, with a
// memory that has dealt puzzles of levels 3 to 5, the same squares and circles as the
// game made before it had levels 3 to 5 at all.
struct FirstRulesPuzzle {
    int size, level;
    const char* square; // rows of digits
    const char* code;
};

TEST(PuzzleMemory, LeavesTheDrawsOfLevels1And2AsTheyAre) {
    static constexpr FirstRulesPuzzle made[] = {
        {4, 1, "2431 4123 1342 3214", "D1-4-1-B2A5-B3S2"},
        {4, 2, "1243 4132 3421 2314", "D1-4-2-B1A5-C1A6-B2S1-C2A4-A3A6-B3A5"},
        {5, 1, "12543 43251 51432 35124 24315", "D1-5-1-A1S2-C2S1-C3S2"},
        {5, 2, "12354 45231 24513 31425 53142", "D1-5-2-A1A6-D2D1-A3S1-C3S3-A4A6"},
        {6, 1, "142635 625341 531264 364152 256413 413526", "D1-6-1-C1S1-D3A7-A4A8-A5S1-E5M6"},
        {6, 2, "325614 432156 643521 261435 154263 516342",
         "D1-6-2-E2S4-A3E-B3S3-A4A7-A5D1-C5M12-E5M12"},
    };
    diagora::TPuzzleMemory memory;
    TGameState used;
    for (const int n : {4, 5, 6}) {
        for (const int level : {3, 4, 5}) {
            used.SizeOption = n;
            used.LevelOption = level;
            diagora::GeneratePuzzle(used, memory);
        }
    }
    for (const FirstRulesPuzzle& puzzle : made) {
        SCOPED_TRACE(puzzle.code);
        TGameState state;
        state.SizeOption = puzzle.size;
        state.LevelOption = puzzle.level;
        diagora::RandSeed(60u * puzzle.size + puzzle.level);
        diagora::GeneratePuzzle(state, memory);
        std::string square;
        for (int r = 0; r < puzzle.size; ++r) {
            square += r > 0 ? " " : "";
            for (int c = 0; c < puzzle.size; ++c)
                square += static_cast<char>('0' + state.Solution[r][c]);
        }
        EXPECT_EQ(square, puzzle.square);
        EXPECT_EQ(diagora::PuzzleCode(state), puzzle.code);
    }
}

} // namespace
} // namespace diagora_test
