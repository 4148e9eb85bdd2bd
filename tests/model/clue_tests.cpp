// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// DeriveClues: which circle each point gets, and what it leaves untouched.
#include "support.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace diagora_test {
namespace {

constexpr std::int32_t Untouched = -77;

// A board of size n holding rows, without circles, every Value set to Untouched.
TGameState Board(const Rows& rows) {
    TGameState state;
    SetSquare(state, rows);
    ClearOps(state);
    for (auto& row : state.Operators)
        for (auto& point : row)
            point.Value = Untouched;
    return state;
}

bool Arithmetic(const std::string& op) {
    return op == diagora::OpDivide || op == diagora::OpMultiply || op == diagora::OpSubtract ||
           op == diagora::OpAdd;
}

// The circle as the player reads it: "÷1", "-2", "e", or "" for none.
std::string Caption(const diagora::TOperator& point) {
    return Arithmetic(point.Op) ? point.Op + std::to_string(point.Value) : point.Op;
}

// Every point of the board has the circle the rules give it; a Value is written
// only with an arithmetic circle, and nothing outside 0..N-2 is written at all.
void ExpectRulesHold(const TGameState& state, std::int32_t k) {
    const int n = state.Size;
    int circles = 0;
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            const auto& point = state.Operators[r][c];
            SCOPED_TRACE("point " + std::to_string(r) + "," + std::to_string(c));
            if (r >= n - 1 || c >= n - 1) {
                EXPECT_EQ(point.Op, "");
                EXPECT_EQ(point.Value, Untouched);
                continue;
            }
            const auto& s = state.Solution;
            const Clue clue = ExpectedClue(s[r][c], s[r][c + 1], s[r + 1][c], s[r + 1][c + 1]);
            EXPECT_EQ(point.Op, clue.op);
            EXPECT_EQ(point.Value, Arithmetic(clue.op) ? clue.value : Untouched);
            circles += clue.op.empty() ? 0 : 1;
        }
    }
    EXPECT_EQ(k, circles);
}

// One point: the four numbers round point [0][0] of a 4 x 4 board whose other
// cells hold 1.
struct WorkedPoint {
    int tl, tr, bl, br;
    std::string caption;
};

void PrintTo(const WorkedPoint& p, std::ostream* os) {
    *os << "tl " << p.tl << ", tr " << p.tr << ", bl " << p.bl << ", br " << p.br << ": \""
        << p.caption << "\"";
}

class DeriveCluesPoint : public ::testing::TestWithParam<WorkedPoint> {};

TEST_P(DeriveCluesPoint, GetsTheFirstCircleThatHolds) {
    const WorkedPoint& p = GetParam();
    TGameState state = Board({"1111", "1111", "1111", "1111"});
    state.Solution[0][0] = p.tl;
    state.Solution[0][1] = p.tr;
    state.Solution[1][0] = p.bl;
    state.Solution[1][1] = p.br;
    diagora::DeriveClues(state);
    const auto& point = state.Operators[0][0];
    EXPECT_EQ(Caption(point), p.caption);
    if (!Arithmetic(point.Op)) {
        EXPECT_EQ(point.Value, Untouched);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DeriveCluesPoint,
    ::testing::Values(WorkedPoint{4, 3, 6, 2, "÷2"}, // 4 / 2 = 6 / 3
                      WorkedPoint{1, 2, 2, 1, "÷1"}, // equal diagonals: never "-0"
                      WorkedPoint{2, 6, 3, 4, ""},   // 2 / 4 = 3 / 6, but 2 is no multiple of 4
                      WorkedPoint{4, 6, 3, 2, ""},   // 4 / 2 = 6 / 3 is the wrong way round
                      WorkedPoint{6, 1, 3, 2, "÷3"}, // 6 / 2 = 3 / 1
                      WorkedPoint{1, 3, 2, 6, "*6"}, WorkedPoint{1, 2, 4, 3, "-2"},
                      WorkedPoint{1, 2, 3, 4, "+5"},
                      WorkedPoint{2, 4, 4, 6, "+8"}, // all even, but a sum comes first
                      WorkedPoint{1, 3, 3, 5, "+6"}, // all odd, but a sum comes first
                      WorkedPoint{2, 4, 6, 2, "e"},  //
                      WorkedPoint{1, 3, 5, 1, "o"}),
    [](const auto& info) {
        const WorkedPoint& p = info.param;
        return "Tl" + std::to_string(p.tl) + "Tr" + std::to_string(p.tr) + "Bl" +
               std::to_string(p.bl) + "Br" + std::to_string(p.br);
    });

struct WholeSquare {
    Rows rows;
    std::vector<std::string> captions; // row by row over [0..2][0..2]
    int k;
};

void PrintTo(const WholeSquare& w, std::ostream* os) {
    for (const std::string& row : w.rows)
        *os << row << ' ';
    *os << "with " << w.k << " circles";
}

class DeriveCluesSquare : public ::testing::TestWithParam<WholeSquare> {};

TEST_P(DeriveCluesSquare, CountsAndPlacesEveryCircle) {
    const WholeSquare& w = GetParam();
    TGameState state = Board(w.rows);
    const std::int32_t k = diagora::DeriveClues(state);
    EXPECT_EQ(k, w.k);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(Caption(state.Operators[r][c]), w.captions[3 * r + c])
                << "point " << r << "," << c;
    ExpectRulesHold(state, k);
}

INSTANTIATE_TEST_SUITE_P(Table, DeriveCluesSquare,
                         ::testing::Values(WholeSquare{{"1324", "3241", "2413", "4132"},
                                                       {"", "", "", "", "", "", "", "", ""},
                                                       0},
                                           WholeSquare{{"1234", "2143", "3412", "4321"},
                                                       {"÷1", "-2", "÷1", "-2", "÷1", "-2", "÷1",
                                                        "-2", "÷1"},
                                                       9}));

// All 576 squares of order 4: every point as the rules say, and never "e" or
// "o", since every all-even or all-odd point of order 4 has equal diagonals.
TEST(DeriveCluesOrder4, NeverParityOnAnySquare) {
    for (const Grid& g : AllLatinSquares(4)) {
        TGameState state = Board({"1111", "1111", "1111", "1111"});
        state.Solution = g;
        const std::int32_t k = diagora::DeriveClues(state);
        ExpectRulesHold(state, k);
        for (const auto& row : state.Operators)
            for (const auto& point : row)
                ASSERT_TRUE(point.Op != diagora::OpEven && point.Op != diagora::OpOdd);
        if (HasFailure())
            return;
    }
}

// Order 5: "o" turns up (1, 3 and 5 are odd) but "e" never; row 4 and column 4
// of Operators stay as they were.
TEST(DeriveCluesOrder5, OddButNeverEven) {
    diagora::RandSeed(5u);
    int odd = 0;
    for (int i = 0; i < 1000 && !HasFailure(); ++i) {
        TGameState state = Board({"11111", "11111", "11111", "11111", "11111"});
        diagora::GenerateLatinSquare(state);
        const std::int32_t k = diagora::DeriveClues(state);
        ExpectRulesHold(state, k);
        for (const auto& row : state.Operators) {
            for (const auto& point : row) {
                ASSERT_NE(point.Op, diagora::OpEven);
                odd += point.Op == diagora::OpOdd ? 1 : 0;
            }
        }
    }
    EXPECT_GT(odd, 0);
}

// Order 6 has both parities; these two squares show "e" and "o" at [0][0].
TEST(DeriveCluesOrder6, BothParities) {
    TGameState even = Board({"241356", "623145", "132564", "354612", "465231", "516423"});
    ExpectRulesHold(even, diagora::DeriveClues(even));
    EXPECT_EQ(even.Operators[0][0].Op, diagora::OpEven);

    TGameState odd = Board({"132456", "513264", "241635", "326541", "465123", "654312"});
    ExpectRulesHold(odd, diagora::DeriveClues(odd));
    EXPECT_EQ(odd.Operators[0][0].Op, diagora::OpOdd);
}

} // namespace
} // namespace diagora_test
