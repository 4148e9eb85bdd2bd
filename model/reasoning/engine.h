// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the reasoning engine: the candidates of one run and what a rule may do to them.
#pragma once

#include "model/circles.h"
#include "model/reasoning.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace diagora::detail {

// The cells of one row or column, in order.
struct TLineCells {
    TLine Line = TLine::Row;
    int Index = 0;
    int Size = 0;
    std::array<std::uint8_t, 6> Cells{};
};

// The state of one run: the candidates of the Size x Size cells, which of them are
// placed, and whether a contradiction has shown.  Run tries the rules of RuleTable in
// its order; after each rule that changed something it goes back to the first, so the
// cheap rules are used up before the dearer ones.  Every rule takes only candidates
// that no filling satisfying the circles and the given numbers can have, so the order
// of the rules changes the steps but never where they end: the candidates of every
// filling stay, and the rules stop at the same fixed point in any order, since each
// rule still applies (or has been made void) after other rules have taken more.
//
// A rule (its TApply function) reads the board through Cand, Placed, Line and
// Circles, and changes it through Take and Place alone.  When the steps are explained
// (Explaining: a log is kept, or applications are listed), it names the premises of
// each step before taking it: Relying starts a step's premises and Rely adds one, a
// cell's lack of some numbers.  While the engine lists applications (Listing), Take
// and Place record the step with its premises and change nothing.
class TEngine {
public:
    // A run over the circles of active with the rules of tier (One, Two or Three),
    // logging into *log unless log is null (the generator's path, the fastest).
    TEngine(const TCircles& circles, TCircleSet active, TTier tier, TReasoning* log);
    // An engine that lists into *list the applications of single rules (ListRule),
    // on the board that Load gives it.
    TEngine(const TCircles& circles, std::vector<TApplication>* list);

    // Places the given numbers (none when given is null), then applies the rules
    // until none applies or a contradiction shows.
    TOutcome Run(const TNumbers* given);
    // The given numbers (1..N, 0 for none) placed without a step of their own, their
    // Exclusion steps logged; a number outside 0..N, or one that an earlier given
    // number excludes, breaks the board and ends the placing.
    void PlaceGiven(const TNumbers& given);
    // One pass of rule over the board, whatever the tier (nothing for Exclusion);
    // true when it changed something or found a contradiction.  Rule must be one of
    // TRule's.
    bool ApplyRule(TRule rule);
    // Where the board stands: Contradiction once broken, Finished with every cell
    // placed, Stalled otherwise.
    TOutcome Outcome() const;
    // Starts from numbers and candidates as a TReasoning holds them; false, with the
    // board broken, for a number outside 0..N or an open cell with no candidate.
    bool Load(const TNumbers& numbers, const TCandidates& candidates);
    // Lists the applications of rule on the board as it stands (while Listing);
    // nothing for a rule outside TRule or a broken board.
    void ListRule(TRule rule);
    // The candidates and numbers of the board into result; the rest of it is left alone.
    void Write(TReasoning& result) const;

    // The board, for the rules.
    int N() const { return n_; }
    std::uint64_t OpenCells() const { return board_ & ~placed_; }
    bool Placed(int cell) const { return placed_ >> cell & 1u; }
    TNumberSet Cand(int cell) const { return cand_[cell]; }
    // Line l of the board: rows 0..N-1 are lines 0..N-1, columns lines N..2N-1.
    const TLineCells& Line(int l) const { return lines_[l]; }
    std::span<const TCircle* const> Circles() const { return {circles_.data(), count_}; }
    bool Broken() const { return broken_; }
    // A contradiction the rule found: no filling keeps the given numbers.
    void Break() { broken_ = true; }

    // Whether the premises of each step are wanted, and whether the steps are only listed.
    bool Explaining() const { return explaining_; }
    bool Listing() const { return list_ != nullptr; }
    // The premises of the next steps: none yet, then the numbers of cell, among
    // numbers, that it no longer holds (while Explaining).
    void Relying() {
        premises_.clear();
        relies_.clear();
        reliedNumbers_.clear();
    }
    void Rely(int cell, TNumberSet numbers) {
        const auto absent = static_cast<TNumberSet>(numbers & ~cand_[cell]);
        if (list_) {
            if (absent)
                premises_.push_back({static_cast<std::uint8_t>(cell), absent});
            return;
        }
        for (TNumberSet m = absent; m; m &= static_cast<TNumberSet>(m - 1)) {
            const int by = by_[cell][std::countr_zero(static_cast<unsigned>(m))];
            if (by >= 0)
                RelyOnStep(by, static_cast<TNumberSet>(m & -m));
        }
    }

    // Takes the numbers of removed that the cell still holds: a step about the cell,
    // for the reason why (its Rule and the fields that rule names), relying on the
    // premises gathered.  True when the cell held any of them.
    bool Take(int cell, TNumberSet removed, const TStep& why) {
        removed &= cand_[cell];
        if (!removed)
            return false;
        if (explaining_) {
            if (list_) {
                List(why, cell, removed, 0);
                return true;
            }
            Log(why, cell, removed, 0);
        }
        cand_[cell] &= static_cast<TNumberSet>(~removed);
        broken_ = broken_ || cand_[cell] == 0;
        return true;
    }
    // Writes v into the open cell, a step for the reason why relying on the premises
    // gathered, and takes v from the other cells of its row and column (Exclusion).
    void Place(int cell, int v, const TStep& why) { Place(cell, v, &why); }

private:
    struct TPremiseAt {
        std::uint8_t Cell;
        TNumberSet Numbers;
    };

    bool AnyRule();
    void Place(int cell, int v, const TStep* placement);
    // Logging: the step by among the premises, for those of its numbers.
    void RelyOnStep(int by, TNumberSet numbers) {
        const auto at = std::find(relies_.begin(), relies_.end(), by);
        if (at != relies_.end()) {
            reliedNumbers_[static_cast<std::size_t>(at - relies_.begin())] |= numbers;
            return;
        }
        relies_.push_back(by);
        reliedNumbers_.push_back(numbers);
    }
    int Log(const TStep& why, int cell, TNumberSet removed, int number);
    void List(const TStep& why, int cell, TNumberSet removed, int number);

    int n_;
    TTier tier_ = TTier::Three;
    TReasoning* log_ = nullptr;
    std::vector<TApplication>* list_ = nullptr;
    bool explaining_ = false;
    std::array<const TCircle*, 25> circles_{};
    std::size_t count_ = 0;
    std::uint64_t board_ = 0;  // the cells of the Size x Size block
    std::uint64_t placed_ = 0; // the cells that have their number
    bool broken_ = false;
    std::array<TNumberSet, 36> cand_{};
    std::array<TLineCells, 12> lines_{};
    // The premises of the step being built: while listing, as the rule names them;
    // while logging, the steps they come to, and which numbers of each.
    std::vector<TPremiseAt> premises_;
    std::vector<std::int32_t> relies_;
    std::vector<TNumberSet> reliedNumbers_;
    // While logging: the step that took number v from a cell, [cell][v - 1], -1 for
    // none (or a given cell's own numbers); the step that placed a cell.
    std::array<std::array<std::int16_t, 6>, 36> by_{};
    std::array<std::int16_t, 36> placedBy_{};
    // The last rule but Exclusion that took a candidate of each cell (while logging).
    std::array<TRule, 36> lastTaker_{};
};

// Shared by the circle rules.  The reason of a step of rule about circle: its point.
inline TStep CircleStep(TRule rule, const TCircle& circle) {
    TStep why;
    why.Rule = rule;
    why.SourceRow = circle.Row;
    why.SourceCol = circle.Col;
    return why;
}
// Why no choice of the circle's corners with one of lost at corner k is left, as far
// as the candidates tell (circle_cells.cpp): each choice that the circle allows, with
// k = -1 every one, whose numbers are not all candidates any more relies on the first
// of them that is gone.  (Choices whose numbers are all still there are the caller's
// to explain.)
void RelyOnDeadChoices(TEngine& engine, const TCircle& circle, int k, TNumberSet lost);

} // namespace diagora::detail
