// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CheckProgress and the words it is told in: empty cells, the first fault, never the solution.
#include "support.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace diagora_test {
namespace {

using diagora::TFinding;

// A board of numbers ('.' empty) with circles ("RC op" and value), and what Check says.
struct ProgressCase {
    const char* name;
    Rows numbers;
    std::vector<std::pair<std::string, std::int32_t>> circles;
    TFinding finding;
    std::int32_t empty;
    std::string text;
};

void PrintTo(const ProgressCase& p, std::ostream* os) {
    *os << p.name;
}

TGameState Board(const ProgressCase& p) {
    TGameState state;
    state.Size = static_cast<std::int32_t>(p.numbers.size());
    ClearOps(state);
    for (const auto& [circle, value] : p.circles)
        state.Operators[circle[0] - '0'][circle[1] - '0'] = {circle.substr(3), value};
    return state;
}

class Progress : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(Progress, CountsTheEmptyCellsAndTellsTheFirstFault) {
    const ProgressCase& p = GetParam();
    const diagora::TProgress progress = diagora::CheckProgress(Board(p), NumbersOf(p.numbers));
    EXPECT_EQ(progress.Finding, p.finding);
    EXPECT_EQ(progress.Empty, p.empty);
    EXPECT_EQ(progress.Text, p.text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, Progress,
    ::testing::Values(
        ProgressCase{"EmptyBoard", {"....", "....", "....", "...."}, {{"00 +", 5}},
                     TFinding::Fits, 16, "16 cells are empty. All that is written fits the rules."},
        // What cannot be completed still fits the rules as written: Check does not look
        // ahead, so it gives away nothing of the solution.
        ProgressCase{"FitsButCannotBeCompleted", {"12..", "....", "....", "...."}, {{"01 *", 12}},
                     TFinding::Fits, 14, "14 cells are empty. All that is written fits the rules."},
        ProgressCase{"OneEmptyCell", {"1234", "3412", "2143", "432."}, {},
                     TFinding::Fits, 1, "1 cell is empty. All that is written fits the rules."},
        ProgressCase{"FullAndFitting", {"1234", "3412", "2143", "4321"}, {{"00 +", 5}},
                     TFinding::Fits, 0,
                     "Every cell is filled and all of it fits the rules: press \"Done\" to have the numbers judged."},
        ProgressCase{"RowRepeat", {"....", "3..3", "....", "...."}, {},
                     TFinding::RowRepeat, 14, "14 cells are empty. Row 2 holds 3 more than once."},
        // Rows before columns, and within a row the smallest number repeated.
        ProgressCase{"RowBeforeColumn", {"1...", "1...", "..44", "..22"}, {},
                     TFinding::RowRepeat, 10, "10 cells are empty. Row 3 holds 4 more than once."},
        ProgressCase{"ColumnRepeat", {"..2.", "....", "..2.", "...."}, {},
                     TFinding::ColumnRepeat, 14, "14 cells are empty. Column 3 holds 2 more than once."},
        ProgressCase{"TooLarge", {"....", "..5.", "....", "...."}, {},
                     TFinding::TooLarge, 15, "15 cells are empty. Row 2, column 3: 5 is larger than 4."},
        // One filled diagonal is enough to break an arithmetic circle; the "÷" reads
        // the left column over the right one.
        ProgressCase{"DiagonalAgainstASum", {".4...", "..1..", ".....", ".....", "....."},
                     {{"01 +", 4}}, TFinding::CircleBroken, 23,
                     "23 cells are empty. The circle sum 4, between rows 1 and 2, columns 2 and 3, does not hold."},
        ProgressCase{"QuotientRightOverLeft", {"1...", ".2..", "....", "...."}, {{"00 \u00F7", 2}},
                     TFinding::CircleBroken, 14,
                     "14 cells are empty. The circle quotient 2, between rows 1 and 2, columns 1 and 2, does not hold."},
        ProgressCase{"QuotientLeftOverRight", {"2...", ".1..", "....", "...."}, {{"00 \u00F7", 2}},
                     TFinding::Fits, 14, "14 cells are empty. All that is written fits the rules."},
        ProgressCase{"OneNumberOfTheWrongParity", {"......", "......", "..2...", "......", "......", "......"},
                     {{"11 o", 0}}, TFinding::CircleBroken, 35,
                     "35 cells are empty. The circle all odd, between rows 2 and 3, columns 2 and 3, does not hold."},
        ProgressCase{"NumberOutsideOneToSixIsEmpty", {"9...", "....", "....", "...."}, {},
                     TFinding::Fits, 16, "16 cells are empty. All that is written fits the rules."}));
// clang-format on

TEST(Progress, ReadsNoSolutionAndRefusesABadSize) {
    TGameState state;
    state.Size = 4;
    ClearOps(state);
    state.Solution = {};
    EXPECT_EQ(diagora::CheckProgress(state, NumbersOf({"1...", "....", "....", "...."})).Empty, 15);
    state.Size = 7;
    const diagora::TProgress bad = diagora::CheckProgress(state, {});
    EXPECT_EQ(bad.Finding, TFinding::Fits);
    EXPECT_TRUE(bad.Text.empty());
}

// The words: places filled in order, and each circle in words and as its whole rule.
TEST(Words, FillPlacesInOrderAndLeaveOtherBraces) {
    EXPECT_EQ(diagora::Fill("{2} before {1}, {1} again", {"a", "b"}), "b before a, a again");
    EXPECT_EQ(diagora::Fill("{3} and {x}", {"a"}), "{3} and {x}");
}

struct CircleText {
    const char* op;
    std::int32_t value;
    const char* words;
    const char* rule;
};

void PrintTo(const CircleText& c, std::ostream* os) {
    *os << c.words;
}

class CircleTexts : public ::testing::TestWithParam<CircleText> {};

TEST_P(CircleTexts, SayTheCircleAndItsRule) {
    const CircleText& c = GetParam();
    const diagora::TOperator point{c.op, c.value};
    EXPECT_EQ(diagora::CircleWords(point), c.words);
    EXPECT_EQ(diagora::CircleRuleWords(point), c.rule);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, CircleTexts,
    ::testing::Values(
        CircleText{"+", 8, "sum 8", "Sum 8: on both diagonals the two numbers add up to 8."},
        CircleText{"-", 1, "difference 1", "Difference 1: on both diagonals the larger number is 1 more than the smaller one."},
        CircleText{"*", 12, "product 12", "Product 12: on both diagonals the two numbers multiplied give 12."},
        CircleText{"\u00F7", 2, "quotient 2", "Quotient 2: on both diagonals the left number divided by the right one is 2."},
        // The value of "e" and "o" is left over from other puzzles and never said.
        CircleText{"e", 9, "all even", "All even: the four numbers round it are all even."},
        CircleText{"o", 0, "all odd", "All odd: the four numbers round it are all odd."},
        CircleText{"", 4, "", ""},
        CircleText{"x", 4, "", ""}));
// clang-format on

} // namespace
} // namespace diagora_test
