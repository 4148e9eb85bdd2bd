// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FindHint: a wrong number with its reason, wrong notes, the smallest next step from what
// the player knows, a free choice; and hints followed stage by stage along whole puzzles.
#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace diagora_test {
namespace {

using diagora::TCandidates;
using diagora::THint;
using diagora::THintKind;
using diagora::TLine;
using diagora::TNumbers;
using diagora::TRule;
using diagora::TStep;

std::string Spot(diagora::TSpot s) {
    return std::to_string(s.Row) + std::to_string(s.Col);
}

std::string NumbersIn(diagora::TNumberSet set) {
    std::string out;
    for (int v = 1; v <= 6; ++v)
        if (set >> (v - 1) & 1u)
            out += " " + std::to_string(v);
    return out;
}

// What a hint says, as facts: a step's rule (with its circle), what it says, its numbers
// and cells ("RC" each); a mistake's kind and what it names; notes' numbers and why.
std::string Told(const THint& hint) {
    static const char* const Rules[] = {"Exclusion",       "NakedSingle",    "HiddenSingle",
                                        "CircleDiagonal",  "NakedPair",      "HiddenPair",
                                        "CircleFourCells", "NakedTriple",    "XWing",
                                        "Swordfish",       "CircleAndLines", "CirclePair"};
    std::string out;
    const diagora::TMistake& m = hint.Mistake;
    switch (hint.Kind) {
    case THintKind::NextStep: {
        const diagora::TClaim& claim = hint.Claim;
        out = Rules[static_cast<int>(claim.Reason.Rule)];
        if (claim.Reason.SourceRow >= 0)
            out += " at " + Spot({claim.Reason.SourceRow, claim.Reason.SourceCol});
        if (claim.Kind == diagora::TClaimKind::Places)
            return out + " places " + Spot({claim.Reason.Row, claim.Reason.Col}) + "=" +
                   std::to_string(claim.Reason.Number);
        out += claim.Kind == diagora::TClaimKind::Keeps ? " keeps" : " rules out";
        out += NumbersIn(claim.Numbers) + " in";
        for (int cell = 0; cell < 36; ++cell)
            if (claim.Cells >> cell & 1u)
                out += " " + Spot({cell / 6, cell % 6});
        return out;
    }
    case THintKind::WrongNumber:
        switch (m.Kind) {
        case diagora::TMistakeKind::OutOfRange:
            return "out of range";
        case diagora::TMistakeKind::Repeat:
            return std::string(m.Line == TLine::Row ? "row " : "column ") +
                   std::to_string(m.Index) + " twice, with " + Spot(m.Other);
        case diagora::TMistakeKind::Circle:
            return "circle " + Spot(m.Point) +
                   (m.Other.Row >= 0 ? " with " + Spot(m.Other) + "=" + std::to_string(m.Number)
                                     : std::string(" alone"));
        case diagora::TMistakeKind::DeadEnd:
            switch (m.End) {
            case diagora::TDeadEnd::Cell:
                return "dead end: cell " + Spot(m.Other);
            case diagora::TDeadEnd::Line:
                return std::string("dead end: ") + std::to_string(m.Number) + " in " +
                       (m.Line == TLine::Row ? "row " : "column ") + std::to_string(m.Index);
            case diagora::TDeadEnd::Circle:
                return "dead end: circle " + Spot(m.Point);
            }
            break;
        case diagora::TMistakeKind::NoFilling:
            return "no filling";
        }
        break;
    case THintKind::WrongNotes: {
        static const char* const Why[] = {"alone", "with the others", "with the earlier"};
        return "notes" + NumbersIn(hint.Notes) + " " + Why[static_cast<int>(m.Notes)];
    }
    default:
        break;
    }
    return out;
}

// Notes as "RC:digits" entries.
TCandidates NotesOf(const std::vector<std::string>& entries) {
    TCandidates notes{};
    for (const std::string& entry : entries)
        for (std::size_t i = 3; i < entry.size(); ++i)
            notes[entry[0] - '0'][entry[1] - '0'] |= diagora::NumberBit(entry[i] - '0');
    return notes;
}

// A board of numbers ('.' empty) and notes with circles ("RC op" and value), and the
// hint: its kind, cell and number, and what it says as Told writes it.
struct HintCase {
    const char* name;
    Rows numbers;
    std::vector<std::pair<std::string, std::int32_t>> circles;
    THintKind kind;
    std::int32_t row, col, number;
    std::string told;
    std::vector<std::string> notes = {};
};

void PrintTo(const HintCase& h, std::ostream* os) {
    *os << h.name;
}

TGameState Board(const HintCase& h) {
    TGameState state;
    state.Size = static_cast<std::int32_t>(h.numbers.size());
    ClearOps(state);
    for (const auto& [circle, value] : h.circles)
        state.Operators[circle[0] - '0'][circle[1] - '0'] = {circle.substr(3), value};
    return state;
}

class Hints : public ::testing::TestWithParam<HintCase> {};

TEST_P(Hints, NameTheCellAndWhy) {
    const HintCase& h = GetParam();
    const TGameState state = Board(h);
    const THint hint = diagora::FindHint(state, NumbersOf(h.numbers), NotesOf(h.notes));
    EXPECT_EQ(hint.Kind, h.kind);
    EXPECT_EQ(hint.Row, h.row);
    EXPECT_EQ(hint.Col, h.col);
    EXPECT_EQ(hint.Number, h.number);
    EXPECT_EQ(Told(hint), h.told);
    if (hint.Row >= 0) {
        // A wrong number names a filled cell, every other hint an empty one.
        EXPECT_EQ(h.numbers[hint.Row][hint.Col] == '.', hint.Kind != THintKind::WrongNumber);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, Hints,
    ::testing::Values(
        // What the board shows: a number outside the board's, twice in a line, against
        // a circle alone or with its diagonal partner.  Of two, the one whose clearing
        // lets the rest be completed, else the later.
        HintCase{"AboveTheSize", {"....", "....", "..5.", "...."}, {},
                 THintKind::WrongNumber, 2, 2, 5, "out of range"},
        HintCase{"TwiceInARow", {"3..3", "....", "....", "...."}, {},
                 THintKind::WrongNumber, 0, 3, 3, "row 0 twice, with 00"},
        HintCase{"TwiceInAColumnTheFirstOfThemWrong", {"2...", "....", "....", "2143"}, {},
                 THintKind::WrongNumber, 0, 0, 2, "column 0 twice, with 30"},
        HintCase{"TwoMistakes", {"11..", "....", "....", "..44"}, {},
                 THintKind::WrongNumber, 0, 1, 1, "row 0 twice, with 00"},
        HintCase{"NoPartnerOnItsDiagonal", {".....", ".1...", ".....", ".....", "....."}, {{"00 +", 7}},
                 THintKind::WrongNumber, 1, 1, 1, "circle 00 alone"},
        HintCase{"OddAtAnEvenCircle", {"....", ".3..", "....", "...."}, {{"00 e", 0}},
                 THintKind::WrongNumber, 1, 1, 3, "circle 00 alone"},
        // 1 + 3 is no 5; either number has fillings alone, the 1 with the rest too.
        HintCase{"ADiagonalThatBreaksACircle", {"1...", ".3..", "....", "...."}, {{"00 +", 5}},
                 THintKind::WrongNumber, 1, 1, 3, "circle 00 with 00=1"},
        // Nothing on the board is against the 1, yet with it row 1, column 3 has no
        // number left.
        HintCase{"ADeadEnd", {"12..", "..3.", "..4.", "...."}, {},
                 THintKind::WrongNumber, 0, 0, 1, "dead end: cell 02"},
        // On a 4 x 4 board "7 plus" asks for 3 and 4 on both diagonals, which puts the
        // same number twice in a column: no number is wrong, the puzzle has no solution.
        HintCase{"CircleWithoutAFilling", {"3...", "....", "....", "...."}, {{"00 +", 7}},
                 THintKind::NoSolution, -1, -1, 0, ""},
        HintCase{"CircleWithoutAFillingOnAnEmptyBoard", {"....", "....", "....", "...."}, {{"11 +", 100}},
                 THintKind::NoSolution, -1, -1, 0, ""},
        // Wrong notes: a cell whose notes all stand in its lines, and two cells whose
        // notes are right alone but not together.
        HintCase{"NotesTheLinesRuleOut", {"123.", "....", "....", "...."}, {},
                 THintKind::WrongNotes, 0, 3, 0, "notes 1 3 alone", {"03:13"}},
        HintCase{"NotesAtOddsWithOtherNotes", {"....", "....", "....", "...."}, {},
                 THintKind::WrongNotes, 0, 0, 0, "notes 1 with the others", {"00:1", "01:1"}},
        // The smallest step: a placement by its rule; a circle's step with the fewest
        // premises, here one cell (the 3 across) against two.
        HintCase{"OnlyPlaceInARow", {"....", "1...", "..1.", "...1"}, {},
                 THintKind::NextStep, 0, 1, 1, "HiddenSingle places 01=1"},
        HintCase{"EveryOtherNumberInItsLines", {"123.", "....", "....", "...."}, {},
                 THintKind::NextStep, 0, 3, 4, "NakedSingle places 03=4"},
        HintCase{"ACircleLeavesOneNumber", {"3...", "....", "....", "...."}, {{"00 +", 5}},
                 THintKind::NextStep, 1, 1, 0, "CircleDiagonal at 00 keeps 2 in 11"},
        HintCase{"ACircleTakesTheSameFromTwoCells", {"....", "..1.", "....", "...."}, {{"00 e", 0}},
                 THintKind::NextStep, 0, 0, 0, "CircleDiagonal at 00 keeps 2 4 in 00 01"},
        // From the notes: what they record is not told again, and a single note is a
        // placement.
        HintCase{"WhatTheNotesRecordIsNoStep", {"....", "..1.", "....", "...."}, {{"00 e", 0}},
                 THintKind::NextStep, 1, 0, 0, "CircleDiagonal at 00 keeps 2 4 in 10 11",
                 {"00:24", "01:24"}},
        HintCase{"ASingleNote", {"....", "....", "....", "...."}, {},
                 THintKind::NextStep, 2, 1, 3, "NakedSingle places 21=3", {"21:3"}},
        // Nothing follows from the rules: a number that one of the solutions has, one
        // that keeps the notes.
        HintCase{"FreeChoice", {"....", "....", "....", "...."}, {},
                 THintKind::FreeChoice, 0, 0, 1, ""},
        HintCase{"FreeChoiceWithinTheNotes", {"....", "....", "....", "...."}, {},
                 THintKind::FreeChoice, 0, 0, 2, "", {"00:23"}},
        HintCase{"Solved", {"1234", "2143", "3412", "4321"}, {},
                 THintKind::Complete, -1, -1, 0, ""}));
// clang-format on

// A step names what it uses, a cell each: the circle's 3 across lacks the partners of
// the numbers it takes; the notes left are what the cell still may hold.
TEST(HintSteps, NameWhatTheyUseAndWhatTheyLeave) {
    TGameState state =
        Board({"", {"3...", "....", "....", "...."}, {{"00 +", 5}}, {}, 0, 0, 0, ""});
    const THint hint = diagora::FindHint(state, NumbersOf({"3...", "....", "....", "...."}));
    ASSERT_EQ(hint.Kind, THintKind::NextStep);
    EXPECT_EQ(hint.Premises, (std::vector<diagora::TPremise>{{0, 0, 0b1011}}));
    ASSERT_EQ(hint.Steps.size(), 1u);
    EXPECT_EQ(hint.Steps[0].Removed, 0b1101);
    EXPECT_EQ(hint.Leaves, (std::vector<diagora::TCellNotes>{{1, 1, 0b0010}}));
    EXPECT_EQ(hint.Look.Circles, (std::vector<diagora::TSpot>{{0, 0}}));
    EXPECT_EQ(hint.Shows.Cells, (std::vector<diagora::TSpot>{{1, 1}}));
}

} // namespace
} // namespace diagora_test

namespace diagora_test {
namespace {

// The board as the player knows it (Knowledge): each step is checked as an application
// of its rule there, with a plain search of its own.
class KnownBoard {
public:
    KnownBoard(const TGameState& state, const TCandidates& known) : state_(state), n_(state.Size) {
        for (int r = 0; r < n_; ++r)
            for (int c = 0; c < n_; ++c)
                left_[r][c] = known[r][c];
    }

    // Empty when the step holds on the board as it stands, else what is wrong.
    std::string Check(const TStep& s) const {
        const std::uint8_t here = left_[s.Row][s.Col];
        if (s.Number != 0) {
            const std::uint8_t bit = Bit(s.Number);
            if (!(here & bit))
                return "the number is not left in its cell";
            if (s.Rule == TRule::NakedSingle)
                return here == bit ? "" : "the cell keeps other numbers";
            for (const auto& [r, c] : LineCells(s.Line, s.Index))
                if ((r != s.Row || c != s.Col) && (left_[r][c] & bit))
                    return "the number has another place in the line";
            return "";
        }
        if ((s.Removed & here) != s.Removed || s.Removed == 0)
            return "takes a number the cell does not have";
        switch (s.Rule) {
        case TRule::CircleDiagonal:
        case TRule::CircleFourCells:
            return CircleKeepsNone(s, [](const Choice&) { return true; });
        case TRule::CircleAndLines:
            return CircleKeepsNone(s, [&](const Choice& q) { return LinesHold(s, q); });
        case TRule::CirclePair:
            return PairKeepsNone(s);
        case TRule::NakedPair:
        case TRule::NakedTriple:
            return NakedSubset(s);
        case TRule::HiddenPair:
            return HiddenPair(s);
        case TRule::XWing:
        case TRule::Swordfish:
            return Fish(s);
        default:
            return "a rule a hint never shows";
        }
    }

private:
    using Cell = std::pair<int, int>;
    // Numbers for the corners tl, tr, bl, br of a circle.
    using Choice = std::array<int, 4>;

    static std::uint8_t Bit(int v) { return static_cast<std::uint8_t>(1u << (v - 1)); }

    std::vector<Cell> LineCells(TLine line, int index) const {
        std::vector<Cell> cells;
        for (int i = 0; i < n_; ++i)
            cells.push_back(line == TLine::Row ? Cell{index, i} : Cell{i, index});
        return cells;
    }

    static std::array<Cell, 4> Corners(int pr, int pc) {
        return {Cell{pr, pc}, Cell{pr, pc + 1}, Cell{pr + 1, pc}, Cell{pr + 1, pc + 1}};
    }

    // Every choice of the circle's four numbers from what is left, different along
    // rows and columns, that satisfies it whole.
    std::vector<Choice> Choices(int pr, int pc) const {
        std::vector<Choice> out;
        const auto at = Corners(pr, pc);
        const auto& circle = state_.Operators[pr][pc];
        for (int a = 1; a <= n_; ++a)
            for (int b = 1; b <= n_; ++b)
                for (int c = 1; c <= n_; ++c)
                    for (int d = 1; d <= n_; ++d) {
                        const Choice q{a, b, c, d};
                        bool ok =
                            a != b && c != d && a != c && b != d && CircleHolds(circle, a, b, c, d);
                        for (int k = 0; k < 4 && ok; ++k)
                            ok = left_[at[k].first][at[k].second] & Bit(q[k]);
                        if (ok)
                            out.push_back(q);
                    }
        return out;
    }

    // Whether no choice that passes also keeps one of the removed numbers in the
    // step's cell.  The tier-one circle rule asks only the cell's diagonal: its
    // choices are those of the two diagonal cells, whatever the other two hold.
    template <class Passes> std::string CircleKeepsNone(const TStep& s, Passes passes) const {
        const int pr = s.SourceRow, pc = s.SourceCol;
        const auto at = Corners(pr, pc);
        int k = 0;
        while (k < 4 && at[k] != Cell{s.Row, s.Col})
            ++k;
        if (k == 4)
            return "the cell is no corner of the circle";
        if (s.Rule == TRule::CircleDiagonal) {
            const int o = 3 - k;
            for (int x = 1; x <= n_; ++x) {
                if (!(s.Removed & Bit(x)))
                    continue;
                for (int y = 1; y <= n_; ++y)
                    if ((left_[at[o].first][at[o].second] & Bit(y)) && Diagonal(pr, pc, k, x, y))
                        return "the opposite corner completes " + std::to_string(x);
            }
            return "";
        }
        for (const Choice& q : Choices(pr, pc))
            if ((s.Removed & Bit(q[k])) && passes(q))
                return "a choice of the circle keeps " + std::to_string(q[k]);
        return "";
    }

    // Corner k holding x and its opposite y: the diagonal gives the circle's number.
    bool Diagonal(int pr, int pc, int k, int x, int y) const {
        const auto& circle = state_.Operators[pr][pc];
        const int left = k == 0 || k == 2 ? x : y, right = k == 0 || k == 2 ? y : x;
        const std::string& op = circle.Op;
        const int v = circle.Value;
        if (op == diagora::OpAdd)
            return left + right == v;
        if (op == diagora::OpSubtract)
            return std::abs(left - right) == v;
        if (op == diagora::OpMultiply)
            return left * right == v;
        if (op == diagora::OpDivide)
            return left % right == 0 && left / right == v;
        if (op == diagora::OpEven)
            return x % 2 == 0 && y % 2 == 0;
        return x % 2 == 1 && y % 2 == 1;
    }

    // Whether the circle's two rows and two columns can each still be completed, the
    // choice's numbers in the circle's cells: a plain search for each line.
    bool LinesHold(const TStep& s, const Choice& q) const {
        const int pr = s.SourceRow, pc = s.SourceCol;
        const auto at = Corners(pr, pc);
        auto fixed = left_;
        for (int k = 0; k < 4; ++k)
            fixed[at[k].first][at[k].second] = Bit(q[k]);
        for (const auto& [line, index] :
             {std::pair{TLine::Row, pr}, std::pair{TLine::Row, pr + 1},
              std::pair{TLine::Column, pc}, std::pair{TLine::Column, pc + 1}}) {
            std::vector<std::uint8_t> cells;
            for (const auto& [r, c] : LineCells(line, index))
                cells.push_back(fixed[r][c]);
            if (!Completes(cells, 0, 0))
                return false;
        }
        return true;
    }
    bool Completes(const std::vector<std::uint8_t>& cells, std::size_t i, unsigned used) const {
        if (i == cells.size())
            return true;
        for (int v = 1; v <= n_; ++v)
            if ((cells[i] & Bit(v)) && !(used & Bit(v)) && Completes(cells, i + 1, used | Bit(v)))
                return true;
        return false;
    }

    std::string PairKeepsNone(const TStep& s) const {
        const auto a = Corners(s.SourceRow, s.SourceCol);
        const auto b = Corners(s.PartnerRow, s.PartnerCol);
        const auto qa = Choices(s.SourceRow, s.SourceCol);
        const auto qb = Choices(s.PartnerRow, s.PartnerCol);
        for (const Choice& p : qa) {
            for (const Choice& q : qb) {
                bool fits = true;
                for (int k = 0; k < 4 && fits; ++k)
                    for (int m = 0; m < 4 && fits; ++m) {
                        const bool same = a[k] == b[m];
                        const bool line = a[k].first == b[m].first || a[k].second == b[m].second;
                        fits = same ? p[k] == q[m] : !(line && p[k] == q[m]);
                    }
                if (!fits)
                    continue;
                for (int k = 0; k < 4; ++k) {
                    if (a[k] == Cell{s.Row, s.Col} && (s.Removed & Bit(p[k])))
                        return "a choice of both circles keeps " + std::to_string(p[k]);
                    if (b[k] == Cell{s.Row, s.Col} && (s.Removed & Bit(q[k])))
                        return "a choice of both circles keeps " + std::to_string(q[k]);
                }
            }
        }
        return "";
    }

    std::string NakedSubset(const TStep& s) const {
        std::uint8_t numbers = 0;
        int cells = 0;
        bool inLine = false;
        for (const auto& [r, c] : LineCells(s.Line, s.Index)) {
            inLine = inLine || (r == s.Row && c == s.Col);
            if (s.Cells >> (6 * r + c) & 1u) {
                numbers |= left_[r][c];
                ++cells;
            }
        }
        if (!inLine || (s.Cells >> (6 * s.Row + s.Col) & 1u))
            return "the cell is not one of the line's others";
        if (numbers != s.Numbers || std::popcount(unsigned{numbers}) != cells)
            return "the cells hold other numbers too";
        return (s.Removed & ~numbers) ? "takes numbers outside the group" : "";
    }

    std::string HiddenPair(const TStep& s) const {
        if (!(s.Cells >> (6 * s.Row + s.Col) & 1u))
            return "the cell is not one of the pair";
        for (const auto& [r, c] : LineCells(s.Line, s.Index))
            if (!(s.Cells >> (6 * r + c) & 1u) && (left_[r][c] & s.Numbers))
                return "the numbers have another place in the line";
        return (s.Removed & s.Numbers) ? "takes a number of the pair" : "";
    }

    std::string Fish(const TStep& s) const {
        const bool rows = s.Line == TLine::Row;
        unsigned base = 0, cover = 0;
        for (int cell = 0; cell < 36; ++cell)
            if (s.Cells >> cell & 1u) {
                base |= 1u << (rows ? cell / 6 : cell % 6);
                cover |= 1u << (rows ? cell % 6 : cell / 6);
            }
        const int size = s.Rule == TRule::XWing ? 2 : 3;
        if (std::popcount(base) != size || std::popcount(cover) != size)
            return "not as many lines as crossing lines";
        for (int i = 0; i < n_; ++i) {
            if (!(base >> i & 1u))
                continue;
            for (int j = 0; j < n_; ++j) {
                const int r = rows ? i : j, c = rows ? j : i;
                if (!(cover >> j & 1u) && (left_[r][c] & s.Numbers))
                    return "the number has a place outside the crossing lines";
            }
        }
        const int mine = rows ? s.Row : s.Col, cross = rows ? s.Col : s.Row;
        if ((base >> mine & 1u) || !(cover >> cross & 1u))
            return "the cell is not in a crossing line outside the lines";
        return s.Removed == s.Numbers ? "" : "takes another number";
    }

    const TGameState& state_;
    int n_;
    std::array<std::array<std::uint8_t, 6>, 6> left_{};
};

// Whether the steps of a hint are one application of one rule: one placement, or steps
// with one reason.
bool OneApplication(const THint& hint) {
    if (hint.Steps.empty())
        return false;
    const TStep& first = hint.Steps.front();
    if (first.Number != 0)
        return hint.Steps.size() == 1;
    return std::all_of(hint.Steps.begin(), hint.Steps.end(), [&](const TStep& s) {
        return s.Rule == first.Rule && s.Number == 0 && s.SourceRow == first.SourceRow &&
               s.SourceCol == first.SourceCol && s.PartnerRow == first.PartnerRow &&
               s.PartnerCol == first.PartnerCol && s.Line == first.Line && s.Index == first.Index &&
               s.Cells == first.Cells && s.Numbers == first.Numbers;
    });
}

// A step's claim is true of the board as the player knows it: each of its cells keeps
// exactly its numbers (Keeps), or loses at least them of what it could hold and keeps
// more than a few (RulesOut); a placement fills its cell with its number; and the notes
// it leaves are what the cells knew less what the step takes.
void ExpectClaimHolds(const THint& hint, const TCandidates& known) {
    const diagora::TClaim& claim = hint.Claim;
    for (const diagora::TCellNotes& left : hint.Leaves) {
        ASSERT_TRUE(claim.Cells >> (6 * left.Row + left.Col) & 1u);
        const auto kept = left.Notes;
        EXPECT_EQ(kept & ~known[left.Row][left.Col], 0);
        if (claim.Kind == diagora::TClaimKind::Keeps) {
            EXPECT_EQ(kept, claim.Numbers);
            EXPECT_LE(std::popcount(unsigned{kept}), diagora::FewNumbers);
        } else {
            EXPECT_EQ(kept & claim.Numbers, 0);
        }
    }
    if (claim.Kind == diagora::TClaimKind::Places) {
        EXPECT_EQ(claim.Numbers, diagora::NumberBit(hint.Number));
        EXPECT_TRUE(hint.Leaves.empty());
    } else {
        EXPECT_EQ(static_cast<int>(hint.Leaves.size()), std::popcount(claim.Cells));
    }
}

// Whole puzzles of levels 3 to 5 played by hints alone, through the window's presenter,
// stage after stage: every hint is one application of one rule that holds on the board
// as the player knows it, places the solution's number or keeps it in every cell, and
// is taken at its third stage; the puzzle ends solved.  Over all of them every rule
// gives a step.
TEST(HintsAlongAPuzzle, LeadToTheSolutionStepByStepWithEveryRule) {
    std::map<TRule, int> seen;
    for (const int level : {3, 4, 5}) {
        for (int n = level == 5 ? 5 : 4; n <= 6; ++n) {
            diagora::RandSeed(77u * n + level);
            for (int puzzle = 0; puzzle < 40 && !HasFailure(); ++puzzle) {
                diagora::TPlay play;
                play.SetOptions(n, level);
                play.NewPuzzle();
                const TGameState& state = play.State();
                for (int step = 0; step < 400; ++step) {
                    const diagora::TSession& session = play.Session();
                    const TCandidates known =
                        diagora::Knowledge(state, session.Numbers(), session.Notes());
                    ASSERT_EQ(play.Hint().Action, diagora::TAction::Hint);
                    ASSERT_EQ(play.HintStage(), diagora::THintStage::Where);
                    const THint hint = play.ShownHint();
                    if (hint.Kind == THintKind::Complete)
                        break;
                    ASSERT_EQ(hint.Kind, THintKind::NextStep) << Told(hint);
                    ASSERT_TRUE(OneApplication(hint)) << Told(hint);
                    const KnownBoard board(state, known);
                    for (const TStep& s : hint.Steps)
                        ASSERT_EQ(board.Check(s), "") << Told(hint);
                    ExpectClaimHolds(hint, known);
                    if (hint.Number != 0) {
                        ASSERT_EQ(hint.Number, state.Solution[hint.Row][hint.Col]);
                    }
                    for (const diagora::TCellNotes& left : hint.Leaves)
                        ASSERT_TRUE(
                            diagora::HasNumber(left.Notes, state.Solution[left.Row][left.Col]))
                            << Told(hint);
                    ++seen[hint.Claim.Reason.Rule];
                    play.Hint();
                    ASSERT_EQ(play.HintStage(), diagora::THintStage::Why);
                    const diagora::TChange taken = play.Hint();
                    ASSERT_EQ(play.HintStage(), diagora::THintStage::Applied);
                    ASSERT_TRUE(taken.HistoryChanged);
                }
                EXPECT_EQ(play.ShownHint().Kind, THintKind::Complete);
                EXPECT_TRUE(diagora::CheckSolution(state, play.Session().Texts()));
            }
        }
    }
    for (const diagora::TRuleEntry& rule : diagora::RuleTable) {
        if (rule.Rule != TRule::Exclusion) {
            EXPECT_GT(seen[rule.Rule], 0) << "no hint gave a step of rule " << rule.Key;
        }
    }
}

// On every empty board of every size and level the first hint is one application of
// one rule, or, where no rule applies at all, a choice; and wherever reasoning from the
// numbers would take anything, some rule applies to what the player knows at once.
TEST(FirstHints, AreOneRuleApplication) {
    for (int n = 4; n <= 6; ++n) {
        for (int level = 1; level <= diagora::TopLevel(n); ++level) {
            diagora::RandSeed(4100u + 10u * n + level);
            for (int puzzle = 0; puzzle < 60; ++puzzle) {
                TGameState state;
                state.SizeOption = n;
                state.LevelOption = level;
                diagora::GeneratePuzzle(state);
                const THint hint = diagora::FindHint(state, TNumbers{});
                const diagora::TReasoning reasoning =
                    diagora::Reason(state, TNumbers{}, diagora::TTier::Three);
                SCOPED_TRACE(std::to_string(n) + " x " + std::to_string(n) + ", level " +
                             std::to_string(level) + ", puzzle " + std::to_string(puzzle));
                if (!reasoning.Steps.empty()) {
                    ASSERT_EQ(hint.Kind, THintKind::NextStep);
                    ASSERT_TRUE(OneApplication(hint)) << Told(hint);
                } else {
                    ASSERT_TRUE(hint.Kind == THintKind::FreeChoice ||
                                hint.Kind == THintKind::OnlyChoice)
                        << static_cast<int>(hint.Kind);
                }
            }
        }
    }
}

} // namespace
} // namespace diagora_test

namespace diagora_test {
namespace {

int Fillings(const TGameState& state, const TNumbers& numbers, const TCandidates& allowed) {
    return diagora::CountSolutions(state, numbers, allowed, 1);
}

TCandidates Everything() {
    TCandidates all;
    for (auto& row : all)
        row.fill(diagora::AllNumbers(6));
    return all;
}

// What a hint says, checked against the unbounded solver, over the fillings that keep
// what the player knows (the numbers and the notes): a wrong number cannot stand with
// the others and breaks what its reason says; wrong notes leave no filling, and no
// filling of what its reason names has any of them there; a step takes only numbers
// that no such filling has and places only the one every one has; a choice is one.
void ExpectTrue(const TGameState& state, const TNumbers& numbers, const TCandidates& notes,
                const THint& hint) {
    const int n = state.Size;
    const TCandidates known = diagora::Knowledge(state, numbers, notes);
    const TCandidates free = diagora::Knowledge(state, numbers, TCandidates{});
    switch (hint.Kind) {
    case THintKind::NoSolution:
        EXPECT_EQ(diagora::CountSolutions(state, 1), 0);
        return;
    case THintKind::NoSureHint:
        EXPECT_EQ(hint.Row, -1);
        return;
    case THintKind::Complete: {
        TGameState filled = state;
        filled.Solution = numbers;
        EXPECT_TRUE(diagora::CheckSolution(state, TextsOf(filled)));
        return;
    }
    default:
        break;
    }
    ASSERT_TRUE(hint.Row >= 0 && hint.Row < n && hint.Col >= 0 && hint.Col < n);
    const int there = numbers[hint.Row][hint.Col];
    const auto with = [&](int v) {
        TNumbers other = numbers;
        other[hint.Row][hint.Col] = v;
        return Fillings(state, other, known);
    };
    switch (hint.Kind) {
    case THintKind::WrongNumber: {
        EXPECT_NE(there, 0);
        EXPECT_EQ(hint.Number, there);
        EXPECT_EQ(Fillings(state, numbers, Everything()), 0);
        const diagora::TMistake& m = hint.Mistake;
        if (m.Kind == diagora::TMistakeKind::OutOfRange) {
            EXPECT_TRUE(there < 1 || there > n);
        } else if (m.Kind == diagora::TMistakeKind::Repeat) {
            EXPECT_EQ(numbers[m.Other.Row][m.Other.Col], there);
            EXPECT_TRUE(m.Line == TLine::Row ? m.Other.Row == hint.Row && m.Index == hint.Row
                                             : m.Other.Col == hint.Col && m.Index == hint.Col);
        } else if (m.Kind == diagora::TMistakeKind::Circle) {
            // The circle with it (and its partner) alone has no filling.
            TNumbers alone{};
            alone[hint.Row][hint.Col] = there;
            if (m.Other.Row >= 0)
                alone[m.Other.Row][m.Other.Col] = numbers[m.Other.Row][m.Other.Col];
            TGameState one = state;
            ClearOps(one);
            one.Operators[m.Point.Row][m.Point.Col] = state.Operators[m.Point.Row][m.Point.Col];
            EXPECT_EQ(diagora::CountSolutions(one, alone, 1), 0);
        }
        return;
    }
    case THintKind::WrongNotes: {
        EXPECT_EQ(there, 0);
        EXPECT_EQ(Fillings(state, numbers, known), 0);
        // What the reason names keeps no filling with any of the notes there.
        TCandidates kept = free;
        if (hint.Mistake.Notes == diagora::TNotesMistake::Others)
            kept = known;
        if (hint.Mistake.Notes == diagora::TNotesMistake::Earlier)
            for (int r = 0; r < n; ++r)
                for (int c = 0; c < n; ++c)
                    if (6 * r + c < 6 * hint.Row + hint.Col)
                        kept[r][c] = known[r][c];
        kept[hint.Row][hint.Col] = known[hint.Row][hint.Col];
        EXPECT_EQ(Fillings(state, numbers, kept), 0);
        EXPECT_EQ(hint.Leaves, (std::vector<diagora::TCellNotes>{{hint.Row, hint.Col, 0}}));
        return;
    }
    case THintKind::NextStep:
        for (const TStep& step : hint.Steps) {
            EXPECT_EQ(numbers[step.Row][step.Col], 0);
            for (int v = 1; v <= n; ++v) {
                if (!(step.Removed >> (v - 1) & 1u))
                    continue;
                TCandidates only = known;
                only[step.Row][step.Col] = diagora::NumberBit(v);
                EXPECT_EQ(Fillings(state, numbers, only), 0)
                    << "a filling has " << v << " at " << int(step.Row) << int(step.Col) << ": "
                    << Told(hint);
            }
        }
        return;
    case THintKind::OnlyChoice:
    case THintKind::FreeChoice: {
        EXPECT_EQ(there, 0);
        int others = 0;
        for (int v = 1; v <= n; ++v)
            others += v != hint.Number && with(v) > 0;
        EXPECT_EQ(with(hint.Number), 1);
        EXPECT_EQ(others > 0, hint.Kind == THintKind::FreeChoice);
        return;
    }
    default:
        ADD_FAILURE() << "unknown kind";
    }
}

// Boards of every size and level filled as players fill them, right, wrong and at
// random (numbers outside 1..N among them), with notes right, wrong and at random, some
// with a circle that allows no filling: every hint is true of every filling that keeps
// the numbers and notes however soon the solver's work is cut short, and with the bound
// FindHint uses none of them is left without a sure hint.
TEST(HintsCutShort, StayTrue) {
    diagora::RandSeed(2424u);
    for (int n = 4; n <= 6; ++n) {
        for (int board = 0; board < (n == 6 ? 80 : 160) && !HasFailure(); ++board) {
            TGameState state;
            state.SizeOption = n;
            state.LevelOption = 1 + board % diagora::TopLevel(n);
            diagora::GeneratePuzzle(state);
            if (board % 10 == 9) // a circle of any number, most of them allowing no filling
                state.Operators[diagora::Random(n - 1)][diagora::Random(n - 1)] = {
                    diagora::OpAdd, diagora::Random(16)};
            TNumbers numbers{};
            TCandidates notes{};
            const int mode = board % 3; // right, a few wrong, at random
            const int percent = diagora::Random(100);
            for (int r = 0; r < n; ++r) {
                for (int c = 0; c < n; ++c) {
                    if (diagora::Random(100) >= percent) {
                        // Notes in a third of the empty cells: the solution's number and
                        // others, now and then without it.
                        if (board % 2 == 1 && diagora::Random(3) == 0)
                            notes[r][c] = static_cast<diagora::TNumberSet>(
                                (diagora::Random(64) |
                                 (diagora::Random(12) != 0
                                      ? diagora::NumberBit(state.Solution[r][c])
                                      : 0)) &
                                diagora::AllNumbers(n));
                        continue;
                    }
                    numbers[r][c] = mode == 2 ? diagora::Random(n + 3) - 1 : state.Solution[r][c];
                    if (mode == 1 && diagora::Random(8) == 0)
                        numbers[r][c] = 1 + diagora::Random(n);
                }
            }
            SCOPED_TRACE("size " + std::to_string(n) + ", board " + std::to_string(board));
            for (const std::int64_t nodes : {std::int64_t{0}, std::int64_t{10}, std::int64_t{100},
                                             std::int64_t{2000}, diagora::HintSearchNodes}) {
                SCOPED_TRACE("bound " + std::to_string(nodes));
                const THint hint = diagora::FindHint(state, numbers, notes, nodes);
                ExpectTrue(state, numbers, notes, hint);
                if (nodes == diagora::HintSearchNodes) {
                    EXPECT_NE(hint.Kind, THintKind::NoSureHint);
                }
            }
        }
    }
}

} // namespace
} // namespace diagora_test
