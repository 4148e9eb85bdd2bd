// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Hints: the wrong number first, then the next step of reasoning, then a free choice.
#include "model/hint.h"

#include "model/circles.h"
#include "model/rules.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace diagora {
namespace {

struct TPlace {
    std::int32_t Row, Col;
};

// How many sets of kept numbers the search for the largest completable one may try
// after its first, greedy set; each try is one call of the solver.  Enough for the
// boards players make (a few wrong numbers), and with HintSearchNodes a bound on the
// time of a board filled at random.
constexpr int KeptSetsBudget = 3000;

enum class TAnswer : std::uint8_t { No, Yes, Unknown };

// The solver over the board's circles, compiled once, with the search steps the hint
// has left for all its calls together.  Yes and No are sure; Unknown is a search cut
// short at the bound.  Each call may still take one step when none are left, so a
// contradiction that the numbers show at once is still found.
class TBoundedSolver {
public:
    TBoundedSolver(const TGameState& state, std::int64_t nodes)
        : circles_(detail::CompileCircles(state)), nodes_(nodes) {}

    // Whether given can be completed; on Yes, the completion when one is asked for.
    TAnswer Completable(const TNumbers& given, TNumbers* completion = nullptr) {
        switch (detail::CountFillings(circles_, detail::AllCircles(circles_), given, 1, completion,
                                      &nodes_)) {
        case 0:
            return TAnswer::No;
        case 1:
            return TAnswer::Yes;
        default:
            return TAnswer::Unknown;
        }
    }
    bool Spent() const { return nodes_ <= 0; }
    const detail::TCircles& Circles() const { return circles_; }

private:
    detail::TCircles circles_;
    std::int64_t nodes_;
};

// A completion keeping as many of the player's numbers as the search finds, by
// depth-first search over the filled cells in reading order, keeping a number before
// dropping it.  A set that cannot be completed has no completable superset, so a kept
// number is tried only while the set with it can surely be completed.  Two numbers
// that break a rule between them (twice in a line, or a diagonal that no circle's
// number allows) are never kept together, and a number that breaks one alone (above
// the size, or against a circle's parity) never, without asking the solver; and a
// branch is cut as soon as it cannot beat the best set found, counting one number of
// each such pair among the rest as lost.  The first set found is the greedy one,
// whatever the bounds, so when they run out the best so far is one that no further
// number could join without the solver saying No or not knowing.  A set only ever
// grows by a number that the solver completed, so the latest completion it gave is
// one of the set at every leaf it reaches.
class TLargestKept {
public:
    // filling: a completion of no numbers at all.
    TLargestKept(TBoundedSolver& solver, const TNumbers& numbers, const TNumbers& filling,
                 std::int32_t n)
        : solver_(solver), numbers_(numbers), latest_(filling) {
        for (std::int32_t r = 0; r < n; ++r)
            for (std::int32_t c = 0; c < n; ++c)
                if (numbers[r][c] != 0)
                    filled_.push_back({r, c});
        FindConflicts(solver.Circles(), n);
        Search(0, 0, 0);
    }
    const TNumbers& Completion() const { return best_; }

private:
    using TSet = std::uint64_t; // bit i for filled_[i]

    void FindConflicts(const detail::TCircles& circles, std::int32_t n) {
        std::array<TNumberSet, 36> allowed{}; // the numbers each cell's circles allow
        allowed.fill(AllNumbers(n));
        for (int k = 0; k < circles.Count; ++k)
            for (const std::uint8_t cell : circles.List[k].Cells)
                allowed[cell] &= circles.List[k].Corner;
        const auto at = [&](std::size_t i) { return CellIndex(filled_[i].Row, filled_[i].Col); };
        const auto number = [&](std::size_t i) { return numbers_[filled_[i].Row][filled_[i].Col]; };
        conflicts_.assign(filled_.size(), 0);
        for (std::size_t i = 0; i < filled_.size(); ++i) {
            if (number(i) < 1 || number(i) > n || !(allowed[at(i)] & NumberBit(number(i))))
                alone_ |= TSet{1} << i;
            for (std::size_t j = 0; j < i; ++j) {
                const bool line =
                    filled_[i].Row == filled_[j].Row || filled_[i].Col == filled_[j].Col;
                if ((line && number(i) == number(j)) || !Diagonal(circles, i, j, at))
                    conflicts_[i] |= TSet{1} << j, conflicts_[j] |= TSet{1} << i;
            }
        }
    }

    // Whether the numbers of filled cells i and j, both of 1..6, satisfy every circle's
    // diagonal that joins them.
    template <class At>
    bool Diagonal(const detail::TCircles& circles, std::size_t i, std::size_t j, At at) const {
        const int vi = numbers_[filled_[i].Row][filled_[i].Col];
        const int vj = numbers_[filled_[j].Row][filled_[j].Col];
        if (vi < 1 || vi > 6 || vj < 1 || vj > 6)
            return true; // each is lost alone already
        for (int k = 0; k < circles.Count; ++k) {
            const detail::TCircle& circle = circles.List[k];
            if (!circle.Arithmetic)
                continue;
            for (int corner = 0; corner < detail::Corners; ++corner)
                if (circle.Cells[corner] == at(i) &&
                    circle.Cells[detail::Opposite(corner)] == at(j) &&
                    !(circle.Partner[corner][vi - 1] & NumberBit(vj)))
                    return false;
        }
        return true;
    }

    // The most numbers a set of the open ones can add: one of each pair that breaks a
    // rule is lost, for pairs that share no number.
    int MostAdded(TSet open) const {
        int most = 0;
        while (open) {
            const int i = std::countr_zero(open);
            open &= open - 1;
            ++most;
            if (const TSet partners = conflicts_[i] & open)
                open &= ~(partners & -partners);
        }
        return most;
    }

    // blocked: the numbers that break a rule with one that is kept.
    void Search(std::size_t next, int keptCount, TSet blocked) {
        const TSet rest = ((TSet{1} << filled_.size()) - 1) & ~((TSet{1} << next) - 1);
        if (keptCount + MostAdded(rest & ~blocked & ~alone_) <= bestCount_)
            return;
        if (bestCount_ >= 0 && (sets_ <= 0 || solver_.Spent()))
            return;
        if (next == filled_.size()) {
            bestCount_ = keptCount;
            best_ = latest_;
            return;
        }
        const TPlace cell = filled_[next];
        if (!((blocked | alone_) >> next & 1u)) {
            kept_[cell.Row][cell.Col] = numbers_[cell.Row][cell.Col];
            if (bestCount_ >= 0)
                --sets_;
            TNumbers completion{};
            if (solver_.Completable(kept_, &completion) == TAnswer::Yes) {
                latest_ = completion;
                Search(next + 1, keptCount + 1, blocked | conflicts_[next]);
            }
            kept_[cell.Row][cell.Col] = 0;
        }
        Search(next + 1, keptCount, blocked);
    }

    TBoundedSolver& solver_;
    const TNumbers& numbers_;
    std::vector<TPlace> filled_;
    std::vector<TSet> conflicts_; // per filled cell, the others it breaks a rule with
    TSet alone_ = 0;              // the numbers that break a rule alone
    TNumbers kept_{};
    TNumbers latest_; // a completion of kept_ at every leaf
    TNumbers best_{};
    int bestCount_ = -1;
    int sets_ = KeptSetsBudget;
};

// For numbers that surely cannot be completed, on a board that filling solves: the
// first cell whose clearing alone surely makes them completable, else the first that
// differs from the completion of TLargestKept.
THint WrongNumber(TBoundedSolver& solver, const TNumbers& numbers, const TNumbers& filling,
                  std::int32_t n) {
    THint hint;
    hint.Kind = THintKind::WrongNumber;
    for (std::int32_t r = 0; r < n && hint.Row == -1; ++r) {
        for (std::int32_t c = 0; c < n && hint.Row == -1; ++c) {
            if (numbers[r][c] == 0)
                continue;
            TNumbers cleared = numbers;
            cleared[r][c] = 0;
            if (solver.Completable(cleared) == TAnswer::Yes)
                hint.Row = r, hint.Col = c;
        }
    }
    if (hint.Row == -1) {
        const TNumbers completion = TLargestKept(solver, numbers, filling, n).Completion();
        for (std::int32_t r = 0; r < n && hint.Row == -1; ++r)
            for (std::int32_t c = 0; c < n && hint.Row == -1; ++c)
                if (numbers[r][c] != 0 && numbers[r][c] != completion[r][c])
                    hint.Row = r, hint.Col = c;
    }
    if (hint.Row == -1) // cannot be, as the numbers cannot be completed; but never guess
        return {};
    hint.Number = numbers[hint.Row][hint.Col];
    return hint;
}

// The steps that placement last relies on, back to the board, and last itself, in
// the engine's order, without the Exclusions (which the board shows).  used[i]: the
// numbers of step i that the others rely on (used has last + 1 entries).
std::vector<std::int32_t> ChainOf(const TReasoning& reasoning, std::int32_t last,
                                  std::vector<TNumberSet>& used) {
    std::vector<bool> in(static_cast<std::size_t>(last) + 1);
    used.assign(in.size(), 0);
    std::vector<std::int32_t> open{last};
    in[last] = true;
    while (!open.empty()) {
        const std::int32_t i = open.back();
        open.pop_back();
        for (std::size_t k = 0; k < reasoning.Relies[i].size(); ++k) {
            const std::int32_t j = reasoning.Relies[i][k];
            used[j] |= reasoning.ReliedNumbers[i][k];
            if (!in[j])
                in[j] = true, open.push_back(j);
        }
    }
    std::vector<std::int32_t> chain;
    for (std::int32_t i = 0; i <= last; ++i)
        if (in[i] && reasoning.Steps[i].Rule != TRule::Exclusion)
            chain.push_back(i);
    return chain;
}

// For each step of chain (indices into the reasoning's steps), the earlier steps of the
// chain it relies on, by their place in chain: an Exclusion, left out of the chain,
// stands for the steps it relies on in turn.
std::vector<std::vector<std::int32_t>> PremisesOf(const TReasoning& reasoning,
                                                  const std::vector<std::int32_t>& chain) {
    std::vector<std::int32_t> place(reasoning.Steps.size(), -1);
    for (std::size_t k = 0; k < chain.size(); ++k)
        place[chain[k]] = static_cast<std::int32_t>(k);
    std::vector<std::vector<std::int32_t>> premises(chain.size());
    for (std::size_t k = 0; k < chain.size(); ++k) {
        std::vector<bool> seen(reasoning.Steps.size());
        std::vector<std::int32_t> open = reasoning.Relies[chain[k]];
        while (!open.empty()) {
            const std::int32_t j = open.back();
            open.pop_back();
            if (seen[j])
                continue;
            seen[j] = true;
            if (place[j] >= 0)
                premises[k].push_back(place[j]);
            else
                open.insert(open.end(), reasoning.Relies[j].begin(), reasoning.Relies[j].end());
        }
        std::sort(premises[k].begin(), premises[k].end());
    }
    return premises;
}

int CountOf(TNumberSet numbers) {
    int count = 0;
    for (; numbers; numbers &= static_cast<TNumberSet>(numbers - 1))
        ++count;
    return count;
}

// Whether two steps that take candidates have the same reason: the same rule, applied
// to the same circles, line, cells and numbers.
bool SameReason(const TStep& a, const TStep& b) {
    return a.Rule == b.Rule && a.SourceRow == b.SourceRow && a.SourceCol == b.SourceCol &&
           a.PartnerRow == b.PartnerRow && a.PartnerCol == b.PartnerCol && a.Line == b.Line &&
           a.Index == b.Index && a.Cells == b.Cells && a.Numbers == b.Numbers;
}

// The explanation of a chain, claim by claim, from the board's numbers: what each
// step leaves its cells, counted from the numbers the board and the chain's own
// placements leave, and the cells and circles the claims name.
struct TExplanation {
    std::vector<TClaim> Claims;
    std::vector<TSpot> Cells, Circles;
};

TExplanation Explain(const TGameState& state, const TNumbers& numbers,
                     const std::vector<TStep>& chain) {
    const std::int32_t n = state.Size;
    TCandidates left{};
    const auto place = [&](std::int32_t r, std::int32_t c, std::int32_t v) {
        const TNumberSet bit = NumberBit(v);
        for (std::int32_t i = 0; i < n; ++i) {
            left[r][i] &= static_cast<TNumberSet>(~bit);
            left[i][c] &= static_cast<TNumberSet>(~bit);
        }
        left[r][c] = bit;
    };
    for (auto& row : left)
        row.fill(AllNumbers(n));
    for (std::int32_t r = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c)
            if (numbers[r][c] != 0)
                place(r, c, numbers[r][c]);

    TExplanation out;
    const auto spot = [](std::vector<TSpot>& spots, std::int32_t r, std::int32_t c) {
        if (std::find(spots.begin(), spots.end(), TSpot{r, c}) == spots.end())
            spots.push_back({r, c});
    };
    // The claim being gathered: steps of one application that leave the same numbers
    // share it, their cells named together.  A cell left few numbers is told what it
    // keeps, one left many what it loses.
    TClaim open;
    TNumberSet kept = 0, taken = 0;
    const auto flush = [&] {
        if (open.Cells) {
            const bool few = CountOf(kept) <= FewNumbers;
            open.Kind = few ? TClaimKind::Keeps : TClaimKind::RulesOut;
            open.Numbers = few ? kept : taken;
            out.Claims.push_back(std::move(open));
        }
        open = TClaim{};
    };
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const TStep& step = chain[i];
        spot(out.Cells, step.Row, step.Col);
        for (std::int32_t cell = 0; cell < 36; ++cell)
            if (step.Cells >> cell & 1u)
                spot(out.Cells, cell / CellStride, cell % CellStride);
        const TRuleEntry& rule = RuleEntry(step.Rule);
        if (rule.Circles >= 1)
            spot(out.Circles, step.SourceRow, step.SourceCol);
        if (rule.Circles >= 2)
            spot(out.Circles, step.PartnerRow, step.PartnerCol);
        if (step.Number != 0) {
            flush();
            TClaim& placed = out.Claims.emplace_back();
            placed.Kind = TClaimKind::Places;
            placed.Reason = step;
            placed.Cells = CellBit(step.Row, step.Col);
            placed.Numbers = NumberBit(step.Number);
            placed.Steps = {static_cast<std::int32_t>(i)};
            place(step.Row, step.Col, step.Number);
            continue;
        }
        const TNumberSet lost = left[step.Row][step.Col] & step.Removed;
        left[step.Row][step.Col] &= static_cast<TNumberSet>(~step.Removed);
        const bool few = CountOf(left[step.Row][step.Col]) <= FewNumbers;
        if (!open.Cells || !SameReason(step, open.Reason) || few != (CountOf(kept) <= FewNumbers) ||
            (few ? left[step.Row][step.Col] != kept : lost != taken)) {
            flush();
            open.Reason = step;
            kept = left[step.Row][step.Col];
            taken = lost;
        }
        open.Cells |= CellBit(step.Row, step.Col);
        open.Steps.push_back(static_cast<std::int32_t>(i));
    }
    flush();
    return out;
}

// Of the cells the engine fills from the numbers, the one with the shortest
// explanation (the first of them on a tie), and that explanation.
bool NextStep(const TGameState& state, const TNumbers& numbers, THint& hint) {
    const TReasoning reasoning = Reason(state, numbers, TTier::Three);
    // Every placement is compared: the log is walked once per placement, far less
    // than the reasoning itself costs.
    std::vector<std::int32_t> best;
    std::vector<TNumberSet> used, bestUsed;
    for (std::size_t i = 0; i < reasoning.Steps.size(); ++i) {
        const TStep& step = reasoning.Steps[i];
        if (step.Number == 0 || numbers[step.Row][step.Col] != 0)
            continue;
        std::vector<std::int32_t> chain = ChainOf(reasoning, static_cast<std::int32_t>(i), used);
        if (best.empty() || chain.size() < best.size()) {
            best = std::move(chain);
            std::swap(bestUsed, used);
        }
        if (best.size() == 1)
            break; // nothing is shorter
    }
    if (best.empty())
        return false;
    const TStep& step = reasoning.Steps[best.back()];
    hint.Kind = THintKind::NextStep;
    hint.Row = step.Row;
    hint.Col = step.Col;
    hint.Number = step.Number;
    hint.Step = step;
    hint.Why = step.Rule == TRule::HiddenSingle ? TRule::HiddenSingle : step.Why;
    for (const std::int32_t i : best) {
        // A step that took more than the chain needs is told only what it needs.
        TStep& told = hint.Chain.emplace_back(reasoning.Steps[i]);
        if (told.Number == 0)
            told.Removed &= bestUsed[i];
    }
    hint.Premises = PremisesOf(reasoning, best);
    TExplanation explanation = Explain(state, numbers, hint.Chain);
    hint.Claims = std::move(explanation.Claims);
    hint.Cells = std::move(explanation.Cells);
    hint.Circles = std::move(explanation.Circles);
    return true;
}

// Where the rules place nothing, for numbers that completion completes: the first
// empty cell where the solver surely completes another number, else the first empty
// cell where it surely completes no other one (in both cases completion's number), else
// nothing (Row -1: a full board, or no cell was sure within the bound).
THint Choice(TBoundedSolver& solver, const TNumbers& numbers, const TNumbers& completion,
             std::int32_t n) {
    THint only;
    for (std::int32_t r = 0; r < n; ++r) {
        for (std::int32_t c = 0; c < n; ++c) {
            if (numbers[r][c] != 0)
                continue;
            TNumbers other = numbers;
            bool sure = true; // every other number there surely leads nowhere
            for (std::int32_t v = 1; v <= n; ++v) {
                if (v == completion[r][c])
                    continue;
                other[r][c] = v;
                const TAnswer answer = solver.Completable(other);
                if (answer == TAnswer::Yes) {
                    THint hint;
                    hint.Kind = THintKind::FreeChoice;
                    hint.Row = r, hint.Col = c, hint.Number = completion[r][c];
                    return hint;
                }
                sure = sure && answer == TAnswer::No;
            }
            if (sure && only.Row == -1) {
                only.Kind = THintKind::OnlyChoice;
                only.Row = r, only.Col = c, only.Number = completion[r][c];
            }
        }
    }
    return only;
}

// A hint about no cell (Row and Col -1).
THint HintWithoutCell(THintKind kind) {
    THint hint;
    hint.Kind = kind;
    return hint;
}

} // namespace

THint FindHint(const TGameState& state, const TNumbers& numbers) {
    return FindHint(state, numbers, HintSearchNodes);
}

THint FindHint(const TGameState& state, const TNumbers& numbers, std::int64_t searchNodes) {
    const std::int32_t n = state.Size;
    if (n < 4 || n > 6)
        return {};
    TBoundedSolver solver(state, searchNodes);
    TNumbers completion{};
    TAnswer answer = solver.Completable(numbers, &completion);
    if (answer == TAnswer::Unknown &&
        ReasonOutcome(state, numbers, TTier::Two) == TOutcome::Contradiction)
        answer = TAnswer::No;
    if (answer == TAnswer::No) {
        TNumbers filling{};
        switch (solver.Completable(TNumbers{}, &filling)) {
        case TAnswer::No:
            return HintWithoutCell(THintKind::NoSolution);
        case TAnswer::Unknown:
            return HintWithoutCell(THintKind::NoSureHint);
        case TAnswer::Yes:
            break;
        }
        const THint hint = WrongNumber(solver, numbers, filling, n);
        return hint.Row == -1 ? HintWithoutCell(THintKind::NoSureHint) : hint;
    }
    // The engine's steps are sure whether or not the numbers can be completed.
    THint hint;
    if (NextStep(state, numbers, hint))
        return hint;
    if (answer == TAnswer::Unknown)
        return HintWithoutCell(THintKind::NoSureHint);
    hint = Choice(solver, numbers, completion, n);
    if (hint.Row != -1)
        return hint;
    for (std::int32_t r = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c)
            if (numbers[r][c] == 0)
                return HintWithoutCell(THintKind::NoSureHint);
    return HintWithoutCell(THintKind::Complete);
}

} // namespace diagora
