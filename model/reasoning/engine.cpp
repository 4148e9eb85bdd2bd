// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reasoning engine's core: the candidates, placing numbers, the loop over the
// rules of RuleTable, and the step log with what each step relies on.  The rules
// themselves stand beside it, a file a family.
#include "model/reasoning/engine.h"

#include <algorithm>
#include <bit>

namespace diagora {
namespace detail {
namespace {

TLineCells LineOf(TLine line, int index, int n) {
    TLineCells cells{line, index, n, {}};
    for (int i = 0; i < n; ++i)
        cells.Cells[i] = static_cast<std::uint8_t>(line == TLine::Row ? CellIndex(index, i)
                                                                      : CellIndex(i, index));
    return cells;
}

} // namespace

TEngine::TEngine(const TCircles& circles, TCircleSet active, TTier tier, TReasoning* log)
    : n_(circles.N), tier_(tier), log_(log), explaining_(log != nullptr) {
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

TEngine::TEngine(const TCircles& circles, std::vector<TApplication>* list)
    : TEngine(circles, AllCircles(circles), TTier::Three, nullptr) {
    list_ = list;
    explaining_ = true;
}

TOutcome TEngine::Run(const TNumbers* given) {
    if (given)
        PlaceGiven(*given);
    while (!broken_ && AnyRule()) {
    }
    return Outcome();
}

TOutcome TEngine::Outcome() const {
    if (broken_)
        return TOutcome::Contradiction;
    return placed_ == board_ ? TOutcome::Finished : TOutcome::Stalled;
}

// The first rule of the table that the tier allows and that takes a step, applied
// to the whole board; false when none does.
bool TEngine::AnyRule() {
    for (const TRuleEntry& rule : RuleTable)
        if (rule.Tier <= tier_ && rule.Apply && rule.Apply(*this))
            return true;
    return false;
}

bool TEngine::ApplyRule(TRule rule) {
    const TApply apply = RuleEntry(rule).Apply;
    return apply && apply(*this);
}

bool TEngine::Load(const TNumbers& numbers, const TCandidates& candidates) {
    for (int r = 0; r < n_; ++r) {
        for (int c = 0; c < n_; ++c) {
            const int cell = CellIndex(r, c);
            const std::int32_t v = numbers[r][c];
            if (v < 0 || v > n_) {
                broken_ = true;
                continue;
            }
            cand_[cell] = v == 0 ? candidates[r][c] & AllNumbers(n_) : NumberBit(v);
            if (v != 0)
                placed_ |= std::uint64_t{1} << cell;
            broken_ = broken_ || cand_[cell] == 0;
        }
    }
    return !broken_;
}

void TEngine::ListRule(TRule rule) {
    if (list_ && !broken_ && static_cast<std::size_t>(rule) < std::size(RuleTable))
        ApplyRule(rule);
}

void TEngine::Write(TReasoning& result) const {
    for (int r = 0; r < n_; ++r) {
        for (int c = 0; c < n_; ++c) {
            const int cell = CellIndex(r, c);
            result.Candidates[r][c] = cand_[cell];
            result.Numbers[r][c] = placed_ >> cell & 1u ? OnlyNumber(cand_[cell]) : 0;
        }
    }
}

void TEngine::PlaceGiven(const TNumbers& given) {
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

// The placement itself is logged, relying on the premises gathered, unless placement
// is null (a given number); each Exclusion it takes relies on the placement.
void TEngine::Place(int cell, int v, const TStep* placement) {
    const TNumberSet bit = NumberBit(v);
    if (list_) {
        if (placement)
            List(*placement, cell, cand_[cell] & static_cast<TNumberSet>(~bit), v);
        return;
    }
    if (log_) {
        placedBy_[cell] = static_cast<std::int16_t>(
            placement ? Log(*placement, cell, cand_[cell] & static_cast<TNumberSet>(~bit), v) : -1);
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

// Logs a step, completed by the cell, with the steps its premises came to (each
// number a cell lacks by the step that took it); returns its index.
int TEngine::Log(const TStep& why, int cell, TNumberSet removed, int number) {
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
        by_[cell][std::countr_zero(static_cast<unsigned>(m))] = static_cast<std::int16_t>(index);
    return index;
}

// Lists a step, completed by the cell, with its premises, one a cell.
void TEngine::List(const TStep& why, int cell, TNumberSet removed, int number) {
    TApplication& application = list_->emplace_back();
    application.Step = why;
    application.Step.Row = static_cast<std::int8_t>(cell / CellStride);
    application.Step.Col = static_cast<std::int8_t>(cell % CellStride);
    application.Step.Removed = removed;
    application.Step.Number = static_cast<std::int8_t>(number);
    for (const TPremiseAt& premise : premises_) {
        const auto row = static_cast<std::int8_t>(premise.Cell / CellStride);
        const auto col = static_cast<std::int8_t>(premise.Cell % CellStride);
        auto& premises = application.Premises;
        const auto at = std::find_if(premises.begin(), premises.end(), [&](const TPremise& p) {
            return p.Row == row && p.Col == col;
        });
        if (at != premises.end())
            at->Numbers |= premise.Numbers;
        else
            premises.push_back({row, col, premise.Numbers});
    }
}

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

std::vector<TApplication> Applications(const TGameState& state, const TNumbers& numbers,
                                       const TCandidates& candidates, TRule rule) {
    std::vector<TApplication> list;
    const detail::TCircles circles = detail::CompileCircles(state);
    if (circles.Impossible)
        return list;
    detail::TEngine engine(circles, &list);
    if (engine.Load(numbers, candidates))
        engine.ListRule(rule);
    return list;
}

} // namespace diagora
