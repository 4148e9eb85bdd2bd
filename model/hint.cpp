// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Hints: the wrong number first, then the next step of reasoning, then a free choice.
#include "model/hint.h"

#include "model/rules.h"
#include "model/words.h"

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
    hint.Text = CellWords(hint.Row, hint.Col) + ": the " + std::to_string(hint.Number) +
                " there cannot be part of a solution.";
    return hint;
}

std::string LineWords(TLine line, std::int32_t index) {
    return (line == TLine::Row ? "row " : "column ") + std::to_string(index + 1);
}

std::string NumbersWords(std::uint8_t numbers) {
    std::vector<std::string> words;
    for (int v = 1; v <= 6; ++v)
        if (numbers >> (v - 1) & 1u)
            words.push_back(std::to_string(v));
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i)
        text += (i == 0 ? "" : i + 1 == words.size() ? " and " : ", ") + words[i];
    return text;
}

// Why a cell had one candidate left: the step that took the last but one.
std::string NakedSingleReason(const TGameState& state, const TStep& placed, const TStep* last) {
    const std::string rest = " leaves it no other number.";
    if (!last || last->Rule == TRule::Exclusion)
        return "every other number stands in its row or column already.";
    const auto circle = [&] {
        return "the circle " + CircleWords(state.Operators[last->SourceRow][last->SourceCol]) +
               " at its " + CornerWords(placed.Row, placed.Col, last->SourceRow, last->SourceCol);
    };
    switch (last->Rule) {
    case TRule::CircleDiagonal:
        return circle() + rest;
    case TRule::CircleFourCells:
        return "the four cells round " + circle() + " leave it no other number.";
    case TRule::NakedPair:
        return "the pair " + NumbersWords(last->Numbers) + " in " +
               LineWords(last->Line, last->Index) + rest;
    case TRule::NakedTriple:
        return "the triple " + NumbersWords(last->Numbers) + " in " +
               LineWords(last->Line, last->Index) + rest;
    case TRule::HiddenPair:
        return NumbersWords(last->Numbers) + " have only two places in " +
               LineWords(last->Line, last->Index) + ", which" + rest;
    case TRule::XWing:
    case TRule::Swordfish:
        return FishWords(last->Numbers, last->Line == TLine::Row, last->Cells) + rest;
    case TRule::CircleAndLines:
        return circle() + ", with a place for every number in its rows and columns," + rest;
    case TRule::CirclePair:
        return "the circles " + CircleWords(state.Operators[last->SourceRow][last->SourceCol]) +
               " " + PointWords(last->SourceRow, last->SourceCol) + " and " +
               CircleWords(state.Operators[last->PartnerRow][last->PartnerCol]) + " " +
               PointWords(last->PartnerRow, last->PartnerCol) +
               ", taken together, leave it no other number.";
    default:
        return "no other number fits there.";
    }
}

// The first cell the engine fills from the numbers, and why.
bool NextStep(const TGameState& state, const TNumbers& numbers, THint& hint) {
    const TReasoning reasoning = Reason(state, numbers, TTier::Three);
    for (std::size_t i = 0; i < reasoning.Steps.size(); ++i) {
        const TStep& step = reasoning.Steps[i];
        if (step.Number == 0 || numbers[step.Row][step.Col] != 0)
            continue;
        hint.Kind = THintKind::NextStep;
        hint.Row = step.Row;
        hint.Col = step.Col;
        hint.Number = step.Number;
        hint.Step = step;
        const std::string must =
            CellWords(step.Row, step.Col) + " must be " + std::to_string(step.Number) + ": ";
        if (step.Rule == TRule::HiddenSingle) {
            hint.Why = TRule::HiddenSingle;
            hint.Text = must + std::to_string(step.Number) + " has no other place in " +
                        LineWords(step.Line, step.Index) + ".";
            return true;
        }
        const TStep* last = nullptr;
        for (std::size_t k = 0; k < i; ++k) {
            const TStep& earlier = reasoning.Steps[k];
            if (earlier.Number == 0 && earlier.Row == step.Row && earlier.Col == step.Col)
                last = &earlier;
        }
        hint.Why = last ? last->Rule : TRule::Exclusion;
        hint.Text = must + NakedSingleReason(state, step, last);
        return true;
    }
    return false;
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
                    hint.Text = CellWords(r, c) + " can be " + std::to_string(hint.Number) +
                                ": the puzzle allows more than one solution here.";
                    return hint;
                }
            }
        }
    }
    if (hint.Row != -1)
        hint.Text = CellWords(hint.Row, hint.Col) + " must be " + std::to_string(hint.Number) +
                    ": no other number there leads to a solution.";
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
        hint.Text = "Every cell holds a number that fits: press \"Done\" to have them judged.";
    }
    return hint;
}

} // namespace diagora
