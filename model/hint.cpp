// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Hints: the wrong number first, then the next step of reasoning, then a free choice.
#include "model/hint.h"

#include "model/rules.h"
#include "model/words.h"

#include <algorithm>
#include <array>
#include <vector>

namespace diagora {
namespace {

struct TPlace {
    std::int32_t Row, Col;
};

// How many sets of kept numbers the search for the largest completable one may try;
// each try is one call of the solver.  Enough for the boards players make (a few
// wrong numbers), and a bound on the time of a board filled at random.
constexpr int SearchBudget = 3000;

bool Completable(const TGameState& state, const TNumbers& given) {
    TNumbers completion{};
    return FindCompletion(state, given, completion);
}

// The largest set of the player's numbers that a filling can keep, by depth-first
// search over the filled cells in reading order, keeping a number before dropping
// it.  A set that cannot be completed has no completable superset, so a kept number
// is tried only while the set with it can still be completed; and a branch is cut as
// soon as it cannot beat the best set found.  The first set found is the greedy one,
// so when the budget runs out the best so far is still a maximal set.
class TLargestKept {
public:
    TLargestKept(const TGameState& state, const TNumbers& numbers)
        : state_(state), numbers_(numbers) {
        for (std::int32_t r = 0; r < state.Size; ++r)
            for (std::int32_t c = 0; c < state.Size; ++c)
                if (numbers[r][c] != 0)
                    filled_.push_back({r, c});
        Search(0, 0);
    }
    const TNumbers& Best() const { return best_; }

private:
    void Search(std::size_t next, int keptCount) {
        if (keptCount + static_cast<int>(filled_.size() - next) <= bestCount_ || budget_ <= 0)
            return;
        if (next == filled_.size()) {
            bestCount_ = keptCount;
            best_ = kept_;
            return;
        }
        const TPlace cell = filled_[next];
        kept_[cell.Row][cell.Col] = numbers_[cell.Row][cell.Col];
        --budget_;
        if (Completable(state_, kept_))
            Search(next + 1, keptCount + 1);
        kept_[cell.Row][cell.Col] = 0;
        Search(next + 1, keptCount);
    }

    const TGameState& state_;
    const TNumbers& numbers_;
    std::vector<TPlace> filled_;
    TNumbers kept_{};
    TNumbers best_{};
    int bestCount_ = -1;
    int budget_ = SearchBudget;
};

THint WrongNumber(const TGameState& state, const TNumbers& numbers) {
    THint hint;
    hint.Kind = THintKind::WrongNumber;
    const std::int32_t n = state.Size;
    // The first cell whose clearing alone makes the board completable.
    for (std::int32_t r = 0; r < n && hint.Row == -1; ++r) {
        for (std::int32_t c = 0; c < n && hint.Row == -1; ++c) {
            if (numbers[r][c] == 0)
                continue;
            TNumbers cleared = numbers;
            cleared[r][c] = 0;
            if (Completable(state, cleared))
                hint.Row = r, hint.Col = c;
        }
    }
    // Otherwise the first cell that differs from a completion of the largest set of
    // the numbers that one can keep.
    if (hint.Row == -1) {
        TNumbers completion{};
        FindCompletion(state, TLargestKept(state, numbers).Best(), completion);
        for (std::int32_t r = 0; r < n && hint.Row == -1; ++r)
            for (std::int32_t c = 0; c < n && hint.Row == -1; ++c)
                if (numbers[r][c] != 0 && numbers[r][c] != completion[r][c])
                    hint.Row = r, hint.Col = c;
    }
    hint.Number = numbers[hint.Row][hint.Col];
    hint.Text =
        Fill(hintwords::WrongNumber, {CellWords(hint.Row, hint.Col), std::to_string(hint.Number)});
    return hint;
}

// The steps that placement last relies on, back to the board, and last itself, in
// the engine's order, without the Exclusions (which the board shows).  used[i]: the
// numbers of step i that the others rely on (used has last + 1 entries).
std::vector<std::int32_t> ChainOf(const TReasoning& reasoning, std::int32_t last,
                                  std::vector<std::uint8_t>& used) {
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

// The most numbers a cell may keep for the explanation to say what it keeps rather
// than what it loses.
constexpr int FewNumbers = 2;

int CountOf(std::uint8_t numbers) {
    int count = 0;
    for (; numbers; numbers &= static_cast<std::uint8_t>(numbers - 1))
        ++count;
    return count;
}

std::uint64_t CellBit(std::int32_t r, std::int32_t c) {
    return std::uint64_t{1} << (6 * r + c);
}

// The lines a set of cells spans: bit i for row i (rows) or column i.
std::uint32_t LinesOf(std::uint64_t cells, bool rows) {
    std::uint32_t lines = 0;
    for (int cell = 0; cell < 36; ++cell)
        if (cells >> cell & 1u)
            lines |= 1u << (rows ? cell / 6 : cell % 6);
    return lines;
}

// Why a step takes candidates, as the first part of a Leaves or Leave sentence; plural
// is set for Leave.
std::string ReasonWords(const TGameState& state, const TStep& step, bool& plural) {
    using namespace hintwords;
    const bool row = step.Line == TLine::Row;
    plural = false;
    const auto circle = [&](std::int32_t r, std::int32_t c) {
        return CircleWords(state.Operators[r][c]);
    };
    const std::string circleText =
        step.SourceRow >= 0 ? circle(step.SourceRow, step.SourceCol) : "";
    const std::string place = PointWords(step.SourceRow, step.SourceCol);
    switch (step.Rule) {
    case TRule::CircleDiagonal:
        return FillWords(ByCircle, {circleText, place});
    case TRule::CircleFourCells:
        plural = true;
        return FillWords(ByFourCells, {circleText, place});
    case TRule::CircleAndLines:
        return FillWords(ByCircleAndLines, {circleText, place});
    case TRule::CirclePair:
        plural = true;
        return FillWords(ByCirclePair, {circleText, place, circle(step.PartnerRow, step.PartnerCol),
                                        PointWords(step.PartnerRow, step.PartnerCol)});
    case TRule::NakedPair:
        return FillWords(ByPair, {NumbersWords(step.Numbers), CellsWords(step.Cells)});
    case TRule::NakedTriple:
        return FillWords(ByTriple, {NumbersWords(step.Numbers), CellsWords(step.Cells)});
    case TRule::HiddenPair:
        return FillWords(ByHiddenPair, {LineWords(row, step.Index), NumbersWords(step.Numbers),
                                        LinesWords(!row, LinesOf(step.Cells, !row))});
    case TRule::XWing:
    case TRule::Swordfish:
        return FillWords(ByFish,
                         {LinesWords(row, LinesOf(step.Cells, row)), NumbersWords(step.Numbers),
                          LinesWords(!row, LinesOf(step.Cells, !row))});
    default:
        return {};
    }
}

// The explanation of a chain, sentence by sentence, from the board's numbers: what
// each step leaves its cells, counted from the numbers the board and the chain's own
// placements leave, and the chain's steps alone.
struct TExplanation {
    std::vector<std::string> Sentences;
    std::vector<TSpot> Cells, Circles;
};

TExplanation Explain(const TGameState& state, const TNumbers& numbers,
                     const std::vector<TStep>& chain) {
    using namespace hintwords;
    const std::int32_t n = state.Size;
    std::array<std::array<std::uint8_t, 6>, 6> left{};
    const auto place = [&](std::int32_t r, std::int32_t c, std::int32_t v) {
        const auto bit = static_cast<std::uint8_t>(1u << (v - 1));
        for (std::int32_t i = 0; i < n; ++i) {
            left[r][i] &= static_cast<std::uint8_t>(~bit);
            left[i][c] &= static_cast<std::uint8_t>(~bit);
        }
        left[r][c] = bit;
    };
    for (auto& row : left)
        row.fill(static_cast<std::uint8_t>((1u << n) - 1));
    for (std::int32_t r = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c)
            if (numbers[r][c] != 0)
                place(r, c, numbers[r][c]);

    TExplanation out;
    const auto spot = [](std::vector<TSpot>& spots, std::int32_t r, std::int32_t c) {
        if (std::find(spots.begin(), spots.end(), TSpot{r, c}) == spots.end())
            spots.push_back({r, c});
    };
    // The sentence being built: steps of one application that leave the same numbers
    // share it, their cells named together.
    std::string reason;
    bool plural = false;
    std::uint64_t cells = 0;
    std::uint8_t kept = 0;
    // A cell left few numbers is told what it keeps, one left many what it loses.
    std::uint8_t taken = 0;
    const auto flush = [&] {
        if (cells && CountOf(kept) <= FewNumbers)
            out.Sentences.push_back(FillWords(plural ? Leave : Leaves,
                                              {reason, CellsWords(cells), NumbersWords(kept)}));
        else if (cells)
            out.Sentences.push_back(FillWords(plural ? RuleOutPlural : RulesOut,
                                              {reason, CellsWords(cells), NumbersWords(taken)}));
        cells = 0;
    };
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const TStep& step = chain[i];
        spot(out.Cells, step.Row, step.Col);
        for (std::int32_t cell = 0; cell < 36; ++cell)
            if (step.Cells >> cell & 1u)
                spot(out.Cells, cell / 6, cell % 6);
        if (step.Rule == TRule::CircleDiagonal || step.Rule == TRule::CircleFourCells ||
            step.Rule == TRule::CircleAndLines || step.Rule == TRule::CirclePair)
            spot(out.Circles, step.SourceRow, step.SourceCol);
        if (step.Rule == TRule::CirclePair)
            spot(out.Circles, step.PartnerRow, step.PartnerCol);
        if (step.Number != 0) {
            flush();
            const bool alone = chain.size() == 1;
            const std::string cell =
                alone ? CellWords(step.Row, step.Col) : CellsWords(CellBit(step.Row, step.Col));
            const std::string v = std::to_string(step.Number);
            const std::string line = LineWords(step.Line == TLine::Row, step.Index);
            if (step.Rule == TRule::HiddenSingle)
                out.Sentences.push_back(
                    FillWords(alone ? HiddenSingle : SoHiddenSingle, {cell, v, line}));
            else
                out.Sentences.push_back(FillWords(alone ? NakedSingle : SoNakedSingle, {cell, v}));
            place(step.Row, step.Col, step.Number);
            continue;
        }
        const std::uint8_t lost = left[step.Row][step.Col] & step.Removed;
        left[step.Row][step.Col] &= static_cast<std::uint8_t>(~step.Removed);
        bool stepPlural = false;
        std::string stepReason = ReasonWords(state, step, stepPlural);
        const bool few = CountOf(left[step.Row][step.Col]) <= FewNumbers;
        if (!cells || stepReason != reason || few != (CountOf(kept) <= FewNumbers) ||
            (few ? left[step.Row][step.Col] != kept : lost != taken)) {
            flush();
            reason = std::move(stepReason);
            plural = stepPlural;
            kept = left[step.Row][step.Col];
            taken = lost;
        }
        cells |= CellBit(step.Row, step.Col);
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
    std::vector<std::uint8_t> used, bestUsed;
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
    hint.Why = step.Rule == TRule::HiddenSingle ? TRule::HiddenSingle : TRule::Exclusion;
    for (const std::int32_t i : best) {
        // A step that took more than the chain needs is told only what it needs.
        TStep& told = hint.Chain.emplace_back(reasoning.Steps[i]);
        if (told.Number == 0)
            told.Removed &= bestUsed[i];
        const TStep& earlier = reasoning.Steps[i];
        if (step.Rule == TRule::NakedSingle && earlier.Number == 0 && earlier.Row == step.Row &&
            earlier.Col == step.Col)
            hint.Why = earlier.Rule; // the last rule that took a candidate of the cell
    }
    TExplanation explanation = Explain(state, numbers, hint.Chain);
    hint.Text = Sentences(explanation.Sentences);
    hint.Cells = std::move(explanation.Cells);
    hint.Circles = std::move(explanation.Circles);
    return true;
}

// Where the rules place nothing: the first empty cell whose number differs between
// solutions, else (one solution) the first empty cell.
THint Choice(const TGameState& state, const TNumbers& numbers) {
    THint hint;
    TNumbers completion{};
    FindCompletion(state, numbers, completion);
    const std::int32_t n = state.Size;
    for (std::int32_t r = 0; r < n; ++r) {
        for (std::int32_t c = 0; c < n; ++c) {
            if (numbers[r][c] != 0)
                continue;
            if (hint.Row == -1) { // the first empty cell, in case no cell is free
                hint.Kind = THintKind::OnlyChoice;
                hint.Row = r, hint.Col = c, hint.Number = completion[r][c];
            }
            TNumbers other = numbers;
            for (std::int32_t v = 1; v <= n; ++v) {
                if (v == completion[r][c])
                    continue;
                other[r][c] = v;
                if (CountSolutions(state, other, 1) > 0) {
                    hint.Kind = THintKind::FreeChoice;
                    hint.Row = r, hint.Col = c, hint.Number = completion[r][c];
                    hint.Text =
                        Fill(hintwords::FreeChoice, {CellWords(r, c), std::to_string(hint.Number)});
                    return hint;
                }
            }
        }
    }
    if (hint.Row != -1)
        hint.Text = Fill(hintwords::OnlyChoice,
                         {CellWords(hint.Row, hint.Col), std::to_string(hint.Number)});
    return hint;
}

} // namespace

THint FindHint(const TGameState& state, const TNumbers& numbers) {
    if (state.Size < 4 || state.Size > 6)
        return {};
    if (!Completable(state, numbers))
        return WrongNumber(state, numbers);
    THint hint;
    if (NextStep(state, numbers, hint))
        return hint;
    hint = Choice(state, numbers);
    if (hint.Row == -1) {
        hint.Kind = THintKind::Complete;
        hint.Text = hintwords::Complete;
    }
    return hint;
}

} // namespace diagora
