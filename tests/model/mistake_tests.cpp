// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FindMistakes: which cells and circles the player's numbers break as they stand.
#include "support.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace diagora_test {
namespace {

// A board of numbers ('.' empty) with circles, and the marks expected: the marked
// cells as rows of '#' and '.', and the broken circles as "RC" points.
struct Marks {
    const char* name;
    Rows numbers;
    std::vector<std::pair<std::string, std::int32_t>> circles; // "RC op", value
    Rows cells;
    std::vector<std::string> broken;
};

void PrintTo(const Marks& m, std::ostream* os) {
    *os << m.name;
}

class Mistakes : public ::testing::TestWithParam<Marks> {};

TEST_P(Mistakes, MarkWhatBreaksTheRulesNow) {
    const Marks& m = GetParam();
    TGameState state;
    state.Size = static_cast<std::int32_t>(m.numbers.size());
    ClearOps(state);
    for (const auto& [circle, value] : m.circles)
        state.Operators[circle[0] - '0'][circle[1] - '0'] = {circle.substr(3), value};
    const diagora::TMistakes marks = diagora::FindMistakes(state, NumbersOf(m.numbers));

    Rows cells;
    for (int r = 0; r < state.Size; ++r) {
        cells.emplace_back();
        for (int c = 0; c < state.Size; ++c)
            cells.back() += marks.Cells[r][c] ? '#' : '.';
    }
    EXPECT_EQ(cells, m.cells);
    std::vector<std::string> broken;
    for (int bit = 0; bit < 25; ++bit)
        if (marks.Circles >> bit & 1u)
            broken.push_back(std::to_string(bit / 5) + std::to_string(bit % 5));
    EXPECT_EQ(broken, m.broken);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            if (r >= state.Size || c >= state.Size) {
                EXPECT_FALSE(marks.Cells[r][c]);
            }
}

const Rows Empty6 = {"......", "......", "......", "......", "......", "......"};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, Mistakes,
    ::testing::Values(
        Marks{"EmptyBoard", {"....", "....", "....", "...."}, {{"00 +", 5}},
              {"....", "....", "....", "...."}, {}},
        // Every place of a repeated number, in a row and in a column.
        Marks{"TwiceInARow", {"1..1", "....", "....", "...."}, {},
              {"#..#", "....", "....", "...."}, {}},
        Marks{"ThriceInAColumn", {".3..", "....", ".3..", ".3.."}, {},
              {".#..", "....", ".#..", ".#.."}, {}},
        Marks{"RowAndColumnAtOnce", {"22..", "2...", "....", "...."}, {},
              {"##..", "#...", "....", "...."}, {}},
        // A number above the size, on a 4 x 4 board.
        Marks{"AboveTheSize", {"5...", "....", "....", "...6"}, {},
              {"#...", "....", "....", "...#"}, {}},
        // A circle is judged only with all four cells filled, and by its number.
        Marks{"CircleNotYetFilled", {"14..", "3...", "....", "...."}, {{"00 +", 5}},
              {"....", "....", "....", "...."}, {}},
        Marks{"CircleHolds", {"12..", "34..", "....", "...."}, {{"00 +", 5}},
              {"....", "....", "....", "...."}, {}},
        Marks{"CircleWithAnotherNumber", {"12..", "34..", "....", "...."}, {{"00 +", 7}},
              {"....", "....", "....", "...."}, {"00"}},
        // "o" with an even number, "e" with an odd one; "÷" left over right column.
        Marks{"ParityBroken", {"......", ".134..", ".526..", "......", "......", "......"},
              {{"11 o", 0}, {"12 e", 0}}, Empty6, {"11", "12"}},
        Marks{"DivideHolds", {"43....", "62....", "......", "......", "......", "......"},
              {{"00 \u00F7", 2}}, Empty6, {}},
        Marks{"DivideTheOtherWay", {"34....", "26....", "......", "......", "......", "......"},
              {{"00 \u00F7", 2}}, Empty6, {"00"}}));
// clang-format on

} // namespace
} // namespace diagora_test
