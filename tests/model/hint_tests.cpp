// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FindHint on small boards: a wrong number, the next step of each kind, a free choice.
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

using diagora::THintKind;

// The claims of a hint, as facts: for each its rule, what it says, its cells ("RC"
// each) and numbers, and for a placement the cell and number; claims apart by "; ".
std::string ClaimsOf(const diagora::THint& hint) {
    static const char* const Rules[] = {"Exclusion",       "NakedSingle",    "HiddenSingle",
                                        "CircleDiagonal",  "NakedPair",      "HiddenPair",
                                        "CircleFourCells", "NakedTriple",    "XWing",
                                        "Swordfish",       "CircleAndLines", "CirclePair"};
    std::string out;
    for (const diagora::TClaim& claim : hint.Claims) {
        if (!out.empty())
            out += "; ";
        out += Rules[static_cast<int>(claim.Reason.Rule)];
        if (claim.Reason.SourceRow >= 0)
            out += " at " + std::to_string(claim.Reason.SourceRow) +
                   std::to_string(claim.Reason.SourceCol);
        if (claim.Kind == diagora::TClaimKind::Places) {
            out += " places " + std::to_string(claim.Reason.Row) +
                   std::to_string(claim.Reason.Col) + "=" + std::to_string(claim.Reason.Number);
            continue;
        }
        out += claim.Kind == diagora::TClaimKind::Keeps ? " keeps" : " rules out";
        for (int v = 1; v <= 6; ++v)
            if (claim.Numbers >> (v - 1) & 1u)
                out += " " + std::to_string(v);
        out += " in";
        for (int cell = 0; cell < 36; ++cell)
            if (claim.Cells >> cell & 1u)
                out += " " + std::to_string(cell / 6) + std::to_string(cell % 6);
    }
    return out;
}

// A board of numbers ('.' empty) with circles ("RC op" and value), and the hint: its
// kind, cell and number, and its claims as ClaimsOf writes them.
struct HintCase {
    const char* name;
    Rows numbers;
    std::vector<std::pair<std::string, std::int32_t>> circles;
    THintKind kind;
    std::int32_t row, col, number;
    std::string claims;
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
    EXPECT_EQ(hint.Row, h.row);
    EXPECT_EQ(hint.Col, h.col);
    EXPECT_EQ(hint.Number, h.number);
    EXPECT_EQ(ClaimsOf(hint), h.claims);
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
                 THintKind::WrongNumber, 0, 0, 3, ""},
        HintCase{"AgainstACircle", {".....", ".1...", ".....", ".....", "....."}, {{"00 +", 7}},
                 THintKind::WrongNumber, 1, 1, 1, ""},
        HintCase{"AboveTheSize", {"....", "....", "..5.", "...."}, {},
                 THintKind::WrongNumber, 2, 2, 5, ""},
        // Two mistakes: no single cell helps; the largest set that can be kept drops
        // the second 1 of row 1 and the second 4 of row 4.
        HintCase{"TwoMistakes", {"11..", "....", "....", "..44"}, {},
                 THintKind::WrongNumber, 0, 1, 1, ""},
        // The next step, with its reason.
        HintCase{"OnlyPlaceInARow", {"....", "1...", "..1.", "...1"}, {},
                 THintKind::NextStep, 0, 1, 1, "HiddenSingle places 01=1"},
        HintCase{"EveryOtherNumberInItsLines", {"123.", "....", "....", "...."}, {},
                 THintKind::NextStep, 0, 3, 4, "NakedSingle places 03=4"},
        HintCase{"ACircleLeavesOneNumber", {"3...", "....", "....", "...."}, {{"00 +", 5}},
                 THintKind::NextStep, 1, 1, 2, "CircleDiagonal at 00 keeps 2 in 11; NakedSingle places 11=2"},
        // A chain: the circle keeps 1 (and 3, which the chain does not need) out of row
        // 1's first two cells, and the 1 below in column 3 keeps it out of there too.
        HintCase{"AChainFromACircle", {"....", "..1.", "....", "...."}, {{"00 e", 0}},
                 THintKind::NextStep, 0, 3, 1, "CircleDiagonal at 00 rules out 1 in 00 01; HiddenSingle places 03=1"},
        // On a 4 x 4 board "7 plus" asks for 3 and 4 on both diagonals, which puts the
        // same number twice in a column: no number is wrong, the puzzle has no solution.
        HintCase{"CircleWithoutAFilling", {"3...", "....", "....", "...."}, {{"00 +", 7}},
                 THintKind::NoSolution, -1, -1, 0, ""},
        HintCase{"CircleWithoutAFillingOnAnEmptyBoard", {"....", "....", "....", "...."}, {{"11 +", 100}},
                 THintKind::NoSolution, -1, -1, 0, ""},
        // Nothing follows from the rules: a number that one of the solutions has.
        HintCase{"FreeChoice", {"....", "....", "....", "...."}, {},
                 THintKind::FreeChoice, 0, 0, 1, ""},
        HintCase{"Solved", {"1234", "2143", "3412", "4321"}, {},
                 THintKind::Complete, -1, -1, 0, ""}));
// clang-format on

// The chain of AChainFromACircle: the circle takes 1 from the first two cells of row
// 1, one step a cell, each from the board alone; the placement relies on both.
TEST(HintPremises, NameTheStepsEachStepReliesOn) {
    TGameState state;
    state.Size = 4;
    ClearOps(state);
    state.Operators[0][0] = {diagora::OpEven, 0};
    const diagora::THint hint =
        diagora::FindHint(state, NumbersOf({"....", "..1.", "....", "...."}));
    ASSERT_EQ(hint.Chain.size(), 3u);
    EXPECT_EQ(hint.Premises, (std::vector<std::vector<std::int32_t>>{{}, {}, {0, 1}}));
    ASSERT_EQ(hint.Claims.size(), 2u);
    EXPECT_EQ(hint.Claims[0].Steps, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(hint.Claims[1].Steps, (std::vector<std::int32_t>{2}));
}

} // namespace
} // namespace diagora_test

namespace diagora_test {
namespace {

// Hints as a player follows them on puzzles with one solution: each names an empty
// cell and the solution's number there, by a reason of the engine's rules, until the
// board is full; over many puzzles every rule gives a reason, and the rules that take
// candidates are told as claims of their own.
TEST(HintsAlongAPuzzle, LeadToTheSolutionWithEveryReason) {
    std::map<diagora::TRule, diagora::THint> seen;
    for (const int level : {3, 4, 5}) {
        for (int n = level == 5 ? 5 : 4; n <= 6; ++n) {
            diagora::RandSeed(77u * n + level);
            for (int puzzle = 0; puzzle < 40; ++puzzle) {
                TGameState state;
                state.SizeOption = n;
                state.LevelOption = level;
                diagora::GeneratePuzzle(state);
                diagora::TNumbers numbers{};
                for (int step = 0; step < n * n; ++step) {
                    const diagora::THint hint = diagora::FindHint(state, numbers);
                    ASSERT_EQ(hint.Kind, THintKind::NextStep) << ClaimsOf(hint);
                    ASSERT_EQ(numbers[hint.Row][hint.Col], 0);
                    ASSERT_EQ(hint.Number, state.Solution[hint.Row][hint.Col]) << ClaimsOf(hint);
                    seen.emplace(hint.Why, hint);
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
    for (const TRule rule : {TRule::CircleFourCells, TRule::NakedPair}) {
        const std::vector<diagora::TClaim>& claims = seen[rule].Claims;
        EXPECT_TRUE(std::any_of(claims.begin(), claims.end(),
                                [&](const diagora::TClaim& claim) {
                                    return claim.Reason.Rule == rule &&
                                           claim.Kind != diagora::TClaimKind::Places;
                                }))
            << "no claim of rule " << static_cast<int>(rule) << " in: " << ClaimsOf(seen[rule]);
    }
}

} // namespace
} // namespace diagora_test

namespace diagora_test {
namespace {

using diagora::TLine;
using diagora::TRule;
using diagora::TStep;

// The board as the player sees it while reading a chain: the candidates that the
// numbers on the board and the chain's own steps so far leave, nothing more.  Each
// step is checked as an application of its rule on that board, with a plain search
// of its own, then taken.
class ChainBoard {
public:
    ChainBoard(const TGameState& state, const diagora::TNumbers& numbers)
        : state_(state), n_(state.Size) {
        for (auto& row : left_)
            row.fill(static_cast<std::uint8_t>((1u << n_) - 1));
        for (int r = 0; r < n_; ++r)
            for (int c = 0; c < n_; ++c)
                if (numbers[r][c] != 0)
                    Place(r, c, numbers[r][c]);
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
        if ((s.Removed & here) != s.Removed)
            return "takes a number the cell does not have";
        switch (s.Rule) {
        case TRule::CircleDiagonal:
            return CircleKeepsNone(s, [](const Choice&) { return true; });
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
            return "a rule a chain never shows";
        }
    }

    // What cell (r, c) may still hold.
    std::uint8_t Left(int r, int c) const { return left_[r][c]; }

    void Take(const TStep& s) {
        if (s.Number != 0)
            Place(s.Row, s.Col, s.Number);
        else
            left_[s.Row][s.Col] &= static_cast<std::uint8_t>(~s.Removed);
    }

private:
    using Cell = std::pair<int, int>;
    // Numbers for the corners tl, tr, bl, br of a circle.
    using Choice = std::array<int, 4>;

    static std::uint8_t Bit(int v) { return static_cast<std::uint8_t>(1u << (v - 1)); }

    void Place(int r, int c, int v) {
        for (int i = 0; i < n_; ++i) {
            left_[r][i] &= static_cast<std::uint8_t>(~Bit(v));
            left_[i][c] &= static_cast<std::uint8_t>(~Bit(v));
        }
        left_[r][c] = Bit(v);
    }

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

// The premises of each step are earlier steps of the chain, and from the placement
// they reach every step of it: the chain holds what the placement needs, nothing more.
void ExpectPremisesReachTheChain(const diagora::THint& hint) {
    ASSERT_EQ(hint.Premises.size(), hint.Chain.size());
    std::vector<bool> reached(hint.Chain.size());
    std::vector<std::int32_t> open{static_cast<std::int32_t>(hint.Chain.size()) - 1};
    reached.back() = true;
    while (!open.empty()) {
        const std::int32_t i = open.back();
        open.pop_back();
        for (const std::int32_t j : hint.Premises[i]) {
            ASSERT_TRUE(j >= 0 && j < i) << "step " << i << " relies on step " << j;
            if (!reached[j])
                reached[j] = true, open.push_back(j);
        }
    }
    for (std::size_t i = 0; i < reached.size(); ++i)
        EXPECT_TRUE(reached[i]) << "the placement does not rely on step " << i;
}

// A claim is true of the board before and after its steps: each of its cells keeps
// exactly its numbers (Keeps), or loses exactly them (RulesOut); a placement fills
// its cell with its number.
void ExpectClaimHolds(const diagora::TClaim& claim,
                      const std::array<std::array<std::uint8_t, 6>, 6>& before,
                      const ChainBoard& after) {
    for (int cell = 0; cell < 36; ++cell) {
        if (!(claim.Cells >> cell & 1u))
            continue;
        const int r = cell / 6, c = cell % 6;
        switch (claim.Kind) {
        case diagora::TClaimKind::Keeps:
            EXPECT_EQ(after.Left(r, c), claim.Numbers) << "cell " << r << c;
            EXPECT_LE(std::popcount(unsigned{claim.Numbers}), diagora::FewNumbers);
            break;
        case diagora::TClaimKind::RulesOut:
            EXPECT_EQ(before[r][c] & ~after.Left(r, c), claim.Numbers) << "cell " << r << c;
            EXPECT_GT(std::popcount(unsigned{after.Left(r, c)}), diagora::FewNumbers);
            break;
        case diagora::TClaimKind::Places:
            EXPECT_EQ(after.Left(r, c), claim.Numbers) << "cell " << r << c;
            EXPECT_EQ(claim.Numbers, diagora::NumberBit(claim.Reason.Number));
            break;
        }
    }
}

// Hints along level 3, 4 and 5 puzzles: every step of every chain holds on the board
// as it stands, given only the numbers on it and the chain's earlier steps; the chain
// ends with the hint's placement, which its premises lead back to every step of it;
// the outlines name the hinted cell; and the claims tell every step once, in order,
// each what its cells keep or lose on that board, the placement last.
TEST(HintChains, EveryStepHoldsOnTheBoardAsItStands) {
    std::map<TRule, int> seen;
    for (const int level : {3, 4, 5}) {
        for (int n = level == 5 ? 5 : 4; n <= 6; ++n) {
            diagora::RandSeed(313u * n + level);
            for (int puzzle = 0; puzzle < 12; ++puzzle) {
                TGameState state;
                state.SizeOption = n;
                state.LevelOption = level;
                diagora::GeneratePuzzle(state);
                diagora::TNumbers numbers{};
                for (int k = 0; k < n * n; ++k) {
                    const diagora::THint hint = diagora::FindHint(state, numbers);
                    ASSERT_EQ(hint.Kind, THintKind::NextStep) << ClaimsOf(hint);
                    ASSERT_FALSE(hint.Chain.empty());
                    const TStep& last = hint.Chain.back();
                    ASSERT_TRUE(last.Row == hint.Row && last.Col == hint.Col &&
                                last.Number == hint.Number);
                    EXPECT_NE(std::find(hint.Cells.begin(), hint.Cells.end(),
                                        diagora::TSpot{hint.Row, hint.Col}),
                              hint.Cells.end());
                    ExpectPremisesReachTheChain(hint);
                    ASSERT_FALSE(hint.Claims.empty());
                    EXPECT_EQ(hint.Claims.back().Kind, diagora::TClaimKind::Places);
                    EXPECT_EQ(hint.Claims.back().Reason, last);
                    ChainBoard board(state, numbers);
                    std::size_t next = 0; // the next step a claim should tell
                    for (const diagora::TClaim& claim : hint.Claims) {
                        std::array<std::array<std::uint8_t, 6>, 6> before{};
                        for (int r = 0; r < n; ++r)
                            for (int c = 0; c < n; ++c)
                                before[r][c] = board.Left(r, c);
                        for (const std::int32_t i : claim.Steps) {
                            ASSERT_EQ(static_cast<std::size_t>(i), next++) << ClaimsOf(hint);
                            const TStep& step = hint.Chain[i];
                            const std::string wrong = board.Check(step);
                            ASSERT_EQ(wrong, "")
                                << "rule " << static_cast<int>(step.Rule) << " at " << int(step.Row)
                                << "," << int(step.Col) << " in: " << ClaimsOf(hint);
                            EXPECT_TRUE(claim.Cells >> (6 * step.Row + step.Col) & 1u);
                            board.Take(step);
                            ++seen[step.Rule];
                        }
                        ExpectClaimHolds(claim, before, board);
                    }
                    EXPECT_EQ(next, hint.Chain.size()) << ClaimsOf(hint);
                    numbers[hint.Row][hint.Col] = hint.Number;
                }
            }
        }
    }
    for (const TRule rule : {TRule::HiddenSingle, TRule::NakedSingle, TRule::CircleDiagonal,
                             TRule::CircleFourCells, TRule::NakedPair, TRule::HiddenPair,
                             TRule::XWing, TRule::CircleAndLines, TRule::CirclePair})
        EXPECT_GT(seen[rule], 0) << "no chain showed rule " << static_cast<int>(rule);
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
