// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Levels a player can tell apart, by a measure apart from the rules that grade them: the
// nodes of a plain search (tests/oracle/difficulty.h).
#include "support.h"
#include "tests/oracle/difficulty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace diagora_test {
namespace {

using diagora_oracle::SearchNodes;

// The search goes through every branch: on a 4 x 4 board without circles it meets every
// Latin square of order 4 once; a board that its eliminations finish is one node.
TEST(SearchNodes, SearchesEveryBranchAndCountsANodeACall) {
    TGameState state;
    state.Size = 4;
    std::int64_t fillings = 0;
    EXPECT_GT(SearchNodes(state, &fillings), 576);
    EXPECT_EQ(fillings, 576);

    const diagora::TCodeReading level3 = diagora::ReadPuzzleCode("D1-5-3-A1O-C1S2-D2S3-B3A8-B4A7");
    ASSERT_EQ(level3.Fault, diagora::TCodeFault::None);
    EXPECT_EQ(SearchNodes(level3.Puzzle, &fillings), 1);
    EXPECT_EQ(fillings, 1);
}

// The search's nodes over the puzzles of one size and level, from one run's memory.
std::vector<std::int64_t> NodesOf(int n, int level, int puzzles) {
    diagora::RandSeed(9100u * n + level);
    diagora::TPuzzleMemory memory;
    TGameState state;
    state.SizeOption = n;
    state.LevelOption = level;
    std::vector<std::int64_t> nodes;
    for (int i = 0; i < puzzles; ++i) {
        diagora::GeneratePuzzle(state, memory);
        nodes.push_back(SearchNodes(state));
    }
    std::sort(nodes.begin(), nodes.end());
    return nodes;
}

// The value below which the fraction q of the sorted nodes lies.
std::int64_t Quantile(const std::vector<std::int64_t>& sorted, double q) {
    return sorted[static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1))];
}

class LevelsApart : public ::testing::TestWithParam<int> {};

// On 5 x 5 and 6 x 6, over 300 puzzles a level: the easiest tenth of level 4 takes more
// nodes than the median of level 3, and the easiest tenth of level 5 more than the median
// of level 4.
TEST_P(LevelsApart, TheEasiestTenthOfALevelIsHarderThanTheMedianBelow) {
    const int n = GetParam();
    std::vector<std::int64_t> nodes[6];
    for (int level = 3; level <= 5; ++level)
        nodes[level] = NodesOf(n, level, 300);
    const auto figures = [&](int level) {
        return "level " + std::to_string(level) + ": p10 " +
               std::to_string(Quantile(nodes[level], 0.1)) + ", median " +
               std::to_string(Quantile(nodes[level], 0.5)) + ", p90 " +
               std::to_string(Quantile(nodes[level], 0.9));
    };
    for (int level = 4; level <= 5; ++level)
        EXPECT_GT(Quantile(nodes[level], 0.1), Quantile(nodes[level - 1], 0.5))
            << figures(level - 1) << "; " << figures(level);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LevelsApart, ::testing::Values(5, 6),
                         [](const auto& info) { return "N" + std::to_string(info.param); });

} // namespace
} // namespace diagora_test
