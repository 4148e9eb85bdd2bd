// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzle codes: the written form, puzzles of every size and level there and back, the
// freedom of typing one, and a table of codes that are no puzzle with the fault of each.
#include "support.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace diagora_test {
namespace {

using diagora::PuzzleCode;
using diagora::ReadPuzzleCode;
using diagora::TCodeFault;
using diagora::TCodePart;
using diagora::TCodeReading;

// The circles of a board, point by point, "A1÷1 B1-2 ..." in the code's names.
std::string Circles(const TGameState& state) {
    std::string text;
    for (int r = 0; r + 1 < state.Size; ++r) {
        for (int c = 0; c + 1 < state.Size; ++c) {
            const auto& point = state.Operators[r][c];
            if (point.Op.empty())
                continue;
            text += std::string(text.empty() ? "" : " ") + static_cast<char>('A' + c) +
                    static_cast<char>('1' + r) + point.Op;
            if (point.Op != diagora::OpEven && point.Op != diagora::OpOdd)
                text += std::to_string(point.Value);
        }
    }
    return text;
}

// The square of the board's rules with a circle at every point: "÷" with 1 at [0][0],
// [0][2], [1][1], [2][0], [2][2], "-" with 2 at the four others.
TEST(PuzzleCode, NamesSizeLevelAndEachCircleByColumnLetterAndRowDigit) {
    TGameState state;
    SetSquare(state, {"1234", "2143", "3412", "4321"});
    ClearOps(state);
    diagora::DeriveClues(state);
    for (const auto& [r, c] : {std::pair{1, 1}, {2, 0}, {2, 1}, {0, 2}, {1, 0}, {2, 2}})
        state.Operators[r][c].Op.clear();
    state.Level = 1;
    const std::string code = "D1-4-1-A1D1-B1S2-C2S2";
    EXPECT_EQ(PuzzleCode(state), code);

    const TCodeReading reading = ReadPuzzleCode(code);
    ASSERT_EQ(reading.Fault, TCodeFault::None);
    EXPECT_EQ(reading.Puzzle.Size, 4);
    EXPECT_EQ(reading.Puzzle.Level, 1);
    EXPECT_EQ(Circles(reading.Puzzle), "A1\u00F71 B1-2 C2-2");
    EXPECT_TRUE(diagora::CheckSolution(reading.Puzzle, TextsOf(reading.Puzzle)));

    // "e" and "o" carry no number.
    const TCodeReading parity = ReadPuzzleCode("D1-6-1-A1E-D4O");
    ASSERT_EQ(parity.Fault, TCodeFault::None);
    EXPECT_EQ(Circles(parity.Puzzle), "A1e D4o");
}

struct LevelRun {
    int size, level;
};

void PrintTo(const LevelRun& p, std::ostream* os) {
    *os << "size " << p.size << ", level " << p.level;
}

class CodesThereAndBack : public ::testing::TestWithParam<LevelRun> {};

// A code read back is the same puzzle and writes the same code; its Solution is a
// filling, and the generated one itself at the levels of one filling.
TEST_P(CodesThereAndBack, ReadBackAsTheSamePuzzle) {
    const auto [n, level] = GetParam();
    diagora::RandSeed(300u * n + level);
    TGameState state;
    state.SizeOption = n;
    state.LevelOption = level;
    for (int i = 0; i < 20 && !HasFailure(); ++i) {
        diagora::GeneratePuzzle(state);
        const std::string code = PuzzleCode(state);
        SCOPED_TRACE(code);
        const TCodeReading reading = ReadPuzzleCode(code);
        ASSERT_EQ(reading.Fault, TCodeFault::None);
        const TGameState& puzzle = reading.Puzzle;
        EXPECT_EQ(puzzle.Size, n);
        EXPECT_EQ(puzzle.Level, level);
        EXPECT_EQ(Circles(puzzle), Circles(state));
        EXPECT_EQ(PuzzleCode(puzzle), code);
        EXPECT_TRUE(diagora::CheckSolution(puzzle, TextsOf(puzzle)));
        if (level >= 3) {
            EXPECT_EQ(TextsOf(puzzle), TextsOf(state));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SizesAndLevels, CodesThereAndBack,
                         ::testing::Values(LevelRun{4, 1}, LevelRun{4, 2}, LevelRun{4, 3},
                                           LevelRun{4, 4}, LevelRun{5, 1}, LevelRun{5, 2},
                                           LevelRun{5, 3}, LevelRun{5, 4}, LevelRun{5, 5},
                                           LevelRun{6, 1}, LevelRun{6, 2}, LevelRun{6, 3},
                                           LevelRun{6, 4}, LevelRun{6, 5}),
                         [](const auto& info) {
                             return "N" + std::to_string(info.param.size) + "Level" +
                                    std::to_string(info.param.level);
                         });

// Case, blanks and marks anywhere, or none at all, and the dashes and spaces that a
// word processor or a web page puts for "-" and " ".
TEST(PuzzleCode, ReadsTheWaysAPersonTypesOrPastesIt) {
    const std::string code = "D1-6-5-A1O-D1A8-E1S1-E2A8-B3M6-E3S1-A4D1-C4A6-B5A8";
    ASSERT_EQ(ReadPuzzleCode(code).Fault, TCodeFault::None);
    for (const std::string typed :
         {"d1-6-5-a1o-d1a8-e1s1-e2a8-b3m6-e3s1-a4d1-c4a6-b5a8",
          "D165A1OD1A8E1S1E2A8B3M6E3S1A4D1C4A6B5A8",
          "  D1 6 5  A1 O, D1 A8; E1 S1. E2 A8\tB3 M6\nE3 S1\r\nA4 D1 C4_A6 B5A8  ",
          "D1\u20136\u20135\u2013A1O\u2014D1A8\u2212E1S1\u00A0E2A8\u202FB3M6\u2009E3S1\u3000A4D1"
          "\uFEFFC4A6-B5A8",
          "D 1 - 6 - 5 - a 1 O - D 1 a 8 - E 1 s 1 - e 2 A 8 - B 3 M 6 - E 3 S 1 - A 4 d 1 - C "
          "4 A 6 - B 5 A 8 -"}) {
        SCOPED_TRACE(typed);
        const TCodeReading reading = ReadPuzzleCode(typed);
        ASSERT_EQ(reading.Fault, TCodeFault::None);
        EXPECT_EQ(PuzzleCode(reading.Puzzle), code);
    }
}

// A code that is no puzzle, and what ReadPuzzleCode says of it.  Positions count
// characters, blanks and marks among them, a character of several UTF-8 bytes as one.
struct BadCode {
    const char* text;
    TCodeFault fault;
    int position = -1, length = 0;
    TCodePart expected = TCodePart::None;
    char32_t found = 0;
    int number = 0;
    int row = -1, col = -1;
    const char* op = "";
};

void PrintTo(const BadCode& p, std::ostream* os) {
    *os << '"' << p.text << '"';
}

class BadCodes : public ::testing::TestWithParam<BadCode> {};

TEST_P(BadCodes, SayWhatIsWrongAndWhere) {
    const BadCode& bad = GetParam();
    const TCodeReading reading = ReadPuzzleCode(bad.text);
    EXPECT_EQ(reading.Fault, bad.fault);
    EXPECT_EQ(reading.Position, bad.position);
    EXPECT_EQ(reading.Length, bad.length);
    EXPECT_EQ(reading.Expected, bad.expected);
    EXPECT_EQ(reading.Found, bad.found);
    EXPECT_EQ(reading.Number, bad.number);
    EXPECT_EQ(reading.Row, bad.row);
    EXPECT_EQ(reading.Col, bad.col);
    EXPECT_EQ(reading.Op, bad.op);
    EXPECT_EQ(reading.Puzzle.Size, TGameState{}.Size) << "a refused code gives no puzzle";
    EXPECT_EQ(Circles(reading.Puzzle), "");
}

using F = TCodeFault;
using P = TCodePart;
INSTANTIATE_TEST_SUITE_P(
    Table, BadCodes,
    ::testing::Values(
        BadCode{"", F::Empty}, BadCode{" -_.,;\t\n\u00A0", F::Empty},
        // The parts of the code in their order.
        BadCode{"X1-6-1", F::Syntax, 0, 1, P::Marker, U'X'},
        BadCode{"6-1-A1A3", F::Syntax, 0, 1, P::Marker, U'6'},
        BadCode{"D", F::Syntax, 1, 0, P::Version}, BadCode{"DA", F::Syntax, 1, 1, P::Version, U'A'},
        BadCode{"D2-6-1", F::Version, 1, 1, P::None, 0, 2}, BadCode{"D1", F::Syntax, 2, 0, P::Size},
        BadCode{"D1-3-1", F::Size, 3, 1, P::None, 0, 3},
        BadCode{"D1-7-1", F::Size, 3, 1, P::None, 0, 7}, BadCode{"D1-6", F::Syntax, 4, 0, P::Level},
        BadCode{"D1-6-0", F::Level, 5, 1, P::None, 0, 0},
        BadCode{"D1-6-6", F::Level, 5, 1, P::None, 0, 6},
        BadCode{"D1-4-5", F::Level, 5, 1, P::None, 0, 5},
        BadCode{"D1-4-5-A1S1", F::Level, 5, 1, P::None, 0, 5},
        BadCode{"D1-6-1-1A", F::Syntax, 7, 1, P::Column, U'1'},
        BadCode{"D1-6-1-A", F::Syntax, 8, 0, P::Row},
        BadCode{"D1-6-1-AB", F::Syntax, 8, 1, P::Row, U'B'},
        BadCode{"D1-6-1-A1Q3", F::Syntax, 9, 1, P::Kind, U'Q'},
        BadCode{"D1-6-1-A1A", F::Syntax, 10, 0, P::Number},
        BadCode{"D1-6-1-A1AB2", F::Syntax, 10, 1, P::Number, U'B'},
        BadCode{"D1-6-1-A1E5", F::Syntax, 10, 1, P::Column, U'5'},
        // Characters of more than one byte, and bytes that are no UTF-8, count as one.
        BadCode{"D1-6-1-A1\u00F72", F::Syntax, 9, 1, P::Kind, U'\u00F7'},
        BadCode{"D1\u00A06\u00A01\u00A0?", F::Syntax, 7, 1, P::Column, U'?'},
        BadCode{"D1-6-1-\xC3\xA9", F::Syntax, 7, 1, P::Column, U'\u00E9'},
        BadCode{"D1-6-1-\xFF", F::Syntax, 7, 1, P::Column, U'\uFFFD'},
        BadCode{"D1-6-1-\xE2\x82", F::Syntax, 7, 1, P::Column, U'\uFFFD'},
        // Points outside the board, and a point named twice.
        BadCode{"D1-6-1-F1A3", F::Point, 7, 2, P::None, 0, 0, 0, 5},
        BadCode{"D1-6-1-A6A3", F::Point, 7, 2, P::None, 0, 0, 5, 0},
        BadCode{"D1-6-1-A0A3", F::Point, 7, 2, P::None, 0, 0, -1, 0},
        BadCode{"D1-4-1-D1A3", F::Point, 7, 2, P::None, 0, 0, 0, 3},
        BadCode{"D1-5-1-A5A3", F::Point, 7, 2, P::None, 0, 0, 4, 0},
        BadCode{"D1-6-1-A1A3-B2E-a 1 s1", F::PointTwice, 16, 3, P::None, 0, 0, 0, 0},
        // Numbers that no diagonal of two numbers of 1..N gives.
        BadCode{"D1-6-1-A1A13", F::Value, 7, 5, P::None, 0, 13, 0, 0, "+"},
        BadCode{"D1-6-1-A1A1", F::Value, 7, 4, P::None, 0, 1, 0, 0, "+"},
        BadCode{"D1-4-1-B2A9", F::Value, 7, 4, P::None, 0, 9, 1, 1, "+"},
        BadCode{"D1-6-1-A1S6", F::Value, 7, 4, P::None, 0, 6, 0, 0, "-"},
        BadCode{"D1-6-1-A1M37", F::Value, 7, 5, P::None, 0, 37, 0, 0, "*"},
        BadCode{"D1-6-1-A1D0", F::Value, 7, 4, P::None, 0, 0, 0, 0, "\u00F7"},
        BadCode{"D1-6-1-A1D7", F::Value, 7, 4, P::None, 0, 7, 0, 0, "\u00F7"},
        BadCode{"D1-6-1-A1A99999999999", F::Value, 7, 14, P::None, 0, 999999, 0, 0, "+"},
        // Circles that no Latin square satisfies: a cell both even and odd, a product 7
        // (in range, yet no product of two numbers up to 6), two sums that would put 1
        // twice in row 1.
        BadCode{"D1-6-1-B2E-C3O", F::NoFilling}, BadCode{"D1-6-1-A1M7", F::NoFilling},
        BadCode{"D1-4-1-A1A2-B1A2", F::NoFilling},
        // More than one filling, at the levels that promise one; at level 2 it is fine.
        BadCode{"D1-6-3-A1E", F::SeveralFillings},
        BadCode{"D1-4-4-A1D1-B1S2-C2S2", F::SeveralFillings}));

// The numbers that a fault reports are those of the code as far as it reads well.
TEST(PuzzleCode, ReportsTheSizeAndLevelReadBeforeAFault) {
    const TCodeReading level = ReadPuzzleCode("D1-5-9");
    EXPECT_EQ(level.Size, 5);
    EXPECT_EQ(level.Level, 0);
    const TCodeReading late = ReadPuzzleCode("D1-5-4-A1A3-E1S1");
    EXPECT_EQ(late.Fault, TCodeFault::Point);
    EXPECT_EQ(late.Size, 5);
    EXPECT_EQ(late.Level, 4);
    const TCodeReading fine = ReadPuzzleCode("D1-4-2-A1D1-B1S2-C2S2");
    EXPECT_EQ(fine.Fault, TCodeFault::None) << "several fillings are fine at level 2";
}

// No code for a board that could not be read back as written.
TEST(PuzzleCode, IsEmptyForABoardNoCodeCanName) {
    TGameState state;
    SetSquare(state, {"1234", "2143", "3412", "4321"});
    ClearOps(state);
    diagora::DeriveClues(state);
    state.Level = 2;
    ASSERT_NE(PuzzleCode(state), "");
    const auto changed = [&](auto change) {
        TGameState copy = state;
        change(copy);
        return PuzzleCode(copy);
    };
    EXPECT_EQ(changed([](TGameState& s) { s.Size = 3; }), "");
    EXPECT_EQ(changed([](TGameState& s) { s.Size = 7; }), "");
    EXPECT_EQ(changed([](TGameState& s) { s.Level = 0; }), "");
    EXPECT_EQ(changed([](TGameState& s) { s.Level = 5; }), "") << "no level 5 on 4 x 4";
    EXPECT_EQ(changed([](TGameState& s) { s.Operators[1][1].Op = "x"; }), "");
    EXPECT_EQ(changed([](TGameState& s) { s.Operators[0][1].Value = 4; }), "")
        << "a difference of 4 on 4 x 4";
}

} // namespace
} // namespace diagora_test
