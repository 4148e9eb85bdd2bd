// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// GeneratePuzzle: properties of many generated puzzles of every size and level,
// thinned or reasoned, and what a smaller puzzle leaves of a larger one.
#include "support.h"

#include <gtest/gtest.h>

#include <bit>
#include <ostream>
#include <set>
#include <string>

namespace diagora_test {
namespace {

bool Arithmetic(const std::string& op) {
    return op == diagora::OpDivide || op == diagora::OpMultiply || op == diagora::OpSubtract ||
           op == diagora::OpAdd;
}

struct Range {
    int low, high;
};

// The circles a candidate needs, and the range of the target they are thinned to.
int Minimum(int n, int level) {
    return level == 1 ? 3 : n;
}
Range Target(int n, int level) {
    if (level == 2)
        return {n, 2 * n - 2};
    return n == 4 ? Range{2, 3} : Range{3, 5};
}

struct PuzzleRun {
    int size, level;
    int puzzles; // 6 x 6 puzzles are dear under the sanitizers
};

void PrintTo(const PuzzleRun& p, std::ostream* os) {
    *os << p.puzzles << " puzzles of size " << p.size << ", level " << p.level;
}

class GeneratedPuzzles : public ::testing::TestWithParam<PuzzleRun> {};

TEST_P(GeneratedPuzzles, HoldEveryPropertyOfAPuzzle) {
    const auto [n, level, puzzles] = GetParam();
    diagora::RandSeed(1000u * n + level);
    TGameState state;
    state.SizeOption = n;
    state.LevelOption = level;
    const int minimum = Minimum(n, level);
    const Range target = Target(n, level);
    std::set<int> shownCounts;

    for (int i = 0; i < puzzles && !HasFailure(); ++i) {
        SCOPED_TRACE("puzzle " + std::to_string(i));
        diagora::GeneratePuzzle(state);
        ASSERT_EQ(state.Size, n);
        ASSERT_EQ(state.Level, level);
        ASSERT_TRUE(IsLatin(state));

        // k: the circles the accepted square had before thinning.
        int k = 0, shown = 0;
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 5; ++c) {
                const auto& point = state.Operators[r][c];
                if (r >= n - 1 || c >= n - 1) {
                    EXPECT_EQ(point.Op, "") << "point " << r << "," << c;
                    continue;
                }
                const auto& s = state.Solution;
                const Clue clue = ExpectedClue(s[r][c], s[r][c + 1], s[r + 1][c], s[r + 1][c + 1]);
                k += clue.op.empty() ? 0 : 1;
                shown += point.Op.empty() ? 0 : 1;
                // Thinning only takes circles away, each from where the rules put it...
                if (!point.Op.empty()) {
                    EXPECT_EQ(point.Op, clue.op) << "point " << r << "," << c;
                }
                // ...and a removed circle keeps its number.
                if (Arithmetic(clue.op)) {
                    EXPECT_EQ(point.Value, clue.value) << "point " << r << "," << c;
                }
            }
        }
        // Accepted by the count before thinning; then min(k, t) circles stay.
        EXPECT_GE(k, minimum);
        EXPECT_LE(shown, k);
        EXPECT_LE(shown, target.high);
        if (shown < k) {
            EXPECT_GE(shown, target.low) << "thinned below the target, k = " << k;
        }
        shownCounts.insert(shown);

        EXPECT_TRUE(diagora::CheckSolution(state, TextsOf(state)));
    }
    if (n == 4 && level == 1) {
        EXPECT_TRUE(shownCounts.count(2)) << "2 circles, one below the minimum, never seen";
    }
}

INSTANTIATE_TEST_SUITE_P(SizesAndLevels, GeneratedPuzzles,
                         ::testing::Values(PuzzleRun{4, 1, 500}, PuzzleRun{4, 2, 500},
                                           PuzzleRun{5, 1, 200}, PuzzleRun{5, 2, 200},
                                           PuzzleRun{6, 1, 24}, PuzzleRun{6, 2, 24}),
                         [](const auto& info) {
                             return "N" + std::to_string(info.param.size) + "Level" +
                                    std::to_string(info.param.level);
                         });

diagora::TTier TierOf(int level) {
    return static_cast<diagora::TTier>(level - 2);
}

bool Finishes(const TGameState& state, diagora::TTier tier) {
    return diagora::ReasonOutcome(state, diagora::TNumbers{}, tier) == diagora::TOutcome::Finished;
}

class ReasonedPuzzles : public ::testing::TestWithParam<PuzzleRun> {};

// Whether one guess settles the board: a cell that tier one's rules leave with two
// candidates, one of which brings those rules to a contradiction while the other finishes.
bool OneGuessSettles(const TGameState& state) {
    const diagora::TReasoning stalled = diagora::Reason(state, {}, diagora::TTier::One);
    for (int r = 0; r < state.Size; ++r) {
        for (int c = 0; c < state.Size; ++c) {
            if (stalled.Numbers[r][c] != 0 ||
                std::popcount(unsigned{stalled.Candidates[r][c]}) != 2)
                continue;
            std::multiset<diagora::TOutcome> outcomes;
            for (int v = 1; v <= state.Size; ++v) {
                if (!diagora::HasNumber(stalled.Candidates[r][c], v))
                    continue;
                diagora::TNumbers guess = stalled.Numbers;
                guess[r][c] = v;
                outcomes.insert(diagora::ReasonOutcome(state, guess, diagora::TTier::One));
            }
            if (outcomes ==
                std::multiset{diagora::TOutcome::Finished, diagora::TOutcome::Contradiction})
                return true;
        }
    }
    return false;
}

// Levels 3 to 5: the circles of the square, some of them left out; exactly one
// filling; the level's tier finishes it and, at levels 4 and 5, the tier below does
// not.  Without any one of its circles: at level 3 a second filling or a stall, at
// levels 4 and 5 a second filling.  At level 5 no single guess settles it.
TEST_P(ReasonedPuzzles, OneFillingTheTierFinishesAndNoCircleToSpare) {
    const auto [n, level, puzzles] = GetParam();
    diagora::RandSeed(2000u * n + level);
    TGameState state;
    state.SizeOption = n;
    state.LevelOption = level;
    const diagora::TTier tier = TierOf(level);

    for (int i = 0; i < puzzles && !HasFailure(); ++i) {
        SCOPED_TRACE("puzzle " + std::to_string(i));
        diagora::GeneratePuzzle(state);
        ASSERT_EQ(state.Size, n);
        ASSERT_EQ(state.Level, level);
        ASSERT_TRUE(IsLatin(state));
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 5; ++c) {
                const auto& point = state.Operators[r][c];
                if (r >= n - 1 || c >= n - 1) {
                    EXPECT_EQ(point.Op, "") << "point " << r << "," << c;
                    continue;
                }
                const auto& s = state.Solution;
                const Clue clue = ExpectedClue(s[r][c], s[r][c + 1], s[r + 1][c], s[r + 1][c + 1]);
                if (!point.Op.empty()) {
                    EXPECT_EQ(point.Op, clue.op) << "point " << r << "," << c;
                }
                if (Arithmetic(clue.op)) { // kept or left out, the number is the square's
                    EXPECT_EQ(point.Value, clue.value) << "point " << r << "," << c;
                }
            }
        }
        EXPECT_TRUE(diagora::CheckSolution(state, TextsOf(state)));
        EXPECT_EQ(diagora::CountSolutions(state, 2), 1);
        EXPECT_TRUE(Finishes(state, tier));
        if (level > 3) {
            EXPECT_FALSE(Finishes(state, TierOf(level - 1)));
        }
        for (int r = 0; r < n - 1; ++r) {
            for (int c = 0; c < n - 1; ++c) {
                if (state.Operators[r][c].Op.empty())
                    continue;
                TGameState fewer = state;
                fewer.Operators[r][c].Op.clear();
                if (level == 3) {
                    EXPECT_TRUE(diagora::CountSolutions(fewer, 2) == 2 || !Finishes(fewer, tier))
                        << "the circle at " << r << "," << c << " can be spared";
                } else {
                    EXPECT_EQ(diagora::CountSolutions(fewer, 2), 2)
                        << "the circle at " << r << "," << c << " is to spare";
                }
            }
        }
        if (level == 5) {
            EXPECT_FALSE(OneGuessSettles(state));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SizesAndLevels, ReasonedPuzzles,
                         ::testing::Values(PuzzleRun{4, 3, 200}, PuzzleRun{4, 4, 200},
                                           PuzzleRun{5, 3, 100}, PuzzleRun{5, 4, 100},
                                           PuzzleRun{5, 5, 100}, PuzzleRun{6, 3, 40},
                                           PuzzleRun{6, 4, 40}, PuzzleRun{6, 5, 40}),
                         [](const auto& info) {
                             return "N" + std::to_string(info.param.size) + "Level" +
                                    std::to_string(info.param.level);
                         });

// A 4 x 4 board has too little room for level 5's reasoning: asked for level 5 it
// makes a level 4 puzzle and says so in Level, and the option stays as chosen.
TEST(GeneratePuzzle, Level5On4x4IsALevel4Puzzle) {
    diagora::RandSeed(4545u);
    TGameState state;
    state.SizeOption = 4;
    state.LevelOption = 5;
    for (int i = 0; i < 50 && !HasFailure(); ++i) {
        diagora::GeneratePuzzle(state);
        ASSERT_EQ(state.Level, 4);
        EXPECT_EQ(state.LevelOption, 5);
        EXPECT_EQ(diagora::CountSolutions(state, 2), 1);
        EXPECT_TRUE(Finishes(state, diagora::TTier::Two));
        EXPECT_FALSE(Finishes(state, diagora::TTier::One));
    }
}

struct SizeChange {
    int from, to;
};

void PrintTo(const SizeChange& p, std::ostream* os) {
    *os << "size " << p.from << " then " << p.to;
}

class SmallerAfterLarger : public ::testing::TestWithParam<SizeChange> {};

// A smaller puzzle writes only its own block of Solution, empties every Op that
// the larger one used outside its points, and never resets a Value.
TEST_P(SmallerAfterLarger, LeavesTheRestOfTheStateAlone) {
    const int from = GetParam().from, to = GetParam().to; // plain names: the lambda sees them
    diagora::RandSeed(100u * from + to);
    TGameState state;
    state.LevelOption = 2;
    state.SizeOption = from;
    auto outside = [&](int r, int c) { return r >= to - 1 || c >= to - 1; };
    bool circleOutside = false;
    while (!circleOutside) { // a larger puzzle with a circle where the smaller has none
        diagora::GeneratePuzzle(state);
        for (int r = 0; r < from - 1; ++r)
            for (int c = 0; c < from - 1; ++c)
                circleOutside =
                    circleOutside || (outside(r, c) && !state.Operators[r][c].Op.empty());
    }
    const auto larger = state.Solution;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            state.Operators[r][c].Value = -(5 * r + c + 1);

    state.SizeOption = to;
    diagora::GeneratePuzzle(state);
    ASSERT_EQ(state.Size, to);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            if (r >= to || c >= to) {
                EXPECT_EQ(state.Solution[r][c], larger[r][c]) << "cell " << r << "," << c;
            }
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            if (!outside(r, c))
                continue;
            EXPECT_EQ(state.Operators[r][c].Op, "") << "point " << r << "," << c;
            EXPECT_EQ(state.Operators[r][c].Value, -(5 * r + c + 1)) << "point " << r << "," << c;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SmallerAfterLarger,
                         ::testing::Values(SizeChange{6, 4}, SizeChange{6, 5}, SizeChange{5, 4}),
                         [](const auto& info) {
                             return std::to_string(info.param.from) + "Then" +
                                    std::to_string(info.param.to);
                         });

} // namespace
} // namespace diagora_test
