// GenerateLatinSquare: what it writes, what it leaves alone, how often each square of
// order 4 comes out, and how the first row and column of order 6 spread.
#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>

namespace diagora_test {
namespace {

struct SquareRun {
    int size;
    int squares; // 6 x 6 squares are dear under the sanitizers
};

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

// Order 6 has far too many squares to count each.  Its first row, which the renaming
// of the numbers decides, should take each of the 720 arrangements about equally
// often, and so should its first column, read against the first row (the column of
// row 0 that holds each row's first number), each of the 120 orders of rows 1 to 5.
// The statistics have 719 and 119 degrees of freedom (standard deviations 38 and 15);
// the bounds are about six standard deviations out on either side.
TEST(LatinSquareOfOrder6, FirstRowAndRowOrderTurnUpAboutEquallyOften) {
    struct Spread {
        const char* name;
        std::size_t kinds;
        double low, high;
        std::unordered_map<std::uint32_t, int> seen;
    };
    std::array<Spread, 2> spreads{Spread{"first row", 720, 492.0, 946.0, {}},
                                  Spread{"row order", 120, 27.0, 211.0, {}}};
    constexpr int squares = 14400;
    diagora::RandSeed(720u);
    TGameState state;
    state.Size = 6;
    for (int i = 0; i < squares; ++i) {
        diagora::GenerateLatinSquare(state);
        const auto& s = state.Solution;
        std::uint32_t row = 0, order = 0;
        for (int k = 0; k < 6; ++k) {
            row = row * 6 + static_cast<std::uint32_t>(s[0][k] - 1);
            const auto at = std::find(s[0].begin(), s[0].begin() + 6, s[k][0]) - s[0].begin();
            order = order * 6 + static_cast<std::uint32_t>(at);
        }
        ++spreads[0].seen[row];
        ++spreads[1].seen[order];
    }
    for (const Spread& spread : spreads) {
        EXPECT_EQ(spread.seen.size(), spread.kinds) << spread.name;
        const double expected = double(squares) / double(spread.kinds);
        double chiSquare = 0;
        for (const auto& [kind, count] : spread.seen)
            chiSquare += (count - expected) * (count - expected) / expected;
        EXPECT_LT(chiSquare, spread.high) << spread.name;
        EXPECT_GT(chiSquare, spread.low) << spread.name;
    }
}

} // namespace
} // namespace diagora_test
