// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reasoning engine: candidates, the rules of both tiers, and the step log.
#include "model/reasoning.h"

#include "model/circles.h"

#include <bit>

namespace diagora {
namespace detail {
namespace {

// The cells of one row or column, in order.
struct TLineCells {
    TLine Line = TLine::Row;
    int Index = 0;
    int Size = 0;
    std::array<std::uint8_t, 6> Cells{};
};

TLineCells LineOf(TLine line, int index, int n) {
    TLineCells cells{line, index, n, {}};
    for (int i = 0; i < n; ++i)
        cells.Cells[i] = static_cast<std::uint8_t>(line == TLine::Row ? CellIndex(index, i)
                                                                      : CellIndex(i, index));
    return cells;
}

// The state of one run: candidates of the Size x Size cells, which of them are
// placed, and whether a contradiction has shown.  Each rule function applies its
// rule and returns true when it changed something or found a contradiction; the
// run goes back to the first rule after each such change, so the cheap rules are
// used up before the dearer ones.  Every rule takes only candidates that no filling
// satisfying the circles and the given numbers can have, so the order of the rules
// changes the steps but never where they end: the candidates of every filling stay,
// and the rules stop at the same fixed point in any order, since each rule still
// applies (or has been made void) after other rules have taken more candidates.
class TEngine {
public:
    TEngine(const TCircles& circles, TCircleSet active, TTier tier, std::vector<TStep>* log)
        : n_(circles.N), tier_(tier), log_(log) {
        for (int i = 0; i < circles.Count; ++i)
            if (active >> i & 1u)
                circles_[count_++] = &circles.List[i];
        for (int r = 0; r < n_; ++r)
            for (int c = 0; c < n_; ++c)
                board_ |= std::uint64_t{1} << CellIndex(r, c);
        for (int i = 0; i < n_; ++i) {
            lines_[i] = LineOf(TLine::Row, i, n_);
            lines_[n_ + i] = LineOf(TLine::Column, i, n_);
        }
        cand_.fill(0);
        for (std::uint64_t cells = board_; cells; cells &= cells - 1)
            cand_[std::countr_zero(cells)] = AllNumbers(n_);
    }

    TOutcome Run(const TNumbers* given) {
        if (given)
            PlaceGiven(*given);
        while (!broken_ && (NakedSingles() || HiddenSingles() || CircleDiagonals() ||
                            (tier_ == TTier::Two && (NakedSubsets(2) || HiddenPairs() ||
                                                     CircleFourCells() || NakedSubsets(3))))) {
        }
        if (broken_)
            return TOutcome::Contradiction;
        return placed_ == board_ ? TOutcome::Finished : TOutcome::Stalled;
    }

    void Write(TReasoning& result) const {
        for (int r = 0; r < n_; ++r) {
            for (int c = 0; c < n_; ++c) {
                const int cell = CellIndex(r, c);
                result.Candidates[r][c] = cand_[cell];
                result.Numbers[r][c] = placed_ >> cell & 1u ? OnlyNumber(cand_[cell]) : 0;
            }
        }
    }

private:
    bool Placed(int cell) const { return placed_ >> cell & 1u; }

    // Takes the numbers of removed that the cell still has and logs the step why,
    // completed by the cell and what was taken.  True when anything was taken.
    bool Take(int cell, TMask removed, const TStep& why) {
        removed &= cand_[cell];
        if (!removed)
            return false;
        cand_[cell] &= static_cast<TMask>(~removed);
        broken_ = broken_ || cand_[cell] == 0;
        if (log_) {
            TStep& step = log_->emplace_back(why);
            step.Row = static_cast<std::int8_t>(cell / Stride);
            step.Col = static_cast<std::int8_t>(cell % Stride);
            step.Removed = removed;
        }
        return true;
    }

    // Writes v into the cell and takes v from the other cells of its row and column
    // (Exclusion).  The placement itself is logged unless placement is null (a given).
    void Place(int cell, int v, const TStep* placement) {
        const TMask bit = Bit(v);
        if (log_ && placement) {
            TStep& step = log_->emplace_back(*placement);
            step.Row = static_cast<std::int8_t>(cell / Stride);
            step.Col = static_cast<std::int8_t>(cell % Stride);
            step.Number = static_cast<std::int8_t>(v);
            step.Removed = cand_[cell] & static_cast<TMask>(~bit);
        }
        cand_[cell] = bit;
        placed_ |= std::uint64_t{1} << cell;
        const int r = cell / Stride, c = cell % Stride;
        TStep why;
        why.Rule = TRule::Exclusion;
        why.SourceRow = static_cast<std::int8_t>(r);
        why.SourceCol = static_cast<std::int8_t>(c);
        for (int i = 0; i < n_; ++i) {
            if (i != c) {
                why.Line = TLine::Row;
                why.Index = static_cast<std::int8_t>(r);
                Take(CellIndex(r, i), bit, why);
            }
            if (i != r) {
                why.Line = TLine::Column;
                why.Index = static_cast<std::int8_t>(c);
                Take(CellIndex(i, c), bit, why);
            }
        }
    }

    void PlaceGiven(const TNumbers& given) {
        for (int r = 0; r < n_ && !broken_; ++r) {
            for (int c = 0; c < n_ && !broken_; ++c) {
                const std::int32_t v = given[r][c];
                if (v == 0)
                    continue;
                const int cell = CellIndex(r, c);
                // Out of range, or taken by an earlier given number of its row or column.
                if (v < 0 || v > n_ || !(cand_[cell] & Bit(v))) {
                    broken_ = true;
                    return;
                }
                Place(cell, v, nullptr);
            }
        }
    }

    bool NakedSingles() {
        TStep why;
        why.Rule = TRule::NakedSingle;
        bool changed = false;
        for (std::uint64_t cells = board_ & ~placed_; cells && !broken_; cells &= cells - 1) {
            const int cell = std::countr_zero(cells);
            if (!Placed(cell) && Single(cand_[cell])) {
                Place(cell, OnlyNumber(cand_[cell]), &why);
                changed = true;
            }
        }
        return changed || broken_;
    }

    bool HiddenSingles() {
        bool changed = false;
        for (int l = 0; l < 2 * n_; ++l) {
            const TLineCells& line = lines_[l];
            TStep why;
            why.Rule = TRule::HiddenSingle;
            why.Line = line.Line;
            why.Index = static_cast<std::int8_t>(line.Index);
            for (;;) {
                TMask once = 0, twice = 0, placed = 0;
                for (int i = 0; i < line.Size; ++i) {
                    const int cell = line.Cells[i];
                    if (Placed(cell)) {
                        placed |= cand_[cell];
                    } else {
                        twice |= once & cand_[cell];
                        once |= cand_[cell];
                    }
                }
                if (AllNumbers(n_) & ~(once | placed)) {
                    broken_ = true; // a number with no place left in the line
                    return true;
                }
                const TMask singles = once & ~twice & ~placed;
                if (!singles)
                    break;
                const TMask bit = singles & -singles;
                for (int i = 0; i < line.Size; ++i) {
                    const int cell = line.Cells[i];
                    if (!Placed(cell) && (cand_[cell] & bit)) {
                        Place(cell, OnlyNumber(bit), &why);
                        break;
                    }
                }
                changed = true;
                if (broken_)
                    return true;
            }
        }
        return changed;
    }

    static TStep CircleStep(TRule rule, const TCircle& circle) {
        TStep why;
        why.Rule = rule;
        why.SourceRow = circle.Row;
        why.SourceCol = circle.Col;
        return why;
    }

    bool CircleDiagonals() {
        bool changed = false;
        for (int i = 0; i < count_ && !broken_; ++i) {
            const TCircle& circle = *circles_[i];
            const TStep why = CircleStep(TRule::CircleDiagonal, circle);
            if (!circle.Arithmetic) {
                for (int k = 0; k < Corners; ++k)
                    changed |= Take(circle.Cells[k], static_cast<TMask>(~circle.Corner), why);
                continue;
            }
            for (int k = 0; k < Corners; ++k) {
                const int other = Opposite(k);
                TMask support = 0;
                for (TMask m = cand_[circle.Cells[other]]; m; m &= static_cast<TMask>(m - 1))
                    support |= circle.Partner[other][std::countr_zero(static_cast<unsigned>(m))];
                changed |= Take(circle.Cells[k], static_cast<TMask>(~support), why);
            }
        }
        return changed || broken_;
    }

    // Every choice of numbers for the four corners, tl, tr, bl, br, that keeps both
    // rows and both columns free of repeats and satisfies the circle; a candidate of
    // a corner stays only if one of them uses it.  The two diagonals may repeat.
    bool CircleFourCells() {
        bool changed = false;
        for (int i = 0; i < count_ && !broken_; ++i) {
            const TCircle& circle = *circles_[i];
            const auto& cell = circle.Cells;
            std::array<TMask, Corners> used{};
            const TMask tls = cand_[cell[0]] & circle.Corner;
            for (TMask a = tls; a; a &= static_cast<TMask>(a - 1)) {
                const TMask tl = a & -a;
                const int tlIndex = std::countr_zero(static_cast<unsigned>(tl));
                const TMask brs = cand_[cell[3]] & circle.Corner & circle.Partner[0][tlIndex];
                for (TMask d = brs; d; d &= static_cast<TMask>(d - 1)) {
                    const TMask br = d & -d;
                    const TMask trs =
                        cand_[cell[1]] & circle.Corner & static_cast<TMask>(~(tl | br));
                    for (TMask b = trs; b; b &= static_cast<TMask>(b - 1)) {
                        const TMask tr = b & -b;
                        const int trIndex = std::countr_zero(static_cast<unsigned>(tr));
                        const TMask bls = cand_[cell[2]] & circle.Corner &
                                          circle.Partner[1][trIndex] &
                                          static_cast<TMask>(~(tl | br));
                        if (!bls)
                            continue;
                        used[0] |= tl;
                        used[1] |= tr;
                        used[2] |= bls;
                        used[3] |= br;
                    }
                }
            }
            const TStep why = CircleStep(TRule::CircleFourCells, circle);
            for (int k = 0; k < Corners; ++k)
                changed |= Take(cell[k], static_cast<TMask>(~used[k]), why);
        }
        return changed || broken_;
    }

    // size cells of a line, none placed, whose candidates together are size numbers:
    // no other cell of the line can hold those numbers.  The first such group that
    // takes anything is applied.
    bool NakedSubsets(int size) {
        const TRule rule = size == 2 ? TRule::NakedPair : TRule::NakedTriple;
        for (int l = 0; l < 2 * n_; ++l) {
            const TLineCells& line = lines_[l];
            unsigned open = 0; // positions in the line
            for (int i = 0; i < line.Size; ++i)
                if (!Placed(line.Cells[i]))
                    open |= 1u << i;
            if (CountOf(open) <= size)
                continue;
            for (unsigned group = open; group; group = (group - 1) & open) {
                if (CountOf(group) != size)
                    continue;
                TMask numbers = 0;
                for (unsigned g = group; g; g &= g - 1)
                    numbers |= cand_[line.Cells[std::countr_zero(g)]];
                if (CountOf(numbers) != size)
                    continue;
                TStep why = LineStep(rule, line, group);
                why.Numbers = numbers;
                bool changed = false;
                for (unsigned rest = open & ~group; rest; rest &= rest - 1)
                    changed |= Take(line.Cells[std::countr_zero(rest)], numbers, why);
                if (changed)
                    return true;
            }
        }
        return false;
    }

    // Two numbers, neither placed in a line, whose places in it are the same two
    // cells: those cells can hold nothing else.  The first such pair that takes
    // anything is applied.
    bool HiddenPairs() {
        constexpr int size = 2;
        for (int l = 0; l < 2 * n_; ++l) {
            const TLineCells& line = lines_[l];
            std::array<unsigned, 6> places{}; // by number, positions in the line
            TMask placed = 0;
            unsigned open = 0;
            for (int i = 0; i < line.Size; ++i) {
                const int cell = line.Cells[i];
                if (Placed(cell)) {
                    placed |= cand_[cell];
                    continue;
                }
                open |= 1u << i;
                for (TMask m = cand_[cell]; m; m &= static_cast<TMask>(m - 1))
                    places[std::countr_zero(static_cast<unsigned>(m))] |= 1u << i;
            }
            if (CountOf(open) <= size)
                continue;
            const unsigned free = AllNumbers(n_) & ~placed;
            for (unsigned group = free; group; group = (group - 1) & free) {
                if (CountOf(group) != size)
                    continue;
                unsigned cells = 0;
                for (unsigned g = group; g; g &= g - 1)
                    cells |= places[std::countr_zero(g)];
                if (CountOf(cells) != size)
                    continue;
                TStep why = LineStep(TRule::HiddenPair, line, cells);
                why.Numbers = static_cast<TMask>(group);
                bool changed = false;
                for (unsigned g = cells; g; g &= g - 1)
                    changed |=
                        Take(line.Cells[std::countr_zero(g)], static_cast<TMask>(~group), why);
                if (changed)
                    return true;
            }
        }
        return false;
    }

    // The reason of a pair or triple: its line, and its cells given by positions.
    static TStep LineStep(TRule rule, const TLineCells& line, unsigned positions) {
        TStep why;
        why.Rule = rule;
        why.Line = line.Line;
        why.Index = static_cast<std::int8_t>(line.Index);
        for (unsigned p = positions; p; p &= p - 1)
            why.Cells |= std::uint64_t{1} << line.Cells[std::countr_zero(p)];
        return why;
    }

    int n_;
    TTier tier_;
    std::vector<TStep>* log_;
    std::array<const TCircle*, 25> circles_{};
    int count_ = 0;
    std::uint64_t board_ = 0;  // the cells of the Size x Size block
    std::uint64_t placed_ = 0; // the cells that have their number
    bool broken_ = false;
    std::array<TMask, 36> cand_{};
    std::array<TLineCells, 12> lines_{};
};

} // namespace

TOutcome ReasonOver(const TCircles& circles, TCircleSet active, const TNumbers* given, TTier tier,
                    TReasoning* result) {
    if (circles.Impossible) {
        if (result)
            *result = TReasoning{TOutcome::Contradiction, {}, {}, {}};
        return TOutcome::Contradiction;
    }
    if (tier != TTier::Two)
        tier = TTier::One;
    TEngine engine(circles, active, tier, result ? &result->Steps : nullptr);
    const TOutcome outcome = engine.Run(given);
    if (result) {
        result->Outcome = outcome;
        engine.Write(*result);
    }
    return outcome;
}

} // namespace detail

TReasoning Reason(const TGameState& state, const TNumbers& given, TTier tier) {
    TReasoning result;
    const detail::TCircles circles = detail::CompileCircles(state);
    detail::ReasonOver(circles, detail::AllCircles(circles), &given, tier, &result);
    return result;
}

TOutcome ReasonOutcome(const TGameState& state, const TNumbers& given, TTier tier) {
    const detail::TCircles circles = detail::CompileCircles(state);
    return detail::ReasonOver(circles, detail::AllCircles(circles), &given, tier, nullptr);
}

} // namespace diagora
