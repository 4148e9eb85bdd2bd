// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reasoning engine: candidates, the rules of all three tiers, and the step log.
#include "model/reasoning.h"

#include "model/circles.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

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
    TEngine(const TCircles& circles, TCircleSet active, TTier tier, TReasoning* log)
        : n_(circles.N), tier_(tier), log_(log) {
        for (int i = 0; i < circles.Count; ++i)
            if (active >> i & 1u)
                circles_[count_++] = &circles.List[i];
        for (int r = 0; r < n_; ++r)
            for (int c = 0; c < n_; ++c)
                board_ |= CellBit(r, c);
        for (int i = 0; i < n_; ++i) {
            lines_[i] = LineOf(TLine::Row, i, n_);
            lines_[n_ + i] = LineOf(TLine::Column, i, n_);
        }
        cand_.fill(0);
        for (std::uint64_t cells = board_; cells; cells &= cells - 1)
            cand_[std::countr_zero(cells)] = AllNumbers(n_);
        if (log_) {
            for (auto& cell : by_)
                cell.fill(-1);
            placedBy_.fill(-1);
        }
    }

    TOutcome Run(const TNumbers* given) {
        if (given)
            PlaceGiven(*given);
        while (!broken_ && AnyRule()) {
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

    // The first rule of the table that the tier allows and that takes a step, applied
    // to the whole board; false when none does.
    bool AnyRule() {
        for (const TRuleEntry& rule : RuleTable)
            if (rule.Tier <= tier_ && Apply(rule.Rule))
                return true;
        return false;
    }
    bool Apply(TRule rule) {
        switch (rule) {
        case TRule::Exclusion: // taken with every placement
            return false;
        case TRule::NakedSingle:
            return NakedSingles();
        case TRule::HiddenSingle:
            return HiddenSingles();
        case TRule::CircleDiagonal:
            return CircleDiagonals();
        case TRule::NakedPair:
            return NakedSubsets(2);
        case TRule::HiddenPair:
            return HiddenPairs();
        case TRule::CircleFourCells:
            return CircleFourCells();
        case TRule::NakedTriple:
            return NakedSubsets(3);
        case TRule::XWing:
            return Fish(2);
        case TRule::Swordfish:
            return Fish(3);
        case TRule::CircleAndLines:
            return CircleAndLines();
        case TRule::CirclePair:
            return CirclePairs();
        }
        return false;
    }

    // What the next step relies on, gathered before it is taken (only while logging):
    // Rely(cell, numbers) adds the steps that took those of numbers that the cell no
    // longer has.
    void Relying() {
        relies_.clear();
        reliedNumbers_.clear();
    }
    void RelyOnStep(int by, TNumberSet numbers) {
        const auto at = std::find(relies_.begin(), relies_.end(), by);
        if (at != relies_.end()) {
            reliedNumbers_[static_cast<std::size_t>(at - relies_.begin())] |= numbers;
            return;
        }
        relies_.push_back(by);
        reliedNumbers_.push_back(numbers);
    }
    void Rely(int cell, TNumberSet numbers) {
        for (TNumberSet m = numbers & static_cast<TNumberSet>(~cand_[cell]); m;
             m &= static_cast<TNumberSet>(m - 1)) {
            const int by = by_[cell][std::countr_zero(static_cast<unsigned>(m))];
            if (by >= 0)
                RelyOnStep(by, static_cast<TNumberSet>(m & -m));
        }
    }

    // Logs a step, completed by the cell, with what it relies on; returns its index.
    int Log(const TStep& why, int cell, TNumberSet removed, int number) {
        TStep& step = log_->Steps.emplace_back(why);
        step.Row = static_cast<std::int8_t>(cell / CellStride);
        step.Col = static_cast<std::int8_t>(cell % CellStride);
        step.Removed = removed;
        step.Number = static_cast<std::int8_t>(number);
        // What made a naked single: the last rule but Exclusion that took from the cell.
        if (step.Rule == TRule::NakedSingle)
            step.Why = lastTaker_[cell];
        if (number == 0 && step.Rule != TRule::Exclusion)
            lastTaker_[cell] = step.Rule;
        log_->Relies.push_back(relies_);
        log_->ReliedNumbers.push_back(reliedNumbers_);
        const int index = static_cast<int>(log_->Steps.size()) - 1;
        for (TNumberSet m = removed; m; m &= static_cast<TNumberSet>(m - 1))
            by_[cell][std::countr_zero(static_cast<unsigned>(m))] =
                static_cast<std::int16_t>(index);
        return index;
    }

    // Takes the numbers of removed that the cell still has and logs the step why,
    // completed by the cell and what was taken.  True when anything was taken.
    bool Take(int cell, TNumberSet removed, const TStep& why) {
        removed &= cand_[cell];
        if (!removed)
            return false;
        if (log_)
            Log(why, cell, removed, 0);
        cand_[cell] &= static_cast<TNumberSet>(~removed);
        broken_ = broken_ || cand_[cell] == 0;
        return true;
    }

    // Writes v into the cell and takes v from the other cells of its row and column
    // (Exclusion).  The placement itself is logged, relying on what Relying and Rely
    // gathered, unless placement is null (a given).
    void Place(int cell, int v, const TStep* placement) {
        const TNumberSet bit = NumberBit(v);
        if (log_) {
            placedBy_[cell] = static_cast<std::int16_t>(
                placement ? Log(*placement, cell, cand_[cell] & static_cast<TNumberSet>(~bit), v)
                          : -1);
            Relying();
            if (placedBy_[cell] >= 0)
                RelyOnStep(placedBy_[cell], bit);
        }
        cand_[cell] = bit;
        placed_ |= std::uint64_t{1} << cell;
        const int r = cell / CellStride, c = cell % CellStride;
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
                if (v < 0 || v > n_ || !(cand_[cell] & NumberBit(v))) {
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
                if (log_) {
                    Relying();
                    Rely(cell, AllNumbers(n_));
                }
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
                TNumberSet once = 0, twice = 0, placed = 0;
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
                const TNumberSet singles = once & ~twice & ~placed;
                if (!singles)
                    break;
                const TNumberSet bit = singles & -singles;
                if (log_) {
                    Relying();
                    for (int i = 0; i < line.Size; ++i)
                        Rely(line.Cells[i], bit);
                }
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
            if (log_)
                Relying();
            if (!circle.Arithmetic) {
                for (int k = 0; k < Corners; ++k)
                    changed |= Take(circle.Cells[k], static_cast<TNumberSet>(~circle.Corner), why);
                continue;
            }
            for (int k = 0; k < Corners; ++k) {
                const int other = Opposite(k);
                TNumberSet support = 0;
                for (TNumberSet m = cand_[circle.Cells[other]]; m;
                     m &= static_cast<TNumberSet>(m - 1))
                    support |= circle.Partner[other][std::countr_zero(static_cast<unsigned>(m))];
                const TNumberSet lost = cand_[circle.Cells[k]] & static_cast<TNumberSet>(~support);
                if (!lost)
                    continue;
                if (log_) { // the numbers lost want the partners that would complete them
                    Relying();
                    for (TNumberSet m = lost; m; m &= static_cast<TNumberSet>(m - 1))
                        Rely(circle.Cells[other],
                             circle.Partner[k][std::countr_zero(static_cast<unsigned>(m))]);
                }
                changed |= Take(circle.Cells[k], lost, why);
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
            std::array<TNumberSet, Corners> used{};
            const TNumberSet tls = cand_[cell[0]] & circle.Corner;
            for (TNumberSet a = tls; a; a &= static_cast<TNumberSet>(a - 1)) {
                const TNumberSet tl = a & -a;
                const int tlIndex = std::countr_zero(static_cast<unsigned>(tl));
                const TNumberSet brs = cand_[cell[3]] & circle.Corner & circle.Partner[0][tlIndex];
                for (TNumberSet d = brs; d; d &= static_cast<TNumberSet>(d - 1)) {
                    const TNumberSet br = d & -d;
                    const TNumberSet trs =
                        cand_[cell[1]] & circle.Corner & static_cast<TNumberSet>(~(tl | br));
                    for (TNumberSet b = trs; b; b &= static_cast<TNumberSet>(b - 1)) {
                        const TNumberSet tr = b & -b;
                        const int trIndex = std::countr_zero(static_cast<unsigned>(tr));
                        const TNumberSet bls = cand_[cell[2]] & circle.Corner &
                                               circle.Partner[1][trIndex] &
                                               static_cast<TNumberSet>(~(tl | br));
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
            for (int k = 0; k < Corners; ++k) {
                const TNumberSet lost = cand_[cell[k]] & static_cast<TNumberSet>(~used[k]);
                if (log_ && lost) {
                    Relying();
                    RelyOnDeadChoices(circle, k, lost);
                }
                changed |= Take(cell[k], lost, why);
            }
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
                TNumberSet numbers = 0;
                for (unsigned g = group; g; g &= g - 1)
                    numbers |= cand_[line.Cells[std::countr_zero(g)]];
                if (CountOf(numbers) != size)
                    continue;
                TStep why = LineStep(rule, line, group);
                why.Numbers = numbers;
                if (log_) {
                    Relying();
                    for (unsigned g = group; g; g &= g - 1)
                        Rely(line.Cells[std::countr_zero(g)], AllNumbers(n_));
                }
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
            TNumberSet placed = 0;
            unsigned open = 0;
            for (int i = 0; i < line.Size; ++i) {
                const int cell = line.Cells[i];
                if (Placed(cell)) {
                    placed |= cand_[cell];
                    continue;
                }
                open |= 1u << i;
                for (TNumberSet m = cand_[cell]; m; m &= static_cast<TNumberSet>(m - 1))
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
                why.Numbers = static_cast<TNumberSet>(group);
                if (log_) {
                    Relying();
                    for (int i = 0; i < line.Size; ++i)
                        if (!(cells >> i & 1u))
                            Rely(line.Cells[i], static_cast<TNumberSet>(group));
                }
                bool changed = false;
                for (unsigned g = cells; g; g &= g - 1)
                    changed |=
                        Take(line.Cells[std::countr_zero(g)], static_cast<TNumberSet>(~group), why);
                if (changed)
                    return true;
            }
        }
        return false;
    }

    // The steps behind the candidates that the circle's four corners no longer have.
    // Why no choice of the circle's corners, with one of lost at corner k, is left:
    // each choice the circle and the lines and columns of its four cells allow, but
    // whose numbers are not all candidates any more, relies on the step that took the
    // first of them that is gone.  (Choices whose numbers are all still there are the
    // caller's to explain.)  With k = -1, every choice.
    void RelyOnDeadChoices(const TCircle& circle, int k, TNumberSet lost) {
        const auto& cell = circle.Cells;
        const TNumberSet all = AllNumbers(n_) & circle.Corner;
        for (TNumberSet a = all; a; a &= static_cast<TNumberSet>(a - 1)) {
            const TNumberSet tl = a & -a;
            const int tlIndex = std::countr_zero(static_cast<unsigned>(tl));
            for (TNumberSet d = all & circle.Partner[0][tlIndex]; d;
                 d &= static_cast<TNumberSet>(d - 1)) {
                const TNumberSet br = d & -d;
                for (TNumberSet b = all & static_cast<TNumberSet>(~(tl | br)); b;
                     b &= static_cast<TNumberSet>(b - 1)) {
                    const TNumberSet tr = b & -b;
                    const int trIndex = std::countr_zero(static_cast<unsigned>(tr));
                    for (TNumberSet e =
                             all & circle.Partner[1][trIndex] & static_cast<TNumberSet>(~(tl | br));
                         e; e &= static_cast<TNumberSet>(e - 1)) {
                        const TChoice choice{tl, tr, static_cast<TNumberSet>(e & -e), br};
                        if (k >= 0 && !(choice[k] & lost))
                            continue;
                        for (int m = 0; m < Corners; ++m) {
                            if (m != k && !(cand_[cell[m]] & choice[m])) {
                                Rely(cell[m], choice[m]);
                                break;
                            }
                        }
                    }
                }
            }
        }
    }

    void RelyOnCorners(const TCircle& circle) {
        Relying();
        for (const int cell : circle.Cells)
            Rely(cell, AllNumbers(n_));
    }

    // One choice of numbers for a circle's corners tl, tr, bl, br, each a one-number set.
    using TChoice = std::array<TNumberSet, Corners>;
    static constexpr int MaxChoices = 512;
    struct TChoices {
        int Count = 0;
        bool Overflow = false;
        std::array<TChoice, MaxChoices> List;
    };

    // Every choice of the circle's corners from their candidates that keeps both rows
    // and both columns free of repeats and satisfies the circle, as CircleFourCells
    // counts them; Overflow (and an incomplete list) beyond MaxChoices.
    void ChoicesOf(const TCircle& circle, TChoices& out) const {
        const auto& cell = circle.Cells;
        out.Count = 0;
        out.Overflow = false;
        for (TNumberSet a = cand_[cell[0]] & circle.Corner; a;
             a &= static_cast<TNumberSet>(a - 1)) {
            const TNumberSet tl = a & -a;
            const int tlIndex = std::countr_zero(static_cast<unsigned>(tl));
            for (TNumberSet d = cand_[cell[3]] & circle.Corner & circle.Partner[0][tlIndex]; d;
                 d &= static_cast<TNumberSet>(d - 1)) {
                const TNumberSet br = d & -d;
                for (TNumberSet b =
                         cand_[cell[1]] & circle.Corner & static_cast<TNumberSet>(~(tl | br));
                     b; b &= static_cast<TNumberSet>(b - 1)) {
                    const TNumberSet tr = b & -b;
                    const int trIndex = std::countr_zero(static_cast<unsigned>(tr));
                    for (TNumberSet e = cand_[cell[2]] & circle.Corner &
                                        circle.Partner[1][trIndex] &
                                        static_cast<TNumberSet>(~(tl | br));
                         e; e &= static_cast<TNumberSet>(e - 1)) {
                        if (out.Count == MaxChoices) {
                            out.Overflow = true;
                            return;
                        }
                        out.List[out.Count++] = {tl, tr, static_cast<TNumberSet>(e & -e), br};
                    }
                }
            }
        }
    }

    // Whether a line keeps a place for each number it still misses once two of its
    // cells, at positions skip of the line, hold the numbers of taken: every other
    // open cell keeps a candidate, and every number outside taken a cell.
    bool LineHolds(const TLineCells& line, unsigned skip, TNumberSet taken) const {
        const TNumberSet rest = AllNumbers(n_) & static_cast<TNumberSet>(~taken);
        TNumberSet have = 0;
        for (int i = 0; i < line.Size; ++i) {
            if (skip >> i & 1u)
                continue;
            const TNumberSet left = cand_[line.Cells[i]] & rest;
            if (!left)
                return false;
            have |= left;
        }
        return have == rest;
    }

    // What LineHolds found wanting in a line: for an open cell with nothing outside
    // taken, its other numbers; for a number outside taken with no place, its absence
    // from the line's other cells.
    void RelyOnLine(const TLineCells& line, unsigned skip, TNumberSet taken) {
        const TNumberSet rest = AllNumbers(n_) & static_cast<TNumberSet>(~taken);
        TNumberSet have = 0;
        for (int i = 0; i < line.Size; ++i) {
            if (skip >> i & 1u)
                continue;
            const TNumberSet left = cand_[line.Cells[i]] & rest;
            if (!left) {
                Rely(line.Cells[i], rest);
                return;
            }
            have |= left;
        }
        const TNumberSet missing = rest & static_cast<TNumberSet>(~have);
        for (int i = 0; i < line.Size; ++i)
            if (!(skip >> i & 1u))
                Rely(line.Cells[i], missing);
    }

    // Tier three: a choice of a circle's corners is dropped when it leaves one of the
    // circle's rows or columns no place for some number.
    bool CircleAndLines() {
        bool changed = false;
        TChoices& choices = choices_[0];
        for (int i = 0; i < count_ && !broken_; ++i) {
            const TCircle& circle = *circles_[i];
            ChoicesOf(circle, choices);
            if (choices.Overflow)
                continue;
            const int r = circle.Row, c = circle.Col;
            // The circle's lines, and the corners each holds (positions c, c + 1 of a
            // row, r, r + 1 of a column).
            const TLineCells* lines[4] = {&lines_[r], &lines_[r + 1], &lines_[n_ + c],
                                          &lines_[n_ + c + 1]};
            static constexpr int corners[4][2] = {{0, 1}, {2, 3}, {0, 2}, {1, 3}};
            const unsigned skips[4] = {3u << c, 3u << c, 3u << r, 3u << r};
            std::array<TNumberSet, Corners> used{};
            std::array<std::uint8_t, MaxChoices> failed{}; // the first line that fails, + 1
            for (int k = 0; k < choices.Count; ++k) {
                const TChoice& choice = choices.List[k];
                for (int l = 0; l < 4 && !failed[k]; ++l)
                    if (!LineHolds(*lines[l], skips[l],
                                   choice[corners[l][0]] | choice[corners[l][1]]))
                        failed[k] = static_cast<std::uint8_t>(l + 1);
                if (failed[k])
                    continue;
                for (int m = 0; m < Corners; ++m)
                    used[m] |= choice[m];
            }
            const TStep why = CircleStep(TRule::CircleAndLines, circle);
            bool takes = false;
            for (int m = 0; m < Corners; ++m)
                takes = takes || (cand_[circle.Cells[m]] & static_cast<TNumberSet>(~used[m]));
            if (!takes)
                continue;
            for (int m = 0; m < Corners; ++m) {
                const TNumberSet lost = cand_[circle.Cells[m]] & static_cast<TNumberSet>(~used[m]);
                if (log_ && lost) {
                    // The choices the corners' candidates no longer allow, and each
                    // choice dropped for a line, by what that line's other cells lack.
                    Relying();
                    RelyOnDeadChoices(circle, m, lost);
                    for (int k = 0; k < choices.Count; ++k) {
                        if (!failed[k] || !(choices.List[k][m] & lost))
                            continue;
                        const int l = failed[k] - 1;
                        const TChoice& choice = choices.List[k];
                        RelyOnLine(*lines[l], skips[l],
                                   choice[corners[l][0]] | choice[corners[l][1]]);
                    }
                }
                changed |= Take(circle.Cells[m], lost, why);
            }
            return true; // one circle at a time: the cheaper rules go first again
        }
        return changed || broken_;
    }

    // Tier three: two circles whose cells share a row or a column, their choices taken
    // together.
    bool CirclePairs() {
        for (int i = 0; i < count_ && !broken_; ++i) {
            for (int j = i + 1; j < count_ && !broken_; ++j) {
                const TCircle& a = *circles_[i];
                const TCircle& b = *circles_[j];
                if (std::abs(a.Row - b.Row) > 1 && std::abs(a.Col - b.Col) > 1)
                    continue; // no row and no column in common
                if (CirclePair(a, b))
                    return true;
            }
        }
        return broken_;
    }

    bool CirclePair(const TCircle& a, const TCircle& b) {
        TChoices& left = choices_[0];
        TChoices& right = choices_[1];
        ChoicesOf(a, left);
        ChoicesOf(b, right);
        if (left.Overflow || right.Overflow)
            return false;
        // The corners that meet: corner k of a and corner m of b in the same cell (the
        // same number) or in a shared row or column (different numbers).
        struct TTie {
            std::uint8_t K, M;
            bool Same;
        };
        std::array<TTie, Corners * Corners> ties{};
        int tieCount = 0;
        for (int k = 0; k < Corners; ++k) {
            for (int m = 0; m < Corners; ++m) {
                const int x = a.Cells[k], y = b.Cells[m];
                if (x == y || x / CellStride == y / CellStride || x % CellStride == y % CellStride)
                    ties[tieCount++] = {static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(m),
                                        x == y};
            }
        }
        // The choices of b as bit sets, 64 to a word: with[m][v - 1] holds the choices
        // that put v at corner m.  The choices of b that fit a choice of a are then those
        // that put its number at every corner it shares and none of its numbers at a
        // corner in line with it, a few words' AND and OR for all choices of b at once.
        constexpr int words = MaxChoices / 64;
        using TChoiceBits = std::array<std::uint64_t, words>;
        const int used = (right.Count + 63) / 64;
        auto& with = choiceBits_;
        for (auto& corner : with)
            for (auto& bits : corner)
                std::fill_n(bits.begin(), used, 0);
        for (int q = 0; q < right.Count; ++q)
            for (int m = 0; m < Corners; ++m)
                with[m][std::countr_zero(static_cast<unsigned>(right.List[q][m]))][q / 64] |=
                    std::uint64_t{1} << (q % 64);
        TChoiceBits all{}, fitB{};
        for (int q = 0; q < right.Count; ++q)
            all[q / 64] |= std::uint64_t{1} << (q % 64);
        std::array<TNumberSet, Corners> usedA{}, usedB{};
        for (int p = 0; p < left.Count; ++p) {
            const TChoice& choice = left.List[p];
            TChoiceBits fit = all;
            for (int t = 0; t < tieCount; ++t) {
                const TChoiceBits& bits =
                    with[ties[t].M][std::countr_zero(static_cast<unsigned>(choice[ties[t].K]))];
                for (int w = 0; w < used; ++w)
                    fit[w] &= ties[t].Same ? bits[w] : ~bits[w];
            }
            std::uint64_t any = 0;
            for (int w = 0; w < used; ++w) {
                any |= fit[w];
                fitB[w] |= fit[w];
            }
            if (any)
                for (int k = 0; k < Corners; ++k)
                    usedA[k] |= choice[k];
        }
        for (int q = 0; q < right.Count; ++q)
            if (fitB[q / 64] >> (q % 64) & 1u)
                for (int m = 0; m < Corners; ++m)
                    usedB[m] |= right.List[q][m];
        bool takes = false;
        for (int k = 0; k < Corners; ++k)
            takes = takes || (cand_[a.Cells[k]] & static_cast<TNumberSet>(~usedA[k])) ||
                    (cand_[b.Cells[k]] & static_cast<TNumberSet>(~usedB[k]));
        if (!takes)
            return false;
        TStep why = CircleStep(TRule::CirclePair, a);
        why.PartnerRow = b.Row;
        why.PartnerCol = b.Col;
        // Each number lost at a corner of one circle: the choices of that circle with it
        // there that are gone, and those of the other circle that are gone (a choice
        // of both that fits needs both).
        const auto take = [&](const TCircle& one, const TCircle& other,
                              const std::array<TNumberSet, Corners>& used) {
            for (int k = 0; k < Corners; ++k) {
                const TNumberSet lost = cand_[one.Cells[k]] & static_cast<TNumberSet>(~used[k]);
                if (log_ && lost) {
                    Relying();
                    RelyOnDeadChoices(one, k, lost);
                    RelyOnDeadChoices(other, -1, AllNumbers(n_));
                }
                Take(one.Cells[k], lost, why);
            }
        };
        take(a, b, usedA);
        take(b, a, usedB);
        return true;
    }

    // Tier three: size lines of one kind (rows, or columns) in which a number, not yet
    // placed there, has its places within the same size crossing lines; it leaves the
    // rest of those crossing lines.  The first such group that takes anything.
    bool Fish(int size) {
        const TRule rule = size == 2 ? TRule::XWing : TRule::Swordfish;
        for (int v = 1; v <= n_; ++v) {
            const TNumberSet bit = NumberBit(v);
            for (int kind = 0; kind < 2; ++kind) {
                // places[i]: the positions of v in base line i, for lines where v is open.
                std::array<unsigned, 6> places{};
                unsigned bases = 0;
                for (int i = 0; i < n_; ++i) {
                    const TLineCells& line = lines_[kind * n_ + i];
                    unsigned at = 0;
                    bool placed = false;
                    for (int p = 0; p < line.Size; ++p) {
                        const int cell = line.Cells[p];
                        if (cand_[cell] & bit) {
                            placed = placed || Placed(cell);
                            at |= 1u << p;
                        }
                    }
                    if (!placed && CountOf(at) >= 2 && CountOf(at) <= size) {
                        places[i] = at;
                        bases |= 1u << i;
                    }
                }
                if (CountOf(bases) < size)
                    continue;
                for (unsigned group = bases; group; group = (group - 1) & bases) {
                    if (CountOf(group) != size)
                        continue;
                    unsigned cover = 0;
                    for (unsigned g = group; g; g &= g - 1)
                        cover |= places[std::countr_zero(g)];
                    if (CountOf(cover) != size)
                        continue;
                    // The cells of the cover lines outside the group's lines.
                    TStep why;
                    why.Rule = rule;
                    why.Line = kind == 0 ? TLine::Row : TLine::Column;
                    why.Numbers = bit;
                    for (unsigned g = group; g; g &= g - 1) {
                        const TLineCells& line = lines_[kind * n_ + std::countr_zero(g)];
                        for (unsigned at = places[std::countr_zero(g)]; at; at &= at - 1)
                            why.Cells |= std::uint64_t{1} << line.Cells[std::countr_zero(at)];
                    }
                    bool takes = false;
                    for (unsigned x = cover; x; x &= x - 1) {
                        const TLineCells& line = lines_[(1 - kind) * n_ + std::countr_zero(x)];
                        for (int p = 0; p < line.Size; ++p)
                            takes = takes || (!(group >> p & 1u) && (cand_[line.Cells[p]] & bit));
                    }
                    if (!takes)
                        continue;
                    if (log_) {
                        Relying();
                        for (unsigned g = group; g; g &= g - 1) {
                            const TLineCells& line = lines_[kind * n_ + std::countr_zero(g)];
                            for (int p = 0; p < line.Size; ++p)
                                if (!(cover >> p & 1u))
                                    Rely(line.Cells[p], bit);
                        }
                    }
                    for (unsigned x = cover; x; x &= x - 1) {
                        const TLineCells& line = lines_[(1 - kind) * n_ + std::countr_zero(x)];
                        for (int p = 0; p < line.Size; ++p)
                            if (!(group >> p & 1u))
                                Take(line.Cells[p], bit, why);
                    }
                    return true;
                }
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
    TReasoning* log_;
    std::array<const TCircle*, 25> circles_{};
    int count_ = 0;
    std::uint64_t board_ = 0;  // the cells of the Size x Size block
    std::uint64_t placed_ = 0; // the cells that have their number
    bool broken_ = false;
    std::array<TNumberSet, 36> cand_{};
    std::array<TLineCells, 12> lines_{};
    std::array<TChoices, 2> choices_; // scratch of the circle rules of tier three
    // Scratch of CirclePair: [corner][number - 1], a bit per choice of the second circle.
    std::array<std::array<std::array<std::uint64_t, MaxChoices / 64>, 6>, Corners> choiceBits_;
    // While logging: the step that took number v from a cell, [cell][v - 1], -1 for
    // none (or a given cell's own numbers); the step that placed a cell; what the
    // step being built relies on.
    std::array<std::array<std::int16_t, 6>, 36> by_{};
    std::array<std::int16_t, 36> placedBy_{};
    // The last rule but Exclusion that took a candidate of each cell (while logging).
    std::array<TRule, 36> lastTaker_{};
    std::vector<std::int32_t> relies_;
    std::vector<TNumberSet> reliedNumbers_;
};

} // namespace

TOutcome ReasonOver(const TCircles& circles, TCircleSet active, const TNumbers* given, TTier tier,
                    TReasoning* result) {
    if (circles.Impossible) {
        if (result)
            *result = TReasoning{TOutcome::Contradiction, {}, {}, {}, {}, {}};
        return TOutcome::Contradiction;
    }
    if (tier != TTier::Two && tier != TTier::Three)
        tier = TTier::One;
    if (result)
        *result = TReasoning{};
    TEngine engine(circles, active, tier, result);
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
