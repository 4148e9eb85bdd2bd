// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the player reads of a hint and of Puzzle > Check, from the model's findings on
// small boards.
#include "tests/model/support.h"

#include "presentation/words.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace diagora_test {
namespace {

// A board of numbers ('.' empty) with circles ("RC op" and value), and what is told.
struct ToldCase {
    // Shown by PrintTo when googletest prints the parameter; the suites are instantiated without a
    // name generator, so it does not become part of the test's name.
    const char* name;
    // One string per row. The number of rows becomes the board's Size, so each string needs as
    // many characters as there are rows.
    Rows numbers;
    // The two digits are the point's row and column counted from 0, while the texts count from 1:
    // "01 +" with 4 is told as the sum 4 between rows 1 and 2, columns 2 and 3. The parity circle
    // "o" shows no number and carries 0.
    std::vector<std::pair<std::string, std::int32_t>> circles;
    // Compared as a whole, so a changed word or full stop in the English of the source fails the
    // case.
    std::string text;
};

// Found by argument-dependent lookup, so it has to stay in the namespace of ToldCase; without it
// googletest would fall back to dumping the object's bytes.
void PrintTo(const ToldCase& t, std::ostream* os) {
    *os << t.name;
}

// Builds only the size and the circles. The case's numbers are not stored in the state: each test
// hands them to the model separately through NumbersOf.
TGameState Board(const ToldCase& t) {
    TGameState state;
    state.Size = static_cast<std::int32_t>(t.numbers.size());
    // Must come before the loop, since it empties every Op and would wipe the circles just set. A
    // case without circles thus gets a board with none.
    ClearOps(state);
    // The operator is everything from the fourth character on, not a single char, because "÷"
    // takes two bytes in UTF-8.
    for (const auto& [circle, value] : t.circles)
        state.Operators[circle[0] - '0'][circle[1] - '0'] = {circle.substr(3), value};
    return state;
}

// A suite of its own keeps this table apart from that of CheckTexts, though both use ToldCase.
class HintTexts : public ::testing::TestWithParam<ToldCase> {};

// The whole hint, every stage of it, beside the board.
TEST_P(HintTexts, NameTheCellAndWhy) {
    const TGameState state = Board(GetParam());
    const diagora::THint hint = diagora::FindHint(state, NumbersOf(GetParam().numbers));
    // In CircleWithoutAFilling the 3 needs a 4 opposite, and the other diagonal also needs a 3 and
    // a 4; but its cells share row 1 or column 1 with the 3 already there, so nothing fits.
    EXPECT_EQ(diagora::words::HintText(state, hint, diagora::THintStage::Applied).toStdString(),
              GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, HintTexts,
    ::testing::Values(
        ToldCase{"TwiceInARow", {"3..3", "....", "....", "...."}, {},
                 "Row 1, column 4: the 3 there cannot stay. Row 1 holds 3 twice, in columns 1 and 4. The 3 in row 1, column 4 is cleared."},
        ToldCase{"AgainstACircle", {".....", ".1...", ".....", ".....", "....."}, {{"00 +", 7}},
                 "Row 2, column 2: the 1 there cannot stay. No number on its diagonal makes the circle 7/+ between rows 1 and 2, columns 1 and 2 hold. The 1 in row 2, column 2 is cleared."},
        ToldCase{"AboveTheSize", {"....", "....", "..5.", "...."}, {},
                 "Row 3, column 3: the 5 there cannot stay. Only the numbers 1 to 4 go into this board. The 5 in row 3, column 3 is cleared."},
        ToldCase{"ADeadEnd", {"12..", "..3.", "..4.", "...."}, {},
                 "Row 1, column 1: the 1 there cannot stay. It leads to a dead end: reasoning from the numbers leaves row 1, column 3 no number. The 1 in row 1, column 1 is cleared."},
        ToldCase{"OnlyPlaceInARow", {"....", "1...", "..1.", "...1"}, {},
                 "Look at row 1: 1 has only one place left there. 1 has no other place in row 1, so row 1, column 2 must be 1. Row 1, column 2 now holds 1."},
        ToldCase{"EveryOtherNumberInItsLines", {"123.", "....", "....", "...."}, {},
                 "Look at row 1, column 4: only one number is left for it. Only 4 is left for row 1, column 4, so it must be 4. Row 1, column 4 now holds 4."},
        ToldCase{"ACircleLeavesOneNumber", {"3...", "....", "....", "...."}, {{"00 +", 5}},
                 "Look at the circle 5/+ between rows 1 and 2, columns 1 and 2. Its diagonals leave row 2, column 2 only 2. The notes in row 2, column 2 now hold the numbers still possible there."},
        ToldCase{"ACircleAtItsCorners", {"......", "......", "......", "......", "......", "......"}, {{"11 +", 5}},
                 "Look at the circle 5/+ between rows 2 and 3, columns 2 and 3. Its diagonals rule out 5 and 6 in rows 2 and 3, columns 2 and 3. The notes in rows 2 and 3, columns 2 and 3 now hold the numbers still possible there."},
        ToldCase{"CircleWithoutAFilling", {"3...", "....", "....", "...."}, {{"00 +", 7}},
                 "No filling of the board satisfies all its circles: this puzzle has no solution."},
        ToldCase{"FreeChoice", {"....", "....", "....", "...."}, {},
                 "Row 1, column 1 can be 1: the puzzle allows more than one solution here. Row 1, column 1 now holds 1."},
        ToldCase{"Solved", {"1234", "2143", "3412", "4321"}, {},
                 "Every cell holds a number that fits: press \"Done\" to have them judged."}));
// clang-format on

class CheckTexts : public ::testing::TestWithParam<ToldCase> {};

// The count of empty cells is told whether or not there is a fault. One filled diagonal is enough
// to break a circle: 4 and 1 give 5 against the sum 4, with 25 - 2 = 23 cells empty. For "o" a
// single even number is enough. A quotient is left over right, so 1 over 2 fails the quotient 2.
TEST_P(CheckTexts, CountTheEmptyCellsAndTellTheFirstFault) {
    const TGameState state = Board(GetParam());
    const diagora::TProgress progress =
        diagora::CheckProgress(state, NumbersOf(GetParam().numbers));
    EXPECT_EQ(diagora::words::CheckText(state, progress).toStdString(), GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, CheckTexts,
    ::testing::Values(
        ToldCase{"EmptyBoard", {"....", "....", "....", "...."}, {{"00 +", 5}},
                 "16 cells are empty. All that is written fits the rules."},
        ToldCase{"OneEmptyCell", {"1234", "3412", "2143", "432."}, {},
                 "1 cell is empty. All that is written fits the rules."},
        ToldCase{"FullAndFitting", {"1234", "3412", "2143", "4321"}, {{"00 +", 5}},
                 "Every cell is filled and all of it fits the rules: press \"Done\" to have the numbers judged."},
        ToldCase{"RowRepeat", {"....", "3..3", "....", "...."}, {},
                 "14 cells are empty. Row 2 holds 3 more than once."},
        ToldCase{"ColumnRepeat", {"..2.", "....", "..2.", "...."}, {},
                 "14 cells are empty. Column 3 holds 2 more than once."},
        ToldCase{"TooLarge", {"....", "..5.", "....", "...."}, {},
                 "15 cells are empty. Row 2, column 3: 5 is larger than 4."},
        ToldCase{"DiagonalAgainstASum", {".4...", "..1..", ".....", ".....", "....."}, {{"01 +", 4}},
                 "23 cells are empty. The circle sum 4, between rows 1 and 2, columns 2 and 3, does not hold."},
        ToldCase{"QuotientRightOverLeft", {"1...", ".2..", "....", "...."}, {{"00 \u00F7", 2}},
                 "14 cells are empty. The circle quotient 2, between rows 1 and 2, columns 1 and 2, does not hold."},
        ToldCase{"OneNumberOfTheWrongParity", {"......", "......", "..2...", "......", "......", "......"},
                 {{"11 o", 0}},
                 "35 cells are empty. The circle all odd, between rows 2 and 3, columns 2 and 3, does not hold."}));
// clang-format on

} // namespace
} // namespace diagora_test
