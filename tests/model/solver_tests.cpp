// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CountSolutions and FindCompletion: the solver's count against a plain count over
// every square of order 4, its limit, given numbers and bad input.
#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace diagora_test {
namespace {

using diagora::TNumbers;

const std::string Ops[] = {diagora::OpAdd,    diagora::OpSubtract, diagora::OpMultiply,
                           diagora::OpDivide, diagora::OpEven,     diagora::OpOdd};

// Whether a filling keeps the given numbers and CheckSolution accepts it.
bool Completes(const TGameState& state, const TNumbers& given, const TNumbers& filling) {
    TGameState filled = state;
    filled.Solution = filling;
    for (int r = 0; r < state.Size; ++r)
        for (int c = 0; c < state.Size; ++c)
            if (given[r][c] != 0 && given[r][c] != filling[r][c])
                return false;
    return diagora::CheckSolution(state, TextsOf(filled));
}

// Circle sets of every kind over squares of order 4: the circles of a random square,
// each point kept, left out, or given another operator and a number round the ones
// circles show (some no circle can have); a third of them with a few given numbers,
// most of them the square's, some wrong or out of range.  The solver's count, at
// several limits, is the count of the squares that CheckSolution accepts, and
// FindCompletion finds a completion exactly when there is one.
TEST(CountSolutions, AgreesWithAPlainCountOverEveryOrder4Square) {
    const auto squares = AllLatinSquares(4);
    diagora::RandSeed(4444u);
    std::vector<int> seen(3); // none, one, more
    for (int set = 0; set < 300 && !HasFailure(); ++set) {
        TGameState state;
        state.Size = 4;
        state.Solution = squares[diagora::Random(576)];
        ClearOps(state);
        diagora::DeriveClues(state);
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                const int choice = diagora::Random(12);
                if (choice < 3)
                    state.Operators[r][c].Op.clear();
                else if (choice == 3)
                    state.Operators[r][c] = {Ops[diagora::Random(6)], diagora::Random(11) - 1};
            }
        }
        TNumbers given{};
        if (set % 3 == 0) {
            for (int k = diagora::Random(4); k > 0; --k) {
                const int r = diagora::Random(4), c = diagora::Random(4);
                given[r][c] = diagora::Random(4) == 0 ? diagora::Random(6) : state.Solution[r][c];
            }
        }

        const int expected = CountByCheck(state, squares, given);
        ++seen[std::min(expected, 2)];
        SCOPED_TRACE("set " + std::to_string(set) + ", " + std::to_string(expected) + " fillings");
        for (const int limit : {1, 2, 3, 1000})
            EXPECT_EQ(diagora::CountSolutions(state, given, limit), std::min(expected, limit))
                << "limit " << limit;
        if (given == TNumbers{}) {
            EXPECT_EQ(diagora::CountSolutions(state, 1000), expected);
        }
        TNumbers completion{};
        completion[5][5] = -9; // outside the block: left alone
        ASSERT_EQ(diagora::FindCompletion(state, given, completion), expected > 0);
        EXPECT_EQ(completion[5][5], -9);
        if (expected > 0) {
            EXPECT_TRUE(Completes(state, given, completion));
        }
    }
    for (int kind = 0; kind < 3; ++kind)
        EXPECT_GT(seen[kind], 10) << "too few sets with " << kind << " (0, 1, 2 or more) fillings";
}

// Boards whose count is known without a search.
struct KnownCount {
    const char* name;
    int size;
    std::vector<std::pair<std::pair<int, int>, diagora::TOperator>> circles;
    Rows given; // empty: no numbers given
    int limit;
    int count;
};

void PrintTo(const KnownCount& p, std::ostream* os) {
    *os << p.name;
}

class CountSolutionsKnown : public ::testing::TestWithParam<KnownCount> {};

TEST_P(CountSolutionsKnown, Count) {
    const KnownCount& p = GetParam();
    TGameState state;
    state.Size = p.size;
    ClearOps(state);
    for (const auto& [point, circle] : p.circles)
        state.Operators[point.first][point.second] = circle;
    const TNumbers given = NumbersOf(p.given);
    EXPECT_EQ(diagora::CountSolutions(state, given, p.limit), p.count);
    // FindCompletion knows no limit: below 1 the count says nothing about it.
    TNumbers completion{};
    if (p.limit >= 1) {
        EXPECT_EQ(diagora::FindCompletion(state, given, completion), p.count > 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CountSolutionsKnown,
    ::testing::Values(
        KnownCount{"NoCirclesEverySquare", 4, {}, {}, 1000, 576},
        KnownCount{"NoCirclesStopsAtTheLimit", 4, {}, {}, 2, 2},
        KnownCount{"LimitZero", 4, {}, {}, 0, 0}, KnownCount{"SizeThree", 3, {}, {}, 1000, 0},
        KnownCount{"SizeSeven", 7, {}, {}, 1000, 0},
        KnownCount{"UnknownOperator", 4, {{{1, 1}, {"/", 1}}}, {}, 1000, 0},
        // Points outside [0..N-2][0..N-2] are not read.
        KnownCount{"UnknownOperatorOutsideTheBoard", 4, {{{3, 3}, {"/", 1}}}, {}, 1000, 576},
        KnownCount{"PlusNoDiagonalCanGive", 4, {{{0, 0}, {diagora::OpAdd, 9}}}, {}, 1000, 0},
        KnownCount{"DivideByZero", 4, {{{0, 0}, {diagora::OpDivide, 0}}}, {}, 1000, 0},
        KnownCount{"GivenFive", 4, {}, {"5...", "....", "....", "...."}, 1000, 0},
        KnownCount{"GivenTwiceInARow", 4, {}, {"1..1", "....", "....", "...."}, 1000, 0},
        KnownCount{"GivenTwiceInAColumn", 4, {}, {"....", "..2.", "..2.", "...."}, 1000, 0},
        KnownCount{"GivenOddUnderEven",
                   6,
                   {{{2, 2}, {diagora::OpEven, 0}}},
                   {"......", "......", "...3..", "......", "......", "......"},
                   1000,
                   0},
        KnownCount{"GivenWholeSquare", 4, {}, {"1234", "3412", "2143", "4321"}, 1000, 1},
        // Row 0 fixed: the 576 squares are the 24 first rows times 24 each.
        KnownCount{"GivenFirstRow", 4, {}, {"2413", "....", "....", "...."}, 1000, 24}),
    [](const auto& info) { return std::string(info.param.name); });

// On 5 x 5 and 6 x 6, generated puzzles against their own Solution: counted at all,
// exactly one filling once every number is given, and completions that CheckSolution
// accepts from an empty board and from Solution with some numbers taken away.
TEST(CountSolutions, GeneratedPuzzlesOfTheLargerSizes) {
    diagora::RandSeed(5656u);
    for (int n = 5; n <= 6; ++n) {
        for (int level = 1; level <= 2; ++level) {
            TGameState state;
            state.SizeOption = n;
            state.LevelOption = level;
            for (int i = 0; i < 10; ++i) {
                diagora::GeneratePuzzle(state);
                SCOPED_TRACE("size " + std::to_string(n) + ", level " + std::to_string(level));
                const int many = diagora::CountSolutions(state, 100000);
                EXPECT_GE(many, 1);
                EXPECT_EQ(diagora::CountSolutions(state, 2), std::min(many, 2));
                EXPECT_EQ(diagora::CountSolutions(state, state.Solution, 2), 1);
                TNumbers some = state.Solution;
                for (int k = 0; k < 2 * n; ++k)
                    some[diagora::Random(n)][diagora::Random(n)] = 0;
                for (const TNumbers& given : {TNumbers{}, some}) {
                    TNumbers completion{};
                    ASSERT_TRUE(diagora::FindCompletion(state, given, completion));
                    EXPECT_TRUE(Completes(state, given, completion));
                }
            }
        }
    }
}

} // namespace
} // namespace diagora_test
