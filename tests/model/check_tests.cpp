// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CheckSolution: the verdicts on the player's cell texts.
#include "support.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace diagora_test {
namespace {

// A Latin square of order 4 and the texts that fill the board with it.
const Rows Square4 = {"1234", "3412", "2143", "4321"};

TGameState BoardWithoutCircles(const Rows& rows) {
    TGameState state;
    SetSquare(state, rows);
    ClearOps(state);
    return state;
}

// One circle at one point of a board filled with a Latin square: satisfied only
// when both of its diagonals give the number it shows.
struct OneCircle {
    const char* name;
    Rows rows;
    int r, c;
    std::string op;
    std::int32_t value;
    bool solved;
};

void PrintTo(const OneCircle& p, std::ostream* os) {
    *os << p.name << ": \"" << p.op << "\" " << p.value << " at " << p.r << "," << p.c;
}

class CheckOneCircle : public ::testing::TestWithParam<OneCircle> {};

TEST_P(CheckOneCircle, Verdict) {
    const OneCircle& p = GetParam();
    TGameState state = BoardWithoutCircles(p.rows);
    state.Operators[p.r][p.c] = {p.op, p.value};
    EXPECT_EQ(diagora::CheckSolution(state, TextsOf(p.rows)), p.solved);
}

constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Smallest = std::numeric_limits<std::int32_t>::min();

const Rows Minus4 = {"1234", "4321", "2143", "3412"};
const Rows Odd4 = {"1324", "3142", "2413", "4231"};
const Rows Times6 = {"132456", "261345", "314562", "425613", "546231", "653124"};
const Rows Divide6 = {"261345", "342156", "123564", "415623", "536412", "654231"};
const Rows DivideReversed6 = {"461235", "324156", "132564", "215643", "546312", "653421"};
const Rows DivideTwo6 = {"431256", "623145", "142563", "215634", "356412", "564321"};
const Rows Even6 = {"241356", "623145", "132564", "354612", "465231", "516423"};
const Rows Odd6 = {"132456", "513264", "241635", "326541", "465123", "654312"};

INSTANTIATE_TEST_SUITE_P(
    Table, CheckOneCircle,
    ::testing::Values(
        // tl 1, tr 2, bl 3, br 4: both sums are 5, so only a 5 is satisfied.
        OneCircle{"PlusShowingTheSum", Square4, 0, 0, diagora::OpAdd, 5, true},
        OneCircle{"PlusShowingAnotherNumber", Square4, 0, 0, diagora::OpAdd, 7, false},
        // tl 2, tr 3, bl 4, br 1: sums 3 and 7; one diagonal alone is not enough.
        OneCircle{"PlusFirstDiagonalOnly", Square4, 0, 1, diagora::OpAdd, 3, false},
        OneCircle{"PlusSecondDiagonalOnly", Square4, 0, 1, diagora::OpAdd, 7, false},
        // tl 1, tr 2, bl 4, br 3: both differences are 2.
        OneCircle{"MinusShowingTheDifference", Minus4, 0, 0, diagora::OpSubtract, 2, true},
        OneCircle{"MinusShowingAnotherNumber", Minus4, 0, 0, diagora::OpSubtract, 1, false},
        OneCircle{"MinusNegative", Minus4, 0, 0, diagora::OpSubtract, -2, false},
        OneCircle{"MinusUnequalDifferences", Square4, 0, 0, diagora::OpSubtract, 3, false},
        // tl 1, tr 3, bl 3, br 1: both differences are 0.
        OneCircle{"MinusZeroOverEqualDiagonals", Odd4, 0, 0, diagora::OpSubtract, 0, true},
        OneCircle{"MinusThreeOverEqualDiagonals", Odd4, 0, 0, diagora::OpSubtract, 3, false},
        // tl 1, tr 3, bl 2, br 6: both products are 6.
        OneCircle{"TimesShowingTheProduct", Times6, 0, 0, diagora::OpMultiply, 6, true},
        OneCircle{"TimesShowingAnotherNumber", Times6, 0, 0, diagora::OpMultiply, 1, false},
        OneCircle{"TimesUnequalProducts", Square4, 0, 0, diagora::OpMultiply, 4, false},
        OneCircle{"TimesMostNegative", Times6, 0, 0, diagora::OpMultiply, Smallest, false},
        // tl 4, tr 3, bl 6, br 2: 4 / 2 = 6 / 3 = 2.
        OneCircle{"DivideShowingTheQuotient", DivideTwo6, 0, 0, diagora::OpDivide, 2, true},
        OneCircle{"DivideShowingAnotherNumber", DivideTwo6, 0, 0, diagora::OpDivide, 3, false},
        OneCircle{"DivideLargest", DivideTwo6, 0, 0, diagora::OpDivide, Largest, false},
        // tl 2, tr 6, bl 3, br 4: both quotients are one half, which no circle shows;
        // 0 is what whole-number division would make of them.
        OneCircle{"DivideHalvesShowingTwo", Divide6, 0, 0, diagora::OpDivide, 2, false},
        OneCircle{"DivideHalvesShowingZero", Divide6, 0, 0, diagora::OpDivide, 0, false},
        // tl 4, tr 6, bl 3, br 2: 4 / 2 against 3 / 6, although both pairs are in ratio 2.
        OneCircle{"DivideWrongWayRound", DivideReversed6, 0, 0, diagora::OpDivide, 2, false},
        // tl 1, tr 3, bl 3, br 1: both quotients are 1.
        OneCircle{"DivideEqualDiagonals", Odd4, 0, 0, diagora::OpDivide, 1, true},
        OneCircle{"DivideEqualDiagonalsShowingThree", Odd4, 0, 0, diagora::OpDivide, 3, false},
        // "e" and "o" carry no number: whatever Value holds is not read.
        OneCircle{"EvenAllEven", Even6, 0, 0, diagora::OpEven, 9, true},   // 2 4 6 2
        OneCircle{"EvenOneOdd", Even6, 1, 4, diagora::OpEven, 0, false},   // 4 5 6 4
        OneCircle{"OddAllOdd", Odd6, 0, 0, diagora::OpOdd, -7, true},      // 1 3 5 1
        OneCircle{"OddOneEven", Odd6, 2, 4, diagora::OpOdd, 0, false},     // 3 5 4 1
        OneCircle{"OddAllOddOrder4", Odd4, 0, 0, diagora::OpOdd, 0, true}, // 1 3 3 1
        OneCircle{"NoCircle", Square4, 1, 1, "", 8, true},
        OneCircle{"UnknownOperator", Square4, 1, 1, "/", 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Every circle alone, showing every number its diagonals could give and the ones
// round them, over the four numbers round a point of many Latin squares (each
// arrangement once): satisfied exactly when the rules say so.  Covers every
// arrangement of order 4, and many of orders 5 and 6.
TEST(CheckSolution, EachCircleAloneAgreesWithTheRules) {
    std::vector<TGameState> boards;
    for (const Grid& g : AllLatinSquares(4)) {
        boards.emplace_back().Size = 4;
        boards.back().Solution = g;
    }
    diagora::RandSeed(55u);
    for (int i = 0; i < 100; ++i) {
        boards.emplace_back().Size = 5;
        diagora::GenerateLatinSquare(boards.back());
    }
    for (const Rows* rows : {&Times6, &Divide6, &DivideReversed6, &DivideTwo6, &Even6, &Odd6})
        SetSquare(boards.emplace_back(), *rows);

    const std::string ops[] = {diagora::OpAdd,    diagora::OpSubtract, diagora::OpMultiply,
                               diagora::OpDivide, diagora::OpEven,     diagora::OpOdd};
    constexpr std::int32_t lowest = -1, highest = 37;    // 6 x 6 is the largest result
    std::map<std::string, std::pair<int, int>> verdicts; // op: (satisfied, not satisfied)
    std::set<std::array<int, 5>> seen;                   // order, tl, tr, bl, br
    for (TGameState& state : boards) {
        const auto& g = state.Solution;
        ClearOps(state);
        const TCellTexts texts = TextsOf(state);
        for (int r = 0; r < state.Size - 1; ++r) {
            for (int c = 0; c < state.Size - 1; ++c) {
                if (!seen.insert({state.Size, g[r][c], g[r][c + 1], g[r + 1][c], g[r + 1][c + 1]})
                         .second)
                    continue;
                for (const std::string& op : ops) {
                    for (std::int32_t value = lowest; value <= highest; ++value) {
                        state.Operators[r][c] = {op, value};
                        const bool holds = CircleHolds(state.Operators[r][c], g[r][c], g[r][c + 1],
                                                       g[r + 1][c], g[r + 1][c + 1]);
                        ASSERT_EQ(diagora::CheckSolution(state, texts), holds)
                            << "\"" << op << "\" " << value << " at " << r << "," << c
                            << " of order " << state.Size;
                        ++(holds ? verdicts[op].first : verdicts[op].second);
                    }
                }
                state.Operators[r][c].Op.clear();
            }
        }
    }
    for (const std::string& op : ops) {
        EXPECT_GT(verdicts[op].first, 0) << op;
        EXPECT_GT(verdicts[op].second, 0) << op;
    }
}

// Boards that are no Latin square of 1..N, with no circle at all; '.' is an
// empty cell.
struct NotLatin {
    const char* name;
    Rows rows;
};

void PrintTo(const NotLatin& p, std::ostream* os) {
    *os << p.name;
}

class CheckNotLatin : public ::testing::TestWithParam<NotLatin> {};

TEST_P(CheckNotLatin, NotSolved) {
    const NotLatin& p = GetParam();
    const TGameState state = BoardWithoutCircles(Square4);
    EXPECT_FALSE(diagora::CheckSolution(state, TextsOf(p.rows)));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CheckNotLatin,
    ::testing::Values(NotLatin{"AllEmpty", {"....", "....", "....", "...."}},
                      NotLatin{"OneCellEmptied", {"1234", "3412", "2143", "432."}},
                      NotLatin{"FiveWithoutRepeats", {"1234", "3412", "2143", "4325"}},
                      NotLatin{"Zero", {"1234", "3412", "2143", "4320"}},
                      NotLatin{"RepeatInColumnsOnly", {"1234", "1234", "1234", "1234"}},
                      NotLatin{"RepeatInRowsOnly", {"1111", "2222", "3333", "4444"}},
                      NotLatin{"TwoCellsSwapped", {"2134", "3412", "2143", "4321"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A cell text that is not a plain decimal number of the board: never solved,
// and never an exception or a crash.
struct CellText {
    const char* name;
    std::string text;
};

void PrintTo(const CellText& p, std::ostream* os) {
    *os << p.name;
}

class CheckCellText : public ::testing::TestWithParam<CellText> {};

TEST_P(CheckCellText, NotSolvedAndNoThrow) {
    const TGameState state = BoardWithoutCircles(Square4);
    TCellTexts texts = TextsOf(Square4);
    ASSERT_TRUE(diagora::CheckSolution(state, texts));
    texts[1][2] = GetParam().text; // in place of "1"
    bool solved = true;
    EXPECT_NO_THROW(solved = diagora::CheckSolution(state, texts));
    EXPECT_FALSE(solved);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CheckCellText,
    ::testing::Values(CellText{"SevenOnFourByFour", "7"}, CellText{"TrailingLetter", "1x"},
                      CellText{"LeadingBlank", " 1"}, CellText{"TrailingBlank", "1 "},
                      CellText{"Negative", "-1"}, CellText{"PlusSign", "+1"},
                      CellText{"Fraction", "1.0"}, CellText{"Zero", "0"},
                      CellText{"Huge", "99999999999"}, CellText{"TwoToThe32PlusOne", "4294967297"},
                      CellText{"ArabicIndicOne", "\u0661"}, CellText{"FullwidthOne", "\uFF11"},
                      CellText{"EmbeddedNul", std::string("1\0", 2)}),
    [](const auto& info) { return std::string(info.param.name); });

// Points with an empty Op impose nothing, and on a smaller board neither texts
// outside the N x N block nor Operators outside 0..N-2 are read: here they would
// all fail if they were.
TEST(CheckSolution, ReadsOnlyTheBoard) {
    for (const Rows& rows : {Square4, Rows{"12345", "23451", "34512", "45123", "51234"}}) {
        TGameState state = BoardWithoutCircles(rows);
        const int n = state.Size;
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c)
                if (r >= n - 1 || c >= n - 1)
                    state.Operators[r][c].Op = diagora::OpOdd;
        TCellTexts texts = TextsOf(rows); // "x" outside the block
        EXPECT_TRUE(diagora::CheckSolution(state, texts)) << "N = " << n;
    }
}

// Any filling that is a Latin square and satisfies every circle is solved, not
// only the generated one: every square of order 4 against generated puzzles.
TEST(CheckSolution, AcceptsExactlyTheSquaresThatSatisfyEveryCircle) {
    const auto squares = AllLatinSquares(4);
    diagora::RandSeed(44u);
    int otherSolutions = 0;
    for (int i = 0; i < 20 && !HasFailure(); ++i) {
        TGameState state;
        state.SizeOption = 4;
        state.LevelOption = 1 + i % 2;
        diagora::GeneratePuzzle(state);
        for (const Grid& g : squares) {
            bool holds = true;
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    holds = holds && CircleHolds(state.Operators[r][c], g[r][c], g[r][c + 1],
                                                 g[r + 1][c], g[r + 1][c + 1]);
            TGameState filled = state;
            filled.Solution = g;
            const bool solved = diagora::CheckSolution(state, TextsOf(filled));
            EXPECT_EQ(solved, holds);
            otherSolutions += solved && g != state.Solution ? 1 : 0;
        }
    }
    EXPECT_GT(otherSolutions, 0);
}

} // namespace
} // namespace diagora_test
