// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzles of levels 3 to 5: a search for circles that exactly the level's rules finish,
// none of them to spare, and a memory that deals no puzzle twice too soon.
#include "model/setter.h"

#include "model/circles.h"
#include "model/code.h"
#include "model/memory.h"
#include "model/random.h"
#include "model/reasoning.h"
#include "model/rules.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <utility>

namespace diagora {
namespace detail {
namespace {

// What a set of circles is asked: whether the rules of tier one, two or three finish the
// board, or whether it has one filling.  Each answer yes implies yes to those after it,
// since the rules are sound, and each no implies no to those before it.
enum class TTest : std::uint8_t { One, Two, Three, Unique };

// How many candidate squares one seed square gives before a new one is drawn, and how
// many a puzzle tries of one seed before it draws a new one (a seed whose squares do not
// serve the level costs no more than that); how many orders of its circles the search
// tries on one square.
constexpr std::int32_t SquaresPerSeed = 256;
constexpr std::int32_t SquaresInARow = 48;
constexpr std::int32_t OrdersPerSquare = 6;

// Whether two boards have the same numbers in their n x n block.
bool SameBlock(const TNumbers& a, const TNumbers& b, int n) {
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (a[r][c] != b[r][c])
                return false;
    return true;
}

// Whether the square satisfies the circle: each corner of its parity, each diagonal
// completed to the circle's number.
bool Satisfies(const TCircle& circle, const TNumbers& square) {
    const auto at = [&](int k) {
        const int cell = circle.Cells[k];
        return square[cell / CellStride][cell % CellStride];
    };
    for (int k = 0; k < Corners; ++k) {
        const int v = at(k), w = at(Opposite(k));
        if (!HasNumber(circle.Corner, v) || !HasNumber(circle.Partner[k][v - 1], w))
            return false;
    }
    return true;
}

// The circles of a candidate square, what is known of the sets of them, and the tests
// that learn more.  The tests are monotone: a set that a tier finishes stays finished
// with more circles, a set with a second filling keeps it with fewer.  So every answer
// is kept as a fact about all larger or all smaller sets, and a test that the facts
// decide runs no rules and no count.  A count that finds a second filling keeps it as
// the circles it breaks: every set that avoids them has a second filling too.
class TFacts {
public:
    TFacts(const TCircles& circles, const TNumbers& square) : circles_(circles), square_(square) {}

    bool Holds(TCircleSet set, TTest test) {
        for (int i = 0; i < holdCount_; ++i)
            if (holds_[i].Test <= test && (holds_[i].Set & ~set) == 0)
                return true;
        for (int i = 0; i < failCount_; ++i)
            if (fails_[i].Test >= test && (set & ~fails_[i].Set) == 0)
                return false;
        if (test == TTest::Unique) {
            TNumbers first{}, last{};
            const std::int32_t fillings =
                CountFillings(circles_, set, TNumbers{}, 2, &first, nullptr, &last);
            if (fillings == 1) {
                Keep(holds_, holdCount_, {set, test});
                return true;
            }
            Alternative(SameBlock(first, square_, circles_.N) ? last : first);
            return false;
        }
        const auto tier = static_cast<TTier>(static_cast<int>(test) + 1);
        const bool finished =
            ReasonOver(circles_, set, nullptr, tier, nullptr) == TOutcome::Finished;
        if (finished)
            Keep(holds_, holdCount_, {set, test});
        else
            Keep(fails_, failCount_, {set, test});
        return finished;
    }

    // The square's simplest other squares, each a fact before any count: two rows that
    // swap their numbers in the columns of one cycle of the arrangement that takes one
    // row to the other; the same with two columns; and two numbers that swap places
    // along one cycle of the cells that hold them.
    void AddTrades() {
        const int n = circles_.N;
        for (int line = 0; line < 2; ++line) { // rows, then columns
            // The number at place i of line a, in the square or in the trade.
            const auto in = [line](TNumbers& square, int a, int i) -> std::int32_t& {
                return line == 0 ? square[a][i] : square[i][a];
            };
            for (int a = 0; a < n; ++a) {
                for (int b = a + 1; b < n; ++b) {
                    std::uint32_t seen = 0;
                    for (int start = 0; start < n; ++start) {
                        if (seen >> start & 1u)
                            continue;
                        trade_ = square_;
                        int i = start;
                        do { // to the place in line a of the number that line b has at i
                            seen |= 1u << i;
                            std::swap(in(trade_, a, i), in(trade_, b, i));
                            int next = 0;
                            while (in(square_, a, next) != in(square_, b, i))
                                ++next;
                            i = next;
                        } while (i != start);
                        Alternative(trade_);
                    }
                }
            }
        }
        for (int a = 1; a <= n; ++a) {
            for (int b = a + 1; b <= n; ++b) {
                std::uint32_t seen = 0; // by row
                for (int start = 0; start < n; ++start) {
                    if (seen >> start & 1u)
                        continue;
                    trade_ = square_;
                    int row = start;
                    do {
                        seen |= 1u << row;
                        int colA = 0, colB = 0;
                        for (int c = 0; c < n; ++c) {
                            colA = square_[row][c] == a ? c : colA;
                            colB = square_[row][c] == b ? c : colB;
                        }
                        trade_[row][colA] = b;
                        trade_[row][colB] = a;
                        int down = 0; // the row that holds b in column colA
                        while (square_[down][colA] != b)
                            ++down;
                        row = down;
                    } while (row != start);
                    Alternative(trade_);
                }
            }
        }
    }

private:
    struct TFact {
        TCircleSet Set;
        TTest Test;
    };
    static constexpr int Capacity = 384;
    using TList = std::array<TFact, Capacity>;

    // Keeps a fact while there is room; a full list only answers less.
    static void Keep(TList& list, int& count, TFact fact) {
        if (count < Capacity)
            list[count++] = fact;
    }

    // Another filling of the board: every set of circles that it satisfies has more than
    // one filling.
    void Alternative(const TNumbers& filling) {
        TCircleSet satisfied = 0;
        for (int i = 0; i < circles_.Count; ++i)
            if (Satisfies(circles_.List[i], filling))
                satisfied |= TCircleSet{1} << i;
        for (int i = 0; i < failCount_; ++i)
            if (fails_[i].Test == TTest::Unique && (satisfied & ~fails_[i].Set) == 0)
                return;
        Keep(fails_, failCount_, {satisfied, TTest::Unique});
    }

    const TCircles& circles_;
    TNumbers square_;
    TNumbers trade_{};
    TList holds_, fails_;
    int holdCount_ = 0, failCount_ = 0;
};

} // namespace

class TSetter {
public:
    TSetter(TGameState& state, TPuzzleMemory& memory)
        : state_(state), memory_(memory), n_(state.Size), level_(state.Level) {}

    void Make() {
        if (n_ == 4)
            Deal();
        else
            Search();
        assert(CountSolutions(state_, 2) == 1);
    }

private:
    // 4 x 4: the next puzzle of the level's deck, shuffled anew when every puzzle has
    // come once.
    void Deal() {
        const auto puzzles = FourByFourPuzzles(level_);
        TPuzzleMemory::TDeck& deck = memory_.decks_[static_cast<std::size_t>(level_)];
        if (deck.Next >= deck.Order.size()) {
            const bool again = !deck.Order.empty();
            const std::uint16_t last = again ? deck.Order.back() : 0;
            deck.Order.resize(puzzles.size());
            for (std::size_t i = 0; i < deck.Order.size(); ++i) {
                const auto j = static_cast<std::size_t>(Random(static_cast<std::int32_t>(i) + 1));
                deck.Order[i] = deck.Order[j];
                deck.Order[j] = static_cast<std::uint16_t>(i);
            }
            if (again && deck.Order.front() == last)
                std::swap(deck.Order.front(),
                          deck.Order[1 + static_cast<std::size_t>(Random(
                                             static_cast<std::int32_t>(puzzles.size()) - 1))]);
            deck.Next = 0;
        }
        const TCodeReading reading = ReadPuzzleCode(puzzles[deck.Order[deck.Next++]]);
        assert(reading.Fault == TCodeFault::None);
        // The square's own circles, then those the puzzle leaves out taken away: every
        // point keeps the number the square gives it, as a thinned puzzle does.
        for (auto& row : state_.Operators)
            for (auto& point : row)
                point.Op.clear();
        for (int r = 0; r < n_; ++r)
            for (int c = 0; c < n_; ++c)
                state_.Solution[r][c] = reading.Puzzle.Solution[r][c];
        DeriveClues(state_);
        for (int r = 0; r < n_ - 1; ++r)
            for (int c = 0; c < n_ - 1; ++c)
                if (reading.Puzzle.Operators[r][c].Op.empty())
                    state_.Operators[r][c].Op.clear();
    }

    // 5 x 5 and 6 x 6: candidate squares, each with every circle it admits, until the
    // search finds on one of them a set of circles that the level asks for and that the
    // memory does not hold.
    void Search() {
        TPuzzleMemory::TSeed& seed = memory_.seeds_[static_cast<std::size_t>(n_)];
        for (std::int32_t tried = 0;; ++tried) {
            if (seed.Uses < 0 || seed.Uses >= SquaresPerSeed || tried == SquaresInARow) {
                GenerateLatinSquare(state_);
                seed.Square = state_.Solution;
                seed.Uses = 0;
                tried = 0;
            }
            ++seed.Uses;
            Isotope(seed.Square);
            DeriveClues(state_);
            const TCircles circles = CompileCircles(state_);
            const TCircleSet set = SearchSquare(circles);
            if (set == 0)
                continue;
            for (int i = 0; i < circles.Count; ++i)
                if (!(set >> i & 1u))
                    state_.Operators[circles.List[i].Row][circles.List[i].Col].Op.clear();
            return;
        }
    }

    // The square is the seed with its rows, its columns and its numbers each put in a
    // random order.  Such a square of a uniformly random seed is itself uniformly random
    // (every arrangement of rows, columns and numbers maps the Latin squares one to one
    // onto themselves), at the cost of three shuffles instead of a new square's tens of
    // thousands of attempts.  Empties every Op, as a new square does.
    void Isotope(const TNumbers& seed) {
        std::array<int, 6> rows{}, cols{}, numbers{};
        for (auto* order : {&rows, &cols, &numbers}) {
            for (int i = 0; i < n_; ++i) {
                const int j = Random(i + 1);
                (*order)[i] = (*order)[j];
                (*order)[j] = i;
            }
        }
        for (int r = 0; r < n_; ++r)
            for (int c = 0; c < n_; ++c)
                state_.Solution[r][c] = numbers[seed[rows[r]][cols[c]] - 1] + 1;
        for (auto& row : state_.Operators)
            for (auto& point : row)
                point.Op.clear();
    }

    // The circles, of all of the square's, that the level asks for and the memory does
    // not hold, from up to OrdersPerSquare random orders of trying them; 0 for none.
    TCircleSet SearchSquare(const TCircles& circles) {
        TFacts facts(circles, state_.Solution);
        const TCircleSet all = AllCircles(circles);
        if (!facts.Holds(all, level_ == 3 ? TTest::One : TTest::Two))
            return 0;
        if (level_ > 3)
            facts.AddTrades();
        for (int tries = level_ == 3 ? 1 : OrdersPerSquare; tries > 0; --tries) {
            std::array<int, 25> order{};
            for (int i = 0; i < circles.Count; ++i) { // Fisher-Yates, inside out
                const int j = Random(i + 1);
                order[i] = order[j];
                order[j] = i;
            }
            const TCircleSet set = level_ == 3
                                       ? Reduce(facts, order, circles.Count, all, TTest::One)
                                   : level_ == 4 ? Level4(facts, order, circles.Count, all)
                                                 : Level5(facts, order, circles, all);
            if (set != 0 && Fresh(circles, set))
                return set;
        }
        return 0;
    }

    static bool Leaves(TCircleSet set, int i) { return set >> i & 1u; }
    static TCircleSet Without(TCircleSet set, int i) { return set & ~(TCircleSet{1} << i); }

    // Each circle of set in turn left out where the test still holds without it: what
    // stays is minimal for the test, since a circle that had to stay still has to once
    // later ones are gone.
    static TCircleSet Reduce(TFacts& facts, const std::array<int, 25>& order, int count,
                             TCircleSet set, TTest test) {
        for (int i = 0; i < count; ++i)
            if (Leaves(set, order[i]) && facts.Holds(Without(set, order[i]), test))
                set = Without(set, order[i]);
        return set;
    }

    // Level 4: minimal for tier two; not finished by tier one; and a second filling without
    // any one circle.
    static TCircleSet Level4(TFacts& facts, const std::array<int, 25>& order, int count,
                             TCircleSet all) {
        const TCircleSet set = Reduce(facts, order, count, all, TTest::Two);
        if (facts.Holds(set, TTest::One))
            return 0;
        for (int i = 0; i < count; ++i)
            if (Leaves(set, i) && facts.Holds(Without(set, i), TTest::Unique))
                return 0;
        return set;
    }

    // Level 5: from a set minimal for tier two, each circle left out in turn where the
    // board keeps one filling and tier three still finishes it.  A circle kept although
    // one filling was left without it, for tier three's sake, must leave a second filling
    // at the end; every other one kept does, since fewer circles never lose a filling.
    // Tier two finishes none of what is left, having finished none of the sets without
    // one circle.  And no single guess may settle the puzzle (Guessable).
    TCircleSet Level5(TFacts& facts, const std::array<int, 25>& order, const TCircles& circles,
                      TCircleSet all) {
        const int count = circles.Count;
        const TCircleSet minimal = Reduce(facts, order, count, all, TTest::Two);
        TCircleSet set = minimal, keptForTier = 0;
        for (int i = 0; i < count; ++i) {
            const int c = order[i];
            if (!Leaves(set, c) || !facts.Holds(Without(set, c), TTest::Unique))
                continue;
            if (facts.Holds(Without(set, c), TTest::Three))
                set = Without(set, c);
            else
                keptForTier |= TCircleSet{1} << c;
        }
        if (set == minimal)
            return 0;
        for (int i = 0; i < count; ++i)
            if (Leaves(keptForTier, i) && facts.Holds(Without(set, i), TTest::Unique))
                return 0;
        return Guessable(circles, set) ? 0 : set;
    }

    // Whether one guess settles the board: a cell that tier one's rules leave with two
    // candidates, where one of them brings those rules to a contradiction and the other
    // finishes the board.
    static bool Guessable(const TCircles& circles, TCircleSet set) {
        TReasoning stalled;
        if (ReasonOver(circles, set, nullptr, TTier::One, &stalled) != TOutcome::Stalled)
            return true;
        const int n = circles.N;
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                const TNumberSet candidates = stalled.Candidates[r][c];
                if (stalled.Numbers[r][c] != 0 || CountOf(candidates) != 2)
                    continue;
                int finished = 0, broken = 0;
                for (TNumberSet m = candidates; m; m &= static_cast<TNumberSet>(m - 1)) {
                    TNumbers guess = stalled.Numbers;
                    guess[r][c] = OnlyNumber(static_cast<TNumberSet>(m & -m));
                    const TOutcome outcome = ReasonOver(circles, set, &guess, TTier::One, nullptr);
                    finished += outcome == TOutcome::Finished;
                    broken += outcome == TOutcome::Contradiction;
                }
                if (finished == 1 && broken == 1)
                    return true;
            }
        }
        return false;
    }

    // Whether the puzzle of these circles is none of the memory's; if so, it is now.
    bool Fresh(const TCircles& circles, TCircleSet set) {
        std::uint64_t print = 14695981039346656037u; // FNV-1a over the size, level and circles
        const auto mix = [&print](std::uint64_t value) {
            print = (print ^ value) * 1099511628211u;
        };
        mix(static_cast<std::uint64_t>(n_));
        mix(static_cast<std::uint64_t>(level_));
        for (int i = 0; i < circles.Count; ++i) {
            if (!Leaves(set, i))
                continue;
            const TCircle& circle = circles.List[i];
            const TOperator& point = state_.Operators[circle.Row][circle.Col];
            mix(static_cast<std::uint64_t>(PointIndex(circle.Row, circle.Col)));
            for (const char ch : point.Op)
                mix(static_cast<unsigned char>(ch));
            if (circle.Arithmetic) // "e" and "o" keep whatever Value was left there
                mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(point.Value)));
        }
        TPuzzleMemory::TDealt& dealt =
            memory_.dealt_[static_cast<std::size_t>(n_)][static_cast<std::size_t>(level_)];
        if (std::find(dealt.Prints.begin(), dealt.Prints.end(), print) != dealt.Prints.end())
            return false;
        if (dealt.Prints.size() < TPuzzleMemory::Kept) {
            dealt.Prints.push_back(print);
        } else {
            dealt.Prints[dealt.Oldest] = print;
            dealt.Oldest = (dealt.Oldest + 1) % TPuzzleMemory::Kept;
        }
        return true;
    }

    TGameState& state_;
    TPuzzleMemory& memory_;
    const std::int32_t n_;
    const std::int32_t level_;
};

void SetPuzzle(TGameState& state, TPuzzleMemory& memory) {
    TSetter(state, memory).Make();
}

} // namespace detail
} // namespace diagora
