// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CheckProgress: empty cells, the first fault, never the solution.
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
    std::int32_t row, col, number; // the finding's cell, line or point, and number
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
    EXPECT_EQ(progress.Row, p.row);
    EXPECT_EQ(progress.Col, p.col);
    EXPECT_EQ(progress.Number, p.number);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, Progress,
    ::testing::Values(
        ProgressCase{"EmptyBoard", {"....", "....", "....", "...."}, {{"00 +", 5}},
                     TFinding::Fits, 16, -1, -1, 0},
        // What cannot be completed still fits the rules as written: Check does not look
        // ahead, so it gives away nothing of the solution.
        ProgressCase{"FitsButCannotBeCompleted", {"12..", "....", "....", "...."}, {{"01 *", 12}},
                     TFinding::Fits, 14, -1, -1, 0},
        ProgressCase{"OneEmptyCell", {"1234", "3412", "2143", "432."}, {},
                     TFinding::Fits, 1, -1, -1, 0},
        ProgressCase{"FullAndFitting", {"1234", "3412", "2143", "4321"}, {{"00 +", 5}},
                     TFinding::Fits, 0, -1, -1, 0},
        ProgressCase{"RowRepeat", {"....", "3..3", "....", "...."}, {},
                     TFinding::RowRepeat, 14, 1, -1, 3},
        // Rows before columns, and within a row the smallest number repeated.
        ProgressCase{"RowBeforeColumn", {"1...", "1...", "..44", "..22"}, {},
                     TFinding::RowRepeat, 10, 2, -1, 4},
        ProgressCase{"ColumnRepeat", {"..2.", "....", "..2.", "...."}, {},
                     TFinding::ColumnRepeat, 14, -1, 2, 2},
        ProgressCase{"TooLarge", {"....", "..5.", "....", "...."}, {},
                     TFinding::TooLarge, 15, 1, 2, 5},
        // One filled diagonal is enough to break an arithmetic circle; the "÷" reads
        // the left column over the right one.
        ProgressCase{"DiagonalAgainstASum", {".4...", "..1..", ".....", ".....", "....."},
                     {{"01 +", 4}}, TFinding::CircleBroken, 23, 0, 1, 0},
        ProgressCase{"QuotientRightOverLeft", {"1...", ".2..", "....", "...."}, {{"00 \u00F7", 2}},
                     TFinding::CircleBroken, 14, 0, 0, 0},
        ProgressCase{"QuotientLeftOverRight", {"2...", ".1..", "....", "...."}, {{"00 \u00F7", 2}},
                     TFinding::Fits, 14, -1, -1, 0},
        ProgressCase{"OneNumberOfTheWrongParity", {"......", "......", "..2...", "......", "......", "......"},
                     {{"11 o", 0}}, TFinding::CircleBroken, 35, 1, 1, 0},
        ProgressCase{"NumberOutsideOneToSixIsEmpty", {"9...", "....", "....", "...."}, {},
                     TFinding::Fits, 16, -1, -1, 0}));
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
    EXPECT_EQ(bad.Empty, 0);
}

} // namespace
} // namespace diagora_test
