// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FindHint on small boards: a wrong number, the next step of each kind, a free choice.
#include "support.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace diagora_test {
namespace {

using diagora::THintKind;

// A board of numbers ('.' empty) with circles ("RC op" and value), and the hint.
struct HintCase {
    const char* name;
    Rows numbers;
    std::vector<std::pair<std::string, std::int32_t>> circles;
    THintKind kind;
    std::string text;
};

void PrintTo(const HintCase& h, std::ostream* os) {
    *os << h.name;
}

class Hints : public ::testing::TestWithParam<HintCase> {};

TEST_P(Hints, NameTheCellAndWhy) {
    const HintCase& h = GetParam();
    TGameState state;
    state.Size = static_cast<std::int32_t>(h.numbers.size());
    ClearOps(state);
    for (const auto& [circle, value] : h.circles)
        state.Operators[circle[0] - '0'][circle[1] - '0'] = {circle.substr(3), value};
    const diagora::THint hint = diagora::FindHint(state, NumbersOf(h.numbers));
    EXPECT_EQ(hint.Kind, h.kind);
    EXPECT_EQ(hint.Text, h.text);
    if (hint.Kind != THintKind::Complete && hint.Kind != THintKind::NoSolution) {
        ASSERT_GE(hint.Row, 0);
        // A wrong number names a filled cell, every other hint an empty one.
        EXPECT_EQ(h.numbers[hint.Row][hint.Col] == '.', hint.Kind != THintKind::WrongNumber);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, Hints,
    ::testing::Values(
        // Wrong numbers: the first cell whose clearing alone helps, in reading order.
        HintCase{"TwiceInARow", {"3..3", "....", "....", "...."}, {},
                 THintKind::WrongNumber, "Row 1, column 1: the 3 there cannot be part of a solution."},
        HintCase{"AgainstACircle", {".....", ".1...", ".....", ".....", "....."}, {{"00 +", 7}},
                 THintKind::WrongNumber, "Row 2, column 2: the 1 there cannot be part of a solution."},
        HintCase{"AboveTheSize", {"....", "....", "..5.", "...."}, {},
                 THintKind::WrongNumber, "Row 3, column 3: the 5 there cannot be part of a solution."},
        // Two mistakes: no single cell helps; the largest set that can be kept drops
        // the second 1 of row 1 and the second 4 of row 4.
        HintCase{"TwoMistakes", {"11..", "....", "....", "..44"}, {},
                 THintKind::WrongNumber, "Row 1, column 2: the 1 there cannot be part of a solution."},
        // The next step, with its reason.
        HintCase{"OnlyPlaceInARow", {"....", "1...", "..1.", "...1"}, {},
                 THintKind::NextStep, "Row 1, column 2 must be 1: 1 has no other place in row 1."},
        HintCase{"EveryOtherNumberInItsLines", {"123.", "....", "....", "...."}, {},
                 THintKind::NextStep, "Row 1, column 4 must be 4: every other number stands in its row or column already."},
        HintCase{"ACircleLeavesOneNumber", {"3...", "....", "....", "...."}, {{"00 +", 5}},
                 THintKind::NextStep, "Row 2, column 2 must be 2: the circle 5 plus at its upper left leaves it no other number."},
        // On a 4 x 4 board "7 plus" asks for 3 and 4 on both diagonals, which puts the
        // same number twice in a column: no number is wrong, the puzzle has no solution.
        HintCase{"CircleWithoutAFilling", {"3...", "....", "....", "...."}, {{"00 +", 7}},
                 THintKind::NoSolution, "No filling of the board satisfies all its circles: this puzzle has no solution."},
        HintCase{"CircleWithoutAFillingOnAnEmptyBoard", {"....", "....", "....", "...."}, {{"11 +", 100}},
                 THintKind::NoSolution, "No filling of the board satisfies all its circles: this puzzle has no solution."},
        // Nothing follows from the rules: a number that one of the solutions has.
        HintCase{"FreeChoice", {"....", "....", "....", "...."}, {},
                 THintKind::FreeChoice, "Row 1, column 1 can be 1: the puzzle allows more than one solution here."},
        HintCase{"Solved", {"1234", "2143", "3412", "4321"}, {},
                 THintKind::Complete, "Every cell holds a number that fits: press \"Done\" to have them judged."}));
// clang-format on

} // namespace
} // namespace diagora_test

namespace diagora_test {
namespace {

// Hints as a player follows them on puzzles with one solution: each names an empty
// cell and the solution's number there, by a reason of the engine's rules, until the
// board is full; over many puzzles every rule gives a reason in its own words.
TEST(HintsAlongAPuzzle, LeadToTheSolutionWithEveryReason) {
    std::map<diagora::TRule, std::string> seen;
    for (const int level : {3, 4}) {
        for (int n = 4; n <= 6; ++n) {
            diagora::RandSeed(77u * n + level);
            for (int puzzle = 0; puzzle < 40; ++puzzle) {
                TGameState state;
                state.SizeOption = n;
                state.LevelOption = level;
                diagora::GeneratePuzzle(state);
                diagora::TNumbers numbers{};
                for (int step = 0; step < n * n; ++step) {
                    const diagora::THint hint = diagora::FindHint(state, numbers);
                    ASSERT_EQ(hint.Kind, THintKind::NextStep) << hint.Text;
                    ASSERT_EQ(numbers[hint.Row][hint.Col], 0);
                    ASSERT_EQ(hint.Number, state.Solution[hint.Row][hint.Col]) << hint.Text;
                    seen.emplace(hint.Why, hint.Text);
                    numbers[hint.Row][hint.Col] = hint.Number;
                }
                ASSERT_EQ(diagora::FindHint(state, numbers).Kind, THintKind::Complete);
            }
        }
    }
    // A hidden pair leaves two numbers in each of its cells, so it is never the last
    // step before a single; a naked triple could be, but puzzles hardly ever need it.
    using diagora::TRule;
    for (const TRule rule : {TRule::Exclusion, TRule::HiddenSingle, TRule::CircleDiagonal,
                             TRule::CircleFourCells, TRule::NakedPair})
        EXPECT_TRUE(seen.count(rule))
            << "no hint gave the reason of rule " << static_cast<int>(rule);
    EXPECT_NE(seen[TRule::CircleFourCells].find("the four cells round the circle "),
              std::string::npos);
    EXPECT_NE(seen[TRule::NakedPair].find("the pair "), std::string::npos);
}

} // namespace
} // namespace diagora_test

namespace diagora_test {
namespace {

using diagora::TNumbers;

bool Completable(const TGameState& state, const TNumbers& numbers) {
    return diagora::CountSolutions(state, numbers, 1) > 0;
}

// What a hint says, checked against the unbounded solver: a wrong number cannot stand
// with the others and some solution has another number there; the next step and the
// only choice are the number of every completion; a free choice has completions with
// it and with another number; a board without a solution is one.
void ExpectTrue(const TGameState& state, const TNumbers& numbers, const diagora::THint& hint) {
    const int n = state.Size;
    const auto others = [&](bool withNumber) {
        int count = 0;
        TNumbers other = numbers;
        for (int v = 1; v <= n; ++v) {
            other[hint.Row][hint.Col] = v;
            count += (v == hint.Number) == withNumber && Completable(state, other);
        }
        return count;
    };
    switch (hint.Kind) {
    case THintKind::NoSolution:
        EXPECT_EQ(diagora::CountSolutions(state, 1), 0);
        return;
    case THintKind::NoSureHint:
        EXPECT_EQ(hint.Row, -1);
        return;
    case THintKind::Complete:
        EXPECT_TRUE(diagora::CheckSolution(state, [&] {
            TGameState filled = state;
            filled.Solution = numbers;
            return TextsOf(filled);
        }()));
        return;
    default:
        break;
    }
    ASSERT_TRUE(hint.Row >= 0 && hint.Row < n && hint.Col >= 0 && hint.Col < n);
    const int there = numbers[hint.Row][hint.Col];
    switch (hint.Kind) {
    case THintKind::WrongNumber: {
        EXPECT_NE(there, 0);
        EXPECT_EQ(hint.Number, there);
        EXPECT_FALSE(Completable(state, numbers));
        bool otherSolution = false;
        for (int v = 1; v <= n; ++v) {
            TNumbers alone{};
            alone[hint.Row][hint.Col] = v;
            otherSolution = otherSolution || (v != there && Completable(state, alone));
        }
        EXPECT_TRUE(otherSolution) << "every solution has the number named wrong";
        break;
    }
    case THintKind::NextStep:
    case THintKind::OnlyChoice:
        EXPECT_EQ(there, 0);
        EXPECT_EQ(others(false), 0) << "another number there leads to a solution";
        if (hint.Kind == THintKind::OnlyChoice) {
            EXPECT_EQ(others(true), 1);
        }
        break;
    case THintKind::FreeChoice:
        EXPECT_EQ(there, 0);
        EXPECT_EQ(others(true), 1);
        EXPECT_GT(others(false), 0);
        break;
    default:
        ADD_FAILURE() << "unknown kind";
    }
}

// Boards of every size and level filled as players fill them, right, wrong and at
// random (numbers outside 1..N among them), some with a circle that allows no filling:
// every hint is true however soon the solver's work is cut short, and with the bound
// FindHint uses, none of them is left without a sure hint.
TEST(HintsCutShort, StayTrue) {
    diagora::RandSeed(2424u);
    for (int n = 4; n <= 6; ++n) {
        for (int board = 0; board < (n == 6 ? 60 : 150) && !HasFailure(); ++board) {
            TGameState state;
            state.SizeOption = n;
            state.LevelOption = 1 + board % 4;
            diagora::GeneratePuzzle(state);
            if (board % 10 == 9) // a circle of any number, most of them allowing no filling
                state.Operators[diagora::Random(n - 1)][diagora::Random(n - 1)] = {
                    diagora::OpAdd, diagora::Random(16)};
            TNumbers numbers{};
            const int mode = board % 3; // right, a few wrong, at random
            const int percent = diagora::Random(100);
            for (int r = 0; r < n; ++r) {
                for (int c = 0; c < n; ++c) {
                    if (diagora::Random(100) >= percent)
                        continue;
                    numbers[r][c] = mode == 2 ? diagora::Random(n + 3) - 1 : state.Solution[r][c];
                    if (mode == 1 && diagora::Random(8) == 0)
                        numbers[r][c] = 1 + diagora::Random(n);
                }
            }
            SCOPED_TRACE("size " + std::to_string(n) + ", board " + std::to_string(board));
            for (const std::int64_t nodes : {std::int64_t{0}, std::int64_t{10}, std::int64_t{100},
                                             std::int64_t{2000}, diagora::HintSearchNodes}) {
                SCOPED_TRACE("bound " + std::to_string(nodes));
                const diagora::THint hint = diagora::FindHint(state, numbers, nodes);
                ExpectTrue(state, numbers, hint);
                if (nodes == diagora::HintSearchNodes) {
                    EXPECT_NE(hint.Kind, THintKind::NoSureHint);
                }
            }
        }
    }
}

} // namespace
} // namespace diagora_test
