// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// GenerateLatinSquare: what it writes, what it leaves alone, and how often each
// square of order 4 comes out.
#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <unordered_map>

namespace diagora_test {
namespace {

struct SquareRun {
    int size;
    int squares; // 6 x 6 squares are dear under the sanitizers
};

void PrintTo(const SquareRun& p, std::ostream* os) {
    *os << p.squares << " squares of order " << p.size;
}

class LatinSquare : public ::testing::TestWithParam<SquareRun> {};

// A board left by an earlier, larger puzzle: a circle at every point, a number
// in every Value and 9 in every cell of Solution.
TGameState UsedBoard() {
    TGameState state;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            state.Operators[r][c] = {diagora::OpAdd, 100 + 5 * r + c};
    for (auto& row : state.Solution)
        row.fill(9);
    return state;
}

TEST_P(LatinSquare, FillsOnlyTheBlockAndEmptiesEveryOp) {
    const auto [n, squares] = GetParam();
    diagora::RandSeed(20240601u + n);
    TGameState state = UsedBoard();
    state.Size = n;
    for (int i = 0; i < squares; ++i) {
        diagora::GenerateLatinSquare(state);
        ASSERT_TRUE(IsLatin(state)) << "square " << i;
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c)
                if (r >= n || c >= n) {
                    ASSERT_EQ(state.Solution[r][c], 9) << "cell " << r << "," << c;
                }
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 5; ++c) {
                ASSERT_TRUE(state.Operators[r][c].Op.empty()) << "point " << r << "," << c;
                ASSERT_EQ(state.Operators[r][c].Value, 100 + 5 * r + c);
            }
        }
        state.Operators[n - 2][n - 2].Op = diagora::OpOdd; // must be gone again next time
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LatinSquare,
                         ::testing::Values(SquareRun{4, 300}, SquareRun{5, 100}, SquareRun{6, 6}),
                         [](const auto& info) { return "N" + std::to_string(info.param.size); });

// Each of the 576 squares of order 4 should come out equally often.  With 50
// draws expected per square the chi-square statistic has 575 degrees of freedom
// (mean 575, standard deviation 34); the bounds below are about six standard
// deviations out on either side, so only a real bias (or a generator that
// cycles through a few squares too regularly) gets past them.
TEST(LatinSquareOfOrder4, EverySquareTurnsUpAboutEquallyOften) {
    const auto all = AllLatinSquares(4);
    ASSERT_EQ(all.size(), 576u);
    auto key = [](const Grid& g) {
        std::uint32_t k = 0;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                k = k << 2 | static_cast<std::uint32_t>(g[r][c] - 1);
        return k;
    };
    std::unordered_map<std::uint32_t, int> seen;
    for (const Grid& g : all)
        seen.emplace(key(g), 0);

    constexpr int expected = 50;
    const int draws = expected * static_cast<int>(all.size());
    diagora::RandSeed(576u);
    TGameState state;
    state.Size = 4;
    for (int i = 0; i < draws; ++i) {
        diagora::GenerateLatinSquare(state);
        const auto it = seen.find(key(state.Solution));
        ASSERT_NE(it, seen.end()) << "not a Latin square of order 4, draw " << i;
        ++it->second;
    }

    double chiSquare = 0;
    int fewest = draws;
    for (const auto& [square, count] : seen) {
        chiSquare += double(count - expected) * (count - expected) / expected;
        fewest = std::min(fewest, count);
    }
    EXPECT_GT(fewest, 0) << "some square never turned up";
    EXPECT_LT(chiSquare, 780.0);
    EXPECT_GT(chiSquare, 370.0);
}

} // namespace
} // namespace diagora_test
