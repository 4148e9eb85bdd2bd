// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reasoning engine: each rule on a small board, the outcomes, and over every
// square of order 4 that no rule loses a filling and that the log tells every step.
#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace diagora_test {
namespace {

std::string Describe(const diagora::TStep& s) {
    return "rule " + std::to_string(int(s.Rule)) + ", cell " + std::to_string(s.Row) + "," +
           std::to_string(s.Col) + ", number " + std::to_string(s.Number) + ", removed " +
           std::to_string(s.Removed) + ", line " + std::to_string(int(s.Line)) + " " +
           std::to_string(s.Index) + ", source " + std::to_string(s.SourceRow) + "," +
           std::to_string(s.SourceCol) + ", cells " + std::to_string(s.Cells) + ", numbers " +
           std::to_string(s.Numbers) + ", partner " + std::to_string(s.PartnerRow) + "," +
           std::to_string(s.PartnerCol);
}

} // namespace
} // namespace diagora_test

namespace diagora {
void PrintTo(const TStep& step, std::ostream* os) {
    *os << diagora_test::Describe(step);
}
} // namespace diagora

namespace diagora_test {
namespace {

using diagora::TLine;
using diagora::TNumbers;
using diagora::TNumberSet;
using diagora::TOutcome;
using diagora::TRule;
using diagora::TStep;
using diagora::TTier;

using Circles = std::vector<std::pair<std::pair<int, int>, diagora::TOperator>>;

// A set of numbers, bit v - 1 for v.
std::uint8_t Set(std::initializer_list<int> numbers) {
    unsigned mask = 0;
    for (const int v : numbers)
        mask |= 1u << (v - 1);
    return static_cast<std::uint8_t>(mask);
}

std::uint64_t Cells(std::initializer_list<std::pair<int, int>> cells) {
    std::uint64_t mask = 0;
    for (const auto& [r, c] : cells)
        mask |= std::uint64_t{1} << (6 * r + c);
    return mask;
}

TGameState Board(int size, const Circles& circles) {
    TGameState state;
    state.Size = size;
    ClearOps(state);
    for (const auto& [point, circle] : circles)
        state.Operators[point.first][point.second] = circle;
    return state;
}

// A random square of order n with the circles DeriveClues gives it, each dropped at
// one chance in dropOneIn.
TGameState SomeCircles(int n, int dropOneIn) {
    TGameState state;
    state.Size = n;
    diagora::GenerateLatinSquare(state);
    diagora::DeriveClues(state);
    for (int r = 0; r < n - 1; ++r)
        for (int c = 0; c < n - 1; ++c)
            if (diagora::Random(dropOneIn) == 0)
                state.Operators[r][c].Op.clear();
    return state;
}

// Fewer than most numbers of the square given at random cells, each replaced by any
// number of 1..N at one chance in wrongOneIn (never for 0).
TNumbers SomeGiven(const TGameState& state, int most, int wrongOneIn) {
    TNumbers given{};
    for (int k = diagora::Random(most); k > 0; --k) {
        const int r = diagora::Random(state.Size), c = diagora::Random(state.Size);
        given[r][c] = wrongOneIn > 0 && diagora::Random(wrongOneIn) == 0
                          ? 1 + diagora::Random(state.Size)
                          : state.Solution[r][c];
    }
    return given;
}

// One rule on a board that needs it: the first step of that rule about that cell,
// whole, as the engine logs it.
struct RuleCase {
    const char* name;
    int size;
    Circles circles;
    Rows given;
    TTier tier;
    TStep step;
};

void PrintTo(const RuleCase& p, std::ostream* os) {
    *os << p.name;
}

class ReasonRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ReasonRule, LogsTheStep) {
    const RuleCase& p = GetParam();
    const auto result = diagora::Reason(Board(p.size, p.circles), NumbersOf(p.given), p.tier);
    const TStep* found = nullptr;
    for (const TStep& step : result.Steps)
        if (!found && step.Rule == p.step.Rule && step.Row == p.step.Row && step.Col == p.step.Col)
            found = &step;
    ASSERT_NE(found, nullptr) << "no such step among " << result.Steps.size();
    EXPECT_EQ(*found, p.step);
}

const Rows Empty4 = {"....", "....", "....", "...."};
const Rows Empty6 = {"......", "......", "......", "......", "......", "......"};

INSTANTIATE_TEST_SUITE_P(
    Table, ReasonRule,
    ::testing::Values(
        RuleCase{"ExclusionDownAColumn",
                 4,
                 {},
                 {"1...", "....", "....", "...."},
                 TTier::One,
                 {.Rule = TRule::Exclusion,
                  .Row = 2,
                  .Col = 0,
                  .Removed = Set({1}),
                  .Line = TLine::Column,
                  .Index = 0,
                  .SourceRow = 0,
                  .SourceCol = 0}},
        RuleCase{"NakedSingle",
                 4,
                 {},
                 {"123.", "....", "....", "...."},
                 TTier::One,
                 {.Rule = TRule::NakedSingle, .Row = 0, .Col = 3, .Number = 4}},
        // Rows 1 to 3 hold their 1 in columns 0 to 2: row 0 has it in column 3 only.
        RuleCase{"HiddenSingleInARow",
                 4,
                 {},
                 {"....", "1...", ".1..", "..1."},
                 TTier::One,
                 {.Rule = TRule::HiddenSingle,
                  .Row = 0,
                  .Col = 3,
                  .Number = 1,
                  .Removed = Set({2, 3, 4}),
                  .Line = TLine::Row,
                  .Index = 0}},
        // Column 0's 2 and 3 are given; rows 2 to 4 hold their 1 elsewhere, so the
        // 1 of column 0 can only go to row 5, which has three places for it.
        RuleCase{"HiddenSingleInAColumn",
                 6,
                 {},
                 {"2.....", "3.....", "...1..", "....1.", ".....1", "......"},
                 TTier::One,
                 {.Rule = TRule::HiddenSingle,
                  .Row = 5,
                  .Col = 0,
                  .Number = 1,
                  .Removed = Set({4, 5, 6}),
                  .Line = TLine::Column,
                  .Index = 0}},
        // 7 only as 3 + 4 or 4 + 3.
        RuleCase{"CirclePlus",
                 4,
                 {{{0, 0}, {diagora::OpAdd, 7}}},
                 Empty4,
                 TTier::One,
                 {.Rule = TRule::CircleDiagonal,
                  .Row = 1,
                  .Col = 1,
                  .Removed = Set({1, 2}),
                  .SourceRow = 0,
                  .SourceCol = 0}},
        // With 1 at the top left, |1 - br| = 3 leaves br only 4.
        RuleCase{"CircleMinusFromTheOppositeCorner",
                 4,
                 {{{0, 0}, {diagora::OpSubtract, 3}}},
                 {"1...", "....", "....", "...."},
                 TTier::One,
                 {.Rule = TRule::CircleDiagonal,
                  .Row = 1,
                  .Col = 1,
                  .Removed = Set({1, 2, 3}),
                  .SourceRow = 0,
                  .SourceCol = 0}},
        // "÷" 2: bl = 2 tr, so the right column holds the divisor, 1 or 2, and the
        // left column the dividend, 2 or 4.
        RuleCase{"CircleDivideRightColumn",
                 4,
                 {{{1, 1}, {diagora::OpDivide, 2}}},
                 Empty4,
                 TTier::One,
                 {.Rule = TRule::CircleDiagonal,
                  .Row = 1,
                  .Col = 2,
                  .Removed = Set({3, 4}),
                  .SourceRow = 1,
                  .SourceCol = 1}},
        RuleCase{"CircleDivideLeftColumn",
                 4,
                 {{{1, 1}, {diagora::OpDivide, 2}}},
                 Empty4,
                 TTier::One,
                 {.Rule = TRule::CircleDiagonal,
                  .Row = 2,
                  .Col = 1,
                  .Removed = Set({1, 3}),
                  .SourceRow = 1,
                  .SourceCol = 1}},
        RuleCase{"CircleEven",
                 6,
                 {{{1, 1}, {diagora::OpEven, 0}}},
                 Empty6,
                 TTier::One,
                 {.Rule = TRule::CircleDiagonal,
                  .Row = 2,
                  .Col = 2,
                  .Removed = Set({1, 3, 5}),
                  .SourceRow = 1,
                  .SourceCol = 1}},
        RuleCase{"CircleOdd",
                 5,
                 {{{3, 3}, {diagora::OpOdd, 0}}},
                 {".....", ".....", ".....", ".....", "....."},
                 TTier::One,
                 {.Rule = TRule::CircleDiagonal,
                  .Row = 4,
                  .Col = 4,
                  .Removed = Set({2, 4}),
                  .SourceRow = 3,
                  .SourceCol = 3}},
        // "-" 1 round (2,1) (2,2) (3,1) (3,2), with 4 in column 1 above it.  tr = 3
        // needs bl = 2 (4 is taken), then tl = 1 (not 3, not 2) and br = 2, which
        // repeats bl's 2 in row 3.  Each diagonal alone allows tr = 3.
        RuleCase{"CircleFourCells",
                 4,
                 {{{2, 1}, {diagora::OpSubtract, 1}}},
                 {"....", ".4..", "....", "...."},
                 TTier::Two,
                 {.Rule = TRule::CircleFourCells,
                  .Row = 2,
                  .Col = 2,
                  .Removed = Set({3}),
                  .SourceRow = 2,
                  .SourceCol = 1}},
        // 3 and 4 below in columns 0 and 1: (0,0) and (0,1) hold 1 and 2 between them.
        RuleCase{"NakedPair",
                 4,
                 {},
                 {"....", "....", "34..", "43.."},
                 TTier::Two,
                 {.Rule = TRule::NakedPair,
                  .Row = 0,
                  .Col = 2,
                  .Removed = Set({1, 2}),
                  .Line = TLine::Row,
                  .Index = 0,
                  .Cells = Cells({{0, 0}, {0, 1}}),
                  .Numbers = Set({1, 2})}},
        // 5 and 6 are in columns 0 to 3 below: in row 0 they fit only (0,4) and
        // (0,5), which hold every number so far.
        RuleCase{"HiddenPair",
                 6,
                 {},
                 {"......", "56....", "65....", "..56..", "..65..", "......"},
                 TTier::Two,
                 {.Rule = TRule::HiddenPair,
                  .Row = 0,
                  .Col = 4,
                  .Removed = Set({1, 2, 3, 4}),
                  .Line = TLine::Row,
                  .Index = 0,
                  .Cells = Cells({{0, 4}, {0, 5}}),
                  .Numbers = Set({5, 6})}},
        // (0,0) to (0,2) hold 1, 2 and 3 between them.  Seen the other way, 4, 5 and
        // 6 fit only (0,3) to (0,5): the hidden triple takes the same candidates.
        RuleCase{"NakedTriple",
                 6,
                 {},
                 {"......", "456...", "564...", "645...", "......", "......"},
                 TTier::Two,
                 {.Rule = TRule::NakedTriple,
                  .Row = 0,
                  .Col = 3,
                  .Removed = Set({1, 2, 3}),
                  .Line = TLine::Row,
                  .Index = 0,
                  .Cells = Cells({{0, 0}, {0, 1}, {0, 2}}),
                  .Numbers = Set({1, 2, 3})}},
        // Rows 0 and 1 miss 1 and 6, and 1 and 2, in columns 0 and 1: the 1 of both
        // rows lies in those two columns, and leaves the rest of them.
        RuleCase{"XWing",
                 6,
                 {},
                 {"..2345", "..3456", "......", "......", "......", "......"},
                 TTier::Three,
                 {.Rule = TRule::XWing,
                  .Row = 2,
                  .Col = 0,
                  .Removed = Set({1}),
                  .Line = TLine::Row,
                  .Cells = Cells({{0, 0}, {0, 1}, {1, 0}, {1, 1}}),
                  .Numbers = Set({1})}},
        // The 4 of rows 0, 3 and 5 fits only columns 1, 3 and 5 (row 0 all three, rows
        // 3 and 5 two of them): it leaves the rest of those columns.
        RuleCase{"Swordfish",
                 6,
                 {},
                 {"5.6.3.", ".....3", "...61.", "1.3.56", "...3.1", "3.1.2."},
                 TTier::Three,
                 {.Rule = TRule::Swordfish,
                  .Row = 1,
                  .Col = 1,
                  .Removed = Set({4}),
                  .Line = TLine::Row,
                  .Cells = Cells({{0, 1}, {0, 3}, {0, 5}, {3, 1}, {3, 3}, {5, 3}, {5, 5}}),
                  .Numbers = Set({4})}},
        // The "+" 4 round (1,2) to (2,3) allows 1 at (1,2) with its four cells alone
        // (tier two has run); with its rows and columns it does not.
        RuleCase{"CircleAndLines",
                 4,
                 {{{0, 2}, {diagora::OpSubtract, 1}},
                  {{1, 2}, {diagora::OpAdd, 4}},
                  {{2, 0}, {diagora::OpAdd, 5}}},
                 Empty4,
                 TTier::Three,
                 {.Rule = TRule::CircleAndLines,
                  .Row = 1,
                  .Col = 2,
                  .Removed = Set({1}),
                  .SourceRow = 1,
                  .SourceCol = 2}},
        // "*" 4 and "÷" 1 share the cell (1,2); each alone allows 2 at (1,3), both
        // together do not.
        RuleCase{"CirclePair",
                 4,
                 {{{0, 1}, {diagora::OpMultiply, 4}}, {{1, 2}, {diagora::OpDivide, 1}}},
                 Empty4,
                 TTier::Three,
                 {.Rule = TRule::CirclePair,
                  .Row = 1,
                  .Col = 3,
                  .Removed = Set({2}),
                  .SourceRow = 0,
                  .SourceCol = 1,
                  .PartnerRow = 1,
                  .PartnerCol = 2}}),
    [](const auto& info) { return std::string(info.param.name); });

struct OutcomeCase {
    const char* name;
    int size;
    Circles circles;
    Rows given;
    TTier tier;
    TOutcome outcome;
};

void PrintTo(const OutcomeCase& p, std::ostream* os) {
    *os << p.name;
}

class ReasonEnds : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(ReasonEnds, Outcome) {
    const OutcomeCase& p = GetParam();
    const TGameState state = Board(p.size, p.circles);
    const TNumbers given = NumbersOf(p.given);
    const auto result = diagora::Reason(state, given, p.tier);
    EXPECT_EQ(result.Outcome, p.outcome);
    EXPECT_EQ(diagora::ReasonOutcome(state, given, p.tier), p.outcome);
    if (p.size < 4 || p.size > 6) {
        EXPECT_TRUE(result.Steps.empty());
        EXPECT_EQ(result.Candidates, diagora::TCandidates{});
    }
}

const diagora::TOperator Times4{diagora::OpMultiply, 4};

INSTANTIATE_TEST_SUITE_P(
    Table, ReasonEnds,
    ::testing::Values(OutcomeCase{"EmptyBoardStalls", 4, {}, Empty4, TTier::Two, TOutcome::Stalled},
                      OutcomeCase{"WholeSquareGiven",
                                  4,
                                  {},
                                  {"1234", "3412", "2143", "4321"},
                                  TTier::One,
                                  TOutcome::Finished},
                      OutcomeCase{"GivenTwiceInARow",
                                  4,
                                  {},
                                  {"1..1", "....", "....", "...."},
                                  TTier::One,
                                  TOutcome::Contradiction},
                      OutcomeCase{"GivenFive",
                                  4,
                                  {},
                                  {"5...", "....", "....", "...."},
                                  TTier::One,
                                  TOutcome::Contradiction},
                      OutcomeCase{"GivenOddUnderEven",
                                  6,
                                  {{{0, 0}, {diagora::OpEven, 0}}},
                                  {"1.....", "......", "......", "......", "......", "......"},
                                  TTier::One,
                                  TOutcome::Contradiction},
                      OutcomeCase{"SizeSeven", 7, {}, {}, TTier::One, TOutcome::Contradiction},
                      OutcomeCase{"UnknownOperator",
                                  4,
                                  {{{1, 1}, {"/", 2}}},
                                  Empty4,
                                  TTier::One,
                                  TOutcome::Contradiction},
                      // "*" 4 with 2 elsewhere in row 0: tl and tr are 1 and 4, so br and bl are
                      // 4 and 1, and each repeats its column's top number.  Only all four corners
                      // taken together show it.
                      OutcomeCase{"TimesFourWithTwoInTheRowTierOne",
                                  4,
                                  {{{0, 0}, Times4}},
                                  {"..2.", "....", "....", "...."},
                                  TTier::One,
                                  TOutcome::Stalled},
                      OutcomeCase{"TimesFourWithTwoInTheRowTierTwo",
                                  4,
                                  {{{0, 0}, Times4}},
                                  {"..2.", "....", "....", "...."},
                                  TTier::Two,
                                  TOutcome::Contradiction}),
    [](const auto& info) { return std::string(info.param.name); });

// Replays the log from full candidates (the given numbers last, since they are placed
// without a step of their own) and checks that each step takes only what the cell
// still had, and that the log ends where the engine says it ended.
void ExpectLogReplays(const TGameState& state, const TNumbers& given,
                      const diagora::TReasoning& result) {
    const int n = state.Size;
    diagora::TCandidates cand{};
    TNumbers placed = given;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            cand[r][c] = static_cast<std::uint8_t>((1u << n) - 1);
    for (const TStep& step : result.Steps) {
        ASSERT_TRUE(step.Row >= 0 && step.Row < n && step.Col >= 0 && step.Col < n)
            << Describe(step);
        std::uint8_t& cell = cand[step.Row][step.Col];
        ASSERT_EQ(step.Removed & cell, step.Removed) << Describe(step);
        if (step.Number != 0) {
            const auto bit = static_cast<std::uint8_t>(1u << (step.Number - 1));
            ASSERT_EQ(cell & ~step.Removed, bit) << Describe(step);
            ASSERT_EQ(placed[step.Row][step.Col], 0) << Describe(step);
            placed[step.Row][step.Col] = step.Number;
        } else {
            ASSERT_NE(step.Removed, 0) << Describe(step);
        }
        cell &= static_cast<std::uint8_t>(~step.Removed);
    }
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (given[r][c] != 0)
                cand[r][c] &= static_cast<std::uint8_t>(1u << (given[r][c] - 1));
    EXPECT_EQ(cand, result.Candidates);
    EXPECT_EQ(placed, result.Numbers);
}

// Circle sets of every kind over squares of order 4, a third of them with a few
// numbers given (wrong ones among them), at every tier: every filling that keeps the
// given numbers keeps its numbers among the candidates; Finished means exactly one
// filling, the one placed, and Contradiction none; each tier ends inside the one
// below; the fast path agrees; tiers one and two log only their own rules; the log
// replays.
TEST(Reason, KeepsEveryFillingAndLogsEveryStep) {
    const auto squares = AllLatinSquares(4);
    const std::string ops[] = {diagora::OpAdd,    diagora::OpSubtract, diagora::OpMultiply,
                               diagora::OpDivide, diagora::OpEven,     diagora::OpOdd};
    diagora::RandSeed(3939u);
    std::vector<int> outcomes(3);
    for (int set = 0; set < 300 && !HasFailure(); ++set) {
        TGameState state;
        state.Size = 4;
        state.Solution = squares[diagora::Random(576)];
        ClearOps(state);
        diagora::DeriveClues(state);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                if (diagora::Random(3) == 0)
                    state.Operators[r][c].Op.clear();
                else if (diagora::Random(8) == 0)
                    state.Operators[r][c] = {ops[diagora::Random(6)], diagora::Random(9)};
        TNumbers given{};
        if (set % 3 == 0)
            for (int k = 1 + diagora::Random(3); k > 0; --k)
                given[diagora::Random(4)][diagora::Random(4)] = 1 + diagora::Random(4);
        SCOPED_TRACE("set " + std::to_string(set));

        std::vector<Grid> fillings;
        for (const Grid& g : squares)
            if (CountByCheck(state, {g}, given) == 1)
                fillings.push_back(g);
        diagora::TCandidates tierOne{};
        for (auto& row : tierOne)
            row.fill(0xFF);
        diagora::TCandidates tierTwo{};
        for (const TTier tier : {TTier::One, TTier::Two, TTier::Three}) {
            const auto result = diagora::Reason(state, given, tier);
            ++outcomes[static_cast<int>(result.Outcome)];
            EXPECT_EQ(diagora::ReasonOutcome(state, given, tier), result.Outcome);
            if (result.Outcome == TOutcome::Contradiction) {
                EXPECT_TRUE(fillings.empty());
                continue;
            }
            for (const Grid& g : fillings)
                for (int r = 0; r < 4; ++r)
                    for (int c = 0; c < 4; ++c)
                        ASSERT_TRUE(result.Candidates[r][c] >> (g[r][c] - 1) & 1u)
                            << "lost " << g[r][c] << " at " << r << "," << c;
            if (result.Outcome == TOutcome::Finished) {
                ASSERT_EQ(fillings.size(), 1u);
                EXPECT_EQ(result.Numbers, fillings.front());
            }
            if (tier == TTier::One) {
                tierOne = result.Candidates;
                for (const TStep& step : result.Steps)
                    EXPECT_LE(step.Rule, TRule::CircleDiagonal) << Describe(step);
            } else {
                const diagora::TCandidates& lower = tier == TTier::Two ? tierOne : tierTwo;
                for (int r = 0; r < 4; ++r)
                    for (int c = 0; c < 4; ++c)
                        EXPECT_EQ(result.Candidates[r][c] & ~lower[r][c], 0);
                if (tier == TTier::Two) {
                    tierTwo = result.Candidates;
                    for (const TStep& step : result.Steps)
                        EXPECT_LE(step.Rule, TRule::NakedTriple) << Describe(step);
                }
            }
            ExpectLogReplays(state, given, result);
        }
    }
    for (int outcome = 0; outcome < 3; ++outcome)
        EXPECT_GT(outcomes[outcome], 10) << "outcome " << outcome << " seldom seen";
}

// Tier three on 5 x 5 and 6 x 6 boards: a random square with a random part of its
// circles and now and then a few of its numbers given.  No step ever takes a number
// of the square (whatever other fillings the board has), so Finished means the
// square itself; every step relies only on earlier steps; the log replays; and each
// rule of tier three takes something on some board.
TEST(Reason, TierThreeKeepsTheSquare) {
    diagora::RandSeed(2727u);
    std::map<TRule, int> used;
    for (int board = 0; board < 3000 && !HasFailure(); ++board) {
        const TGameState state = SomeCircles(5 + board % 2, 4);
        const int n = state.Size;
        const TNumbers given = board % 4 == 0 ? SomeGiven(state, 4, 0) : TNumbers{};
        SCOPED_TRACE("board " + std::to_string(board));
        const auto result = diagora::Reason(state, given, TTier::Three);
        ASSERT_NE(result.Outcome, TOutcome::Contradiction);
        ASSERT_EQ(result.Relies.size(), result.Steps.size());
        for (std::size_t i = 0; i < result.Steps.size(); ++i) {
            const TStep& step = result.Steps[i];
            const int v = state.Solution[step.Row][step.Col];
            ASSERT_FALSE(step.Removed >> (v - 1) & 1u)
                << "took the square's number: " << Describe(step);
            for (const int earlier : result.Relies[i])
                ASSERT_TRUE(earlier >= 0 && static_cast<std::size_t>(earlier) < i)
                    << Describe(step);
            if (step.Rule >= TRule::XWing)
                ++used[step.Rule];
        }
        if (result.Outcome == TOutcome::Finished) {
            for (int r = 0; r < n; ++r)
                for (int c = 0; c < n; ++c)
                    ASSERT_EQ(result.Numbers[r][c], state.Solution[r][c]);
        }
        ExpectLogReplays(state, given, result);
    }
    for (const TRule rule :
         {TRule::XWing, TRule::Swordfish, TRule::CircleAndLines, TRule::CirclePair})
        EXPECT_GT(used[rule], 0) << "rule " << static_cast<int>(rule) << " never took anything";
}

// The applications of a rule stand on the board as it is: each corner of the "-" 3
// below looks at the candidates its opposite corner has now, before any is taken, and
// names what that corner lacks.  tl keeps its 1 (br may be 4); tr and bl need a 1 from
// each other, which neither has; br needs tl's 4.
TEST(Applications, ListEveryStepOfARuleOnTheBoardAsItStands) {
    const TGameState state = Board(4, {{{0, 0}, {diagora::OpSubtract, 3}}});
    const TNumbers numbers = NumbersOf({"1...", "....", "....", "...."});
    diagora::TCandidates candidates{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            candidates[r][c] = (r == 0) != (c == 0) ? Set({2, 3, 4}) : Set({1, 2, 3, 4});
    const auto list = diagora::Applications(state, numbers, candidates, TRule::CircleDiagonal);
    const auto step = [](std::int8_t row, std::int8_t col, TNumberSet removed) {
        return TStep{.Rule = TRule::CircleDiagonal,
                     .Row = row,
                     .Col = col,
                     .Removed = removed,
                     .SourceRow = 0,
                     .SourceCol = 0};
    };
    const std::vector<std::pair<TStep, std::vector<diagora::TPremise>>> expected = {
        {step(0, 1, Set({2, 3, 4})), {{1, 0, Set({1})}}},
        {step(1, 0, Set({2, 3, 4})), {{0, 1, Set({1})}}},
        {step(1, 1, Set({1, 2, 3})), {{0, 0, Set({4})}}},
    };
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].Step, expected[i].first);
        EXPECT_EQ(list[i].Premises, expected[i].second) << Describe(list[i].Step);
    }

    // The list goes on past the application the engine would take first: rows 0 and 1
    // and columns 2 and 3 each have the pair 1 2, and each takes it from two cells.
    const TNumbers pairs = NumbersOf({"....", "....", "34..", "43.."});
    diagora::TCandidates open{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            open[r][c] = pairs[r][c]       ? Set({pairs[r][c]}) // as exclusion leaves it
                         : r >= 2 || c < 2 ? Set({1, 2})
                                           : Set({1, 2, 3, 4});
    std::vector<std::string> taken;
    for (const auto& [step, premises] :
         diagora::Applications(Board(4, {}), pairs, open, TRule::NakedPair)) {
        EXPECT_EQ(step.Removed, Set({1, 2}));
        taken.push_back(std::to_string(step.Row) + std::to_string(step.Col) +
                        (step.Line == TLine::Row ? " row " : " column ") +
                        std::to_string(step.Index) + " premises " +
                        std::to_string(premises.size()));
    }
    EXPECT_EQ(taken, (std::vector<std::string>{
                         "02 row 0 premises 2", "03 row 0 premises 2", "12 row 1 premises 2",
                         "13 row 1 premises 2", "02 column 2 premises 2", "12 column 2 premises 2",
                         "03 column 3 premises 2", "13 column 3 premises 2"}));

    // Nothing to list: Exclusion, a rule outside the table, a board that cannot be.
    diagora::TCandidates emptyCell = candidates;
    emptyCell[3][3] = 0;
    TGameState sizeSeven = state;
    sizeSeven.Size = 7;
    EXPECT_TRUE(diagora::Applications(state, numbers, candidates, TRule::Exclusion).empty());
    EXPECT_TRUE(diagora::Applications(state, numbers, candidates, TRule{99}).empty());
    EXPECT_TRUE(diagora::Applications(state, numbers, emptyCell, TRule::CircleDiagonal).empty());
    EXPECT_TRUE(
        diagora::Applications(sizeSeven, numbers, candidates, TRule::CircleDiagonal).empty());
    EXPECT_TRUE(diagora::Applications(state, NumbersOf({"5..."}), candidates, TRule::CircleDiagonal)
                    .empty());
}

// Over the logs of tier three on boards of every size, some with numbers given (wrong
// ones among them): every step but an Exclusion is one of the applications that its
// rule lists on the board just before it, and the premises listed come to exactly the
// earlier steps, and numbers, it relies on.  So one step at a time can be found, and
// explained, as the engine takes it.
TEST(Applications, HoldEveryStepOfTheLogWithItsPremises) {
    diagora::RandSeed(5353u);
    std::map<TRule, int> seen;
    for (int board = 0; board < 600 && !HasFailure(); ++board) {
        const TGameState state = SomeCircles(4 + board % 3, 3);
        const int n = state.Size;
        const TNumbers given = board % 3 == 0 ? SomeGiven(state, 5, 6) : TNumbers{};
        SCOPED_TRACE("board " + std::to_string(board));
        const auto result = diagora::Reason(state, given, TTier::Three);

        // The board before the first step: the given numbers placed.
        TNumbers numbers = given;
        diagora::TCandidates cand{};
        std::array<std::array<std::array<int, 6>, 6>, 6> by{}; // the step that took v - 1
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                cand[r][c] = given[r][c] > 0 ? Set({given[r][c]})
                                             : Set({1, 2, 3, 4, 5, 6}) & ((1u << n) - 1);
                by[r][c].fill(-1);
            }
        }
        for (std::size_t i = 0; i < result.Steps.size(); ++i) {
            const TStep& step = result.Steps[i];
            if (step.Rule != TRule::Exclusion) {
                ++seen[step.Rule];
                TStep listed = step;
                listed.Why = TRule::Exclusion;
                const auto list = diagora::Applications(state, numbers, cand, step.Rule);
                const auto at = std::find_if(list.begin(), list.end(),
                                             [&](const auto& a) { return a.Step == listed; });
                ASSERT_NE(at, list.end()) << "not listed: " << Describe(step);
                std::map<int, TNumberSet> relies, logged;
                for (const diagora::TPremise& premise : at->Premises)
                    for (int v = 1; v <= n; ++v)
                        if ((premise.Numbers >> (v - 1) & 1u) &&
                            by[premise.Row][premise.Col][v - 1] >= 0)
                            relies[by[premise.Row][premise.Col][v - 1]] |= Set({v});
                for (std::size_t j = 0; j < result.Relies[i].size(); ++j)
                    logged[result.Relies[i][j]] |= result.ReliedNumbers[i][j];
                // The log of a circle and its lines names for each corner the choices
                // it found before its first corner lost anything, so for a later corner
                // it names more: choices that an earlier corner's loss had made void.
                if (step.Rule == TRule::CircleAndLines) {
                    for (const auto& [earlier, relied] : relies)
                        ASSERT_EQ(relied & ~logged[earlier], 0) << Describe(step);
                } else {
                    ASSERT_EQ(relies, logged) << Describe(step);
                }
            }
            for (int v = 1; v <= n; ++v)
                if (step.Removed >> (v - 1) & 1u)
                    by[step.Row][step.Col][v - 1] = static_cast<int>(i);
            cand[step.Row][step.Col] &= static_cast<TNumberSet>(~step.Removed);
            if (step.Number != 0)
                numbers[step.Row][step.Col] = step.Number;
            if (cand[step.Row][step.Col] == 0)
                break; // a contradiction: there is no board to list on any more
        }
    }
    for (const diagora::TRuleEntry& rule : diagora::RuleTable) {
        if (rule.Rule != TRule::Exclusion) {
            EXPECT_GT(seen[rule.Rule], 0) << rule.Key << " never seen";
        }
    }
}

} // namespace
} // namespace diagora_test
