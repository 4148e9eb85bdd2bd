// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Hints: a wrong number, then wrong notes, then the smallest step of reasoning from what
// the player knows, then a free choice.
#include "model/hint.h"

#include "model/circles.h"
#include "model/reasoning/engine.h"
#include "model/rules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace diagora {
namespace {

enum class TAnswer : std::uint8_t { No, Yes, Unknown };

// The solver over the board's circles with the search steps the hint has left for all
// its calls together.  Yes and No are sure; Unknown is a search cut short at the bound.
// Each call may still take one step when none are left, so a contradiction that the
// numbers show at once is still found.
class TBoundedSolver {
public:
    TBoundedSolver(const detail::TCircles& circles, std::int64_t nodes)
        : circles_(circles), nodes_(nodes) {}

    // Whether given can be completed, each cell's number among allowed where it is set;
    // on Yes, the completion when one is asked for.
    TAnswer Completable(const TNumbers& given, const TCandidates* allowed = nullptr,
                        TNumbers* completion = nullptr) {
        switch (detail::CountFillings(circles_, detail::AllCircles(circles_), given, 1, completion,
                                      &nodes_, nullptr, allowed)) {
        case 0:
            return TAnswer::No;
        case 1:
            return TAnswer::Yes;
        default:
            return TAnswer::Unknown;
        }
    }

private:
    const detail::TCircles& circles_;
    std::int64_t nodes_;
};

// How far the rules of tier get from the numbers and what the player knows of the
// other cells (as a TReasoning holds them).
TOutcome OutcomeFrom(const detail::TCircles& circles, const TNumbers& numbers,
                     const TCandidates& known, TTier tier) {
    detail::TEngine engine(circles, detail::AllCircles(circles), tier, nullptr);
    if (!engine.Load(numbers, known))
        return TOutcome::Contradiction;
    return engine.Run(nullptr);
}

// Whether the rules of tier two find that numbers cannot be completed.
bool SurelyDead(const detail::TCircles& circles, const TNumbers& numbers) {
    return detail::ReasonOver(circles, detail::AllCircles(circles), &numbers, TTier::Two,
                              nullptr) == TOutcome::Contradiction;
}

std::vector<TSpot> FilledCells(const TNumbers& numbers, std::int32_t n) {
    std::vector<TSpot> filled;
    for (std::int32_t r = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c)
            if (numbers[r][c] != 0)
                filled.push_back({r, c});
    return filled;
}

// ---------------------------------------------------------------------------------
// A wrong number.

// A fault the board shows: the mistake, with the one cell that makes it, or the two
// whose numbers make it together (Second -1 for one).
struct TConflict {
    TMistake Mistake;
    TSpot First, Second;
};

// The first fault of the numbers, in the order of FindHint's contract.
std::optional<TConflict> FirstConflict(const detail::TCircles& circles, const TNumbers& numbers,
                                       std::int32_t n) {
    TConflict found;
    for (std::int32_t r = 0; r < n; ++r) {
        for (std::int32_t c = 0; c < n; ++c) {
            if (numbers[r][c] != 0 && (numbers[r][c] < 1 || numbers[r][c] > n)) {
                found.Mistake.Kind = TMistakeKind::OutOfRange;
                found.First = {r, c};
                return found;
            }
        }
    }
    // The first cell of a line, in its order, whose number an earlier one holds.
    for (const TLine line : {TLine::Row, TLine::Column}) {
        for (std::int32_t i = 0; i < n; ++i) {
            const auto at = [&](std::int32_t k) {
                return line == TLine::Row ? TSpot{i, k} : TSpot{k, i};
            };
            std::array<std::int32_t, 7> seen;
            seen.fill(-1);
            for (std::int32_t k = 0; k < n; ++k) {
                const std::int32_t v = numbers[at(k).Row][at(k).Col];
                if (v == 0)
                    continue;
                if (seen[v] >= 0) {
                    found.Mistake.Kind = TMistakeKind::Repeat;
                    found.Mistake.Line = line;
                    found.Mistake.Index = i;
                    found.First = at(seen[v]);
                    found.Second = at(k);
                    return found;
                }
                seen[v] = k;
            }
        }
    }
    const auto spot = [](int cell) { return TSpot{cell / CellStride, cell % CellStride}; };
    const auto number = [&](int cell) { return numbers[cell / CellStride][cell % CellStride]; };
    for (int i = 0; i < circles.Count; ++i) {
        const detail::TCircle& circle = circles.List[i];
        found.Mistake.Kind = TMistakeKind::Circle;
        found.Mistake.Point = {circle.Row, circle.Col};
        for (int k = 0; k < detail::Corners; ++k) {
            const std::int32_t v = number(circle.Cells[k]);
            if (v != 0 && (!(circle.Corner & NumberBit(v)) ||
                           (circle.Arithmetic && !(circle.Partner[k][v - 1] & AllNumbers(n))))) {
                found.First = spot(circle.Cells[k]);
                return found;
            }
        }
        if (!circle.Arithmetic)
            continue;
        // The diagonals tl-br and tr-bl; the first of each in reading order.
        for (const int k : {0, 1}) {
            const int o = detail::Opposite(k);
            const std::int32_t v = number(circle.Cells[k]), w = number(circle.Cells[o]);
            if (v != 0 && w != 0 && !(circle.Partner[k][v - 1] & NumberBit(w))) {
                found.First = spot(circle.Cells[k]);
                found.Second = spot(circle.Cells[o]);
                found.Mistake.Other = found.Second;
                return found;
            }
        }
    }
    return std::nullopt;
}

// Of two numbers that break a rule together, the one to name: the one that no filling
// has in its cell, else the one whose clearing surely lets the others be completed,
// else the later one.
TSpot Blame(TBoundedSolver& solver, const TNumbers& numbers, TSpot first, TSpot second) {
    const auto alone = [&](TSpot s) {
        TNumbers one{};
        one[s.Row][s.Col] = numbers[s.Row][s.Col];
        return solver.Completable(one);
    };
    const TAnswer firstAlone = alone(first), secondAlone = alone(second);
    if (firstAlone == TAnswer::No && secondAlone != TAnswer::No)
        return first;
    if (secondAlone == TAnswer::No && firstAlone != TAnswer::No)
        return second;
    const auto clearing = [&](TSpot s) {
        TNumbers rest = numbers;
        rest[s.Row][s.Col] = 0;
        return solver.Completable(rest) == TAnswer::Yes;
    };
    if (!clearing(second) && clearing(first))
        return first;
    return second;
}

// For numbers without a fault the board shows that surely cannot be completed: the first
// number whose clearing surely lets the others be completed, with base the numbers
// themselves; else the first that the numbers before it, those kept, surely cannot be
// completed with, with base those numbers and it.  Row -1 when none is sure.
TSpot DeadNumber(TBoundedSolver& solver, const detail::TCircles& circles, const TNumbers& numbers,
                 std::int32_t n, TNumbers& base) {
    const std::vector<TSpot> filled = FilledCells(numbers, n);
    for (const TSpot x : filled) {
        TNumbers rest = numbers;
        rest[x.Row][x.Col] = 0;
        if (!SurelyDead(circles, rest) && solver.Completable(rest) == TAnswer::Yes) {
            base = numbers;
            return x;
        }
    }
    TNumbers kept{};
    for (const TSpot x : filled) {
        kept[x.Row][x.Col] = numbers[x.Row][x.Col];
        if (SurelyDead(circles, kept) || solver.Completable(kept) == TAnswer::No) {
            base = kept;
            return x;
        }
    }
    return {};
}

// Where reasoning from base, which cannot be completed, shows it: at the easiest tier
// that reaches a contradiction, the cell a step left with no number (the circle, when a
// circle's own cells took the last), else a number with no place in a line; NoFilling
// when no tier gets there.
void FindDeadEnd(const detail::TCircles& circles, const TNumbers& base, std::int32_t n,
                 TMistake& mistake) {
    mistake.Kind = TMistakeKind::DeadEnd;
    for (const TTier tier : {TTier::One, TTier::Two, TTier::Three}) {
        TReasoning reasoning;
        detail::ReasonOver(circles, detail::AllCircles(circles), &base, tier, &reasoning);
        if (reasoning.Outcome != TOutcome::Contradiction)
            continue;
        const TCandidates& left = reasoning.Candidates;
        // The step that emptied a cell: the last about a cell left with nothing (a
        // placement's Exclusions go on past it).
        const auto emptied =
            std::find_if(reasoning.Steps.rbegin(), reasoning.Steps.rend(),
                         [&](const TStep& step) { return left[step.Row][step.Col] == 0; });
        if (emptied != reasoning.Steps.rend()) {
            if (emptied->Rule == TRule::CircleDiagonal || emptied->Rule == TRule::CircleFourCells) {
                mistake.End = TDeadEnd::Circle;
                mistake.Point = {emptied->SourceRow, emptied->SourceCol};
            } else {
                mistake.End = TDeadEnd::Cell;
                mistake.Other = {emptied->Row, emptied->Col};
            }
            return;
        }
        for (const TLine line : {TLine::Row, TLine::Column}) {
            for (std::int32_t i = 0; i < n; ++i) {
                TNumberSet have = 0;
                for (std::int32_t k = 0; k < n; ++k)
                    have |= line == TLine::Row ? left[i][k] : left[k][i];
                if (const auto missing = static_cast<TNumberSet>(AllNumbers(n) & ~have)) {
                    mistake.End = TDeadEnd::Line;
                    mistake.Line = line;
                    mistake.Index = i;
                    mistake.Number =
                        detail::OnlyNumber(static_cast<TNumberSet>(missing & -missing));
                    return;
                }
            }
        }
        for (std::int32_t r = 0; r < n; ++r) {
            for (std::int32_t c = 0; c < n; ++c) {
                if (left[r][c] == 0) {
                    mistake.End = TDeadEnd::Cell;
                    mistake.Other = {r, c};
                    return;
                }
            }
        }
    }
    mistake.Kind = TMistakeKind::NoFilling;
}

// The outlines of a wrong number: its cell, and what its reason names.
void OutlineMistake(THint& hint, std::int32_t n) {
    hint.Look.Cells = {{hint.Row, hint.Col}};
    const TMistake& mistake = hint.Mistake;
    if (mistake.Other.Row >= 0)
        hint.Shows.Cells.push_back(mistake.Other);
    if (mistake.Point.Row >= 0)
        hint.Shows.Circles.push_back(mistake.Point);
    if (mistake.Kind == TMistakeKind::Repeat ||
        (mistake.Kind == TMistakeKind::DeadEnd && mistake.End == TDeadEnd::Line)) {
        hint.Shows.Cells.clear();
        for (std::int32_t k = 0; k < n; ++k)
            hint.Shows.Cells.push_back(mistake.Line == TLine::Row ? TSpot{mistake.Index, k}
                                                                  : TSpot{k, mistake.Index});
    }
}

// For numbers that surely cannot be completed: the number that cannot stay, with its
// reason; Row -1 when none is sure.
THint WrongNumber(TBoundedSolver& solver, const detail::TCircles& circles, const TNumbers& numbers,
                  std::int32_t n, const std::optional<TConflict>& conflict) {
    THint hint;
    hint.Kind = THintKind::WrongNumber;
    TSpot wrong;
    if (conflict) {
        hint.Mistake = conflict->Mistake;
        wrong = conflict->First;
        if (conflict->Second.Row >= 0) {
            wrong = Blame(solver, numbers, conflict->First, conflict->Second);
            hint.Mistake.Other = wrong == conflict->First ? conflict->Second : conflict->First;
            if (hint.Mistake.Kind == TMistakeKind::Circle)
                hint.Mistake.Number = numbers[hint.Mistake.Other.Row][hint.Mistake.Other.Col];
        }
    } else {
        TNumbers base{};
        wrong = DeadNumber(solver, circles, numbers, n, base);
        if (wrong.Row < 0)
            return {};
        FindDeadEnd(circles, base, n, hint.Mistake);
    }
    hint.Row = wrong.Row;
    hint.Col = wrong.Col;
    hint.Number = numbers[wrong.Row][wrong.Col];
    OutlineMistake(hint, n);
    return hint;
}

// ---------------------------------------------------------------------------------
// Wrong notes.

// For numbers that can be completed and notes that, with them, surely cannot: the notes
// that are a mistake, as FindHint's contract orders them; Row -1 when none is sure.
THint WrongNotes(TBoundedSolver& solver, const detail::TCircles& circles, const TNumbers& numbers,
                 const TCandidates& notes, const TCandidates& known, const TCandidates& free,
                 const std::vector<TSpot>& noted) {
    THint hint;
    hint.Kind = THintKind::WrongNotes;
    const auto sure = [&](const TCandidates& trial) {
        if (OutcomeFrom(circles, numbers, trial, TTier::Two) == TOutcome::Contradiction)
            return TAnswer::No;
        return solver.Completable(numbers, &trial);
    };
    const auto found = [&](TSpot x, TNotesMistake why) {
        hint.Row = x.Row;
        hint.Col = x.Col;
        hint.Notes = static_cast<TNumberSet>(notes[x.Row][x.Col] & AllNumbers(circles.N));
        hint.Mistake.Notes = why;
        hint.Look.Cells = {x};
        hint.Leaves = {{x.Row, x.Col, 0}};
        return hint;
    };
    for (const TSpot x : noted) {
        TCandidates trial = free;
        trial[x.Row][x.Col] = known[x.Row][x.Col];
        if (sure(trial) == TAnswer::No)
            return found(x, TNotesMistake::Alone);
    }
    for (const TSpot x : noted) {
        TCandidates trial = known;
        trial[x.Row][x.Col] = free[x.Row][x.Col];
        if (OutcomeFrom(circles, numbers, trial, TTier::Two) != TOutcome::Contradiction &&
            solver.Completable(numbers, &trial) == TAnswer::Yes)
            return found(x, TNotesMistake::Others);
    }
    TCandidates trial = free;
    for (const TSpot x : noted) {
        trial[x.Row][x.Col] = known[x.Row][x.Col];
        if (sure(trial) == TAnswer::No)
            return found(x, TNotesMistake::Earlier);
    }
    return {};
}

// ---------------------------------------------------------------------------------
// The smallest step.

// Whether two steps that take numbers have the same reason: the same rule, applied to
// the same circles, line, cells and numbers.
bool SameReason(const TStep& a, const TStep& b) {
    return a.Rule == b.Rule && a.SourceRow == b.SourceRow && a.SourceCol == b.SourceCol &&
           a.PartnerRow == b.PartnerRow && a.PartnerCol == b.PartnerCol && a.Line == b.Line &&
           a.Index == b.Index && a.Cells == b.Cells && a.Numbers == b.Numbers;
}

// One step: the applications of a rule, a cell each, that leave their cells alike.
struct TGroup {
    std::vector<TStep> Steps;
    std::vector<TPremise> Premises; // a cell each
};

// The steps of one rule's list: a placement alone; the cells of one pair, triple, fish
// or hidden pair together; the cells a circle (or two) takes the same numbers from.
std::vector<TGroup> GroupsOf(const std::vector<TApplication>& list) {
    std::vector<TGroup> groups;
    for (const TApplication& application : list) {
        const TStep& step = application.Step;
        const bool circle = RuleEntry(step.Rule).Circles > 0;
        const auto same = [&](const TGroup& group) {
            const TStep& first = group.Steps.front();
            return first.Number == 0 && SameReason(first, step) &&
                   (!circle || first.Removed == step.Removed);
        };
        auto at =
            step.Number != 0 ? groups.end() : std::find_if(groups.begin(), groups.end(), same);
        if (at == groups.end()) {
            groups.emplace_back();
            at = groups.end() - 1;
        }
        // A cell that two circles of a pair share is one step of the pair's.
        const auto twice = std::find_if(at->Steps.begin(), at->Steps.end(), [&](const TStep& s) {
            return s.Row == step.Row && s.Col == step.Col;
        });
        if (twice == at->Steps.end())
            at->Steps.push_back(step);
        else
            twice->Removed |= step.Removed;
        for (const TPremise& premise : application.Premises) {
            const auto cell =
                std::find_if(at->Premises.begin(), at->Premises.end(), [&](const TPremise& p) {
                    return p.Row == premise.Row && p.Col == premise.Col;
                });
            if (cell == at->Premises.end())
                at->Premises.push_back(premise);
            else
                cell->Numbers |= premise.Numbers;
        }
    }
    return groups;
}

// The cells of a line, in order.
std::vector<TSpot> LineSpots(TLine line, std::int32_t index, std::int32_t n) {
    std::vector<TSpot> cells;
    for (std::int32_t k = 0; k < n; ++k)
        cells.push_back(line == TLine::Row ? TSpot{index, k} : TSpot{k, index});
    return cells;
}

std::vector<TSpot> SpotsOf(TCellSet cells) {
    std::vector<TSpot> spots;
    for (int cell = 0; cell < 36; ++cell)
        if (cells >> cell & 1u)
            spots.push_back({cell / CellStride, cell % CellStride});
    return spots;
}

// The hint of one step on what the player knows: what it says, the cells it changes
// and what they keep, and where to look (the circles of a circle rule, the line of a
// hidden single, the cells of a group, the cell of a naked single).
THint StepHint(TGroup group, const TCandidates& known, std::int32_t n) {
    THint hint;
    hint.Kind = THintKind::NextStep;
    const TStep& first = group.Steps.front();
    hint.Row = first.Row;
    hint.Col = first.Col;
    hint.Number = first.Number;
    TClaim& claim = hint.Claim;
    claim.Reason = first;
    const TRuleEntry& rule = RuleEntry(first.Rule);
    if (rule.Circles >= 1)
        hint.Look.Circles.push_back({first.SourceRow, first.SourceCol});
    if (rule.Circles >= 2)
        hint.Look.Circles.push_back({first.PartnerRow, first.PartnerCol});
    if (first.Number != 0) {
        claim.Kind = TClaimKind::Places;
        claim.Cells = CellBit(first.Row, first.Col);
        claim.Numbers = NumberBit(first.Number);
        if (first.Rule == TRule::HiddenSingle)
            hint.Look.Cells = LineSpots(first.Line, first.Index, n);
        else
            hint.Look.Cells = {{first.Row, first.Col}};
        hint.Shows.Cells = {{first.Row, first.Col}};
    } else {
        TNumberSet removed = 0;
        std::optional<TNumberSet> kept;
        bool alike = true;
        for (const TStep& step : group.Steps) {
            claim.Cells |= CellBit(step.Row, step.Col);
            removed |= step.Removed;
            const auto left = static_cast<TNumberSet>(known[step.Row][step.Col] & ~step.Removed);
            alike = alike && (!kept || *kept == left);
            kept = left;
            hint.Leaves.push_back({step.Row, step.Col, left});
        }
        const bool few = alike && detail::CountOf(*kept) <= FewNumbers;
        claim.Kind = few ? TClaimKind::Keeps : TClaimKind::RulesOut;
        claim.Numbers = few ? *kept : removed;
        hint.Look.Cells = SpotsOf(first.Cells);
        hint.Shows.Cells = SpotsOf(claim.Cells);
        hint.Row = hint.Shows.Cells.front().Row;
        hint.Col = hint.Shows.Cells.front().Col;
    }
    hint.Steps = std::move(group.Steps);
    hint.Premises = std::move(group.Premises);
    return hint;
}

// The easiest single step on what the player knows (FindHint's contract); false when no
// rule applies.
bool SmallestStep(const detail::TCircles& circles, const TNumbers& numbers,
                  const TCandidates& known, std::int32_t n, THint& hint) {
    std::vector<TApplication> list;
    detail::TEngine engine(circles, &list);
    if (!engine.Load(numbers, known))
        return false;
    for (const TTier tier : {TTier::One, TTier::Two, TTier::Three}) {
        std::optional<TGroup> best;
        for (const TRuleEntry& rule : RuleTable) {
            if (rule.Tier != tier)
                continue;
            list.clear();
            engine.ListRule(rule.Rule);
            for (TGroup& group : GroupsOf(list))
                if (!best || group.Premises.size() < best->Premises.size())
                    best = std::move(group);
        }
        if (best) {
            hint = StepHint(std::move(*best), known, n);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------
// A choice, and the hints about no cell.

// Where no rule applies, for numbers and what the player knows that completion keeps:
// the first empty cell where the solver surely keeps them with another number, else the
// first where it surely keeps them with no other (in both cases completion's number),
// else nothing (Row -1: a full board, or no cell was sure within the bound).
THint Choice(TBoundedSolver& solver, const TNumbers& numbers, const TCandidates& known,
             const TNumbers& completion, std::int32_t n) {
    THint only;
    for (std::int32_t r = 0; r < n; ++r) {
        for (std::int32_t c = 0; c < n; ++c) {
            if (numbers[r][c] != 0)
                continue;
            TNumbers other = numbers;
            bool sure = true; // every other number there surely leads nowhere
            for (std::int32_t v = 1; v <= n; ++v) {
                if (v == completion[r][c] || !HasNumber(known[r][c], v))
                    continue;
                other[r][c] = v;
                const TAnswer answer = solver.Completable(other, &known);
                if (answer == TAnswer::Yes) {
                    THint hint;
                    hint.Kind = THintKind::FreeChoice;
                    hint.Row = r, hint.Col = c, hint.Number = completion[r][c];
                    hint.Look.Cells = {{r, c}};
                    return hint;
                }
                sure = sure && answer == TAnswer::No;
            }
            if (sure && only.Row == -1) {
                only.Kind = THintKind::OnlyChoice;
                only.Row = r, only.Col = c, only.Number = completion[r][c];
                only.Look.Cells = {{r, c}};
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

TCandidates Knowledge(const TGameState& state, const TNumbers& numbers, const TCandidates& notes) {
    TCandidates known{};
    const std::int32_t n = state.Size;
    if (n < 4 || n > 6)
        return known;
    std::array<TNumberSet, 6> rows{}, cols{};
    const auto valid = [&](std::int32_t v) { return v >= 1 && v <= n; };
    for (std::int32_t r = 0; r < n; ++r) {
        for (std::int32_t c = 0; c < n; ++c) {
            if (valid(numbers[r][c])) {
                rows[r] |= NumberBit(numbers[r][c]);
                cols[c] |= NumberBit(numbers[r][c]);
            }
        }
    }
    for (std::int32_t r = 0; r < n; ++r) {
        for (std::int32_t c = 0; c < n; ++c) {
            const std::int32_t v = numbers[r][c];
            const auto free = static_cast<TNumberSet>(AllNumbers(n) & ~(rows[r] | cols[c]));
            const auto noted = static_cast<TNumberSet>(notes[r][c] & AllNumbers(n));
            if (v != 0)
                known[r][c] = valid(v) ? NumberBit(v) : 0;
            else
                known[r][c] = noted ? static_cast<TNumberSet>(noted & free) : free;
        }
    }
    return known;
}

THint FindHint(const TGameState& state, const TNumbers& numbers) {
    return FindHint(state, numbers, TCandidates{}, HintSearchNodes);
}

THint FindHint(const TGameState& state, const TNumbers& numbers, const TCandidates& notes) {
    return FindHint(state, numbers, notes, HintSearchNodes);
}

THint FindHint(const TGameState& state, const TNumbers& numbers, const TCandidates& notes,
               std::int64_t searchNodes) {
    const std::int32_t n = state.Size;
    if (n < 4 || n > 6)
        return {};
    const detail::TCircles circles = detail::CompileCircles(state);
    TBoundedSolver solver(circles, searchNodes);

    // The numbers first: a fault the board shows, or none that the solver finds.
    const std::optional<TConflict> conflict = FirstConflict(circles, numbers, n);
    TNumbers completion{};
    TAnswer answer = conflict ? TAnswer::No : solver.Completable(numbers, nullptr, &completion);
    if (answer == TAnswer::Unknown && SurelyDead(circles, numbers))
        answer = TAnswer::No;
    if (answer == TAnswer::No) {
        switch (solver.Completable(TNumbers{})) {
        case TAnswer::No:
            return HintWithoutCell(THintKind::NoSolution);
        case TAnswer::Unknown:
            if (!conflict)
                return HintWithoutCell(THintKind::NoSureHint);
            break;
        case TAnswer::Yes:
            break;
        }
        const THint hint = WrongNumber(solver, circles, numbers, n, conflict);
        return hint.Row == -1 ? HintWithoutCell(THintKind::NoSureHint) : hint;
    }

    // Then the notes, with the numbers: a completion of both, or the notes that are wrong.
    const TCandidates known = Knowledge(state, numbers, notes);
    const TCandidates free = Knowledge(state, numbers, TCandidates{});
    std::vector<TSpot> noted;
    for (std::int32_t r = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c)
            if (numbers[r][c] == 0 && (notes[r][c] & AllNumbers(n)) != 0)
                noted.push_back({r, c});
    if (!noted.empty()) {
        TAnswer kept = solver.Completable(numbers, &known, &completion);
        if (kept == TAnswer::Unknown &&
            OutcomeFrom(circles, numbers, known, TTier::Two) == TOutcome::Contradiction)
            kept = TAnswer::No;
        if (kept == TAnswer::No) {
            // Notes are a mistake only beside numbers that surely can be completed.
            const THint hint = answer == TAnswer::Yes
                                   ? WrongNotes(solver, circles, numbers, notes, known, free, noted)
                                   : THint{};
            return hint.Row == -1 ? HintWithoutCell(THintKind::NoSureHint) : hint;
        }
        answer = answer == TAnswer::Yes ? kept : answer;
    }

    // The rules' steps are sure whether or not the board can be completed.
    THint hint;
    if (SmallestStep(circles, numbers, known, n, hint))
        return hint;
    if (answer == TAnswer::Unknown)
        return HintWithoutCell(THintKind::NoSureHint);
    hint = Choice(solver, numbers, known, completion, n);
    if (hint.Row != -1)
        return hint;
    for (std::int32_t r = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c)
            if (numbers[r][c] == 0)
                return HintWithoutCell(THintKind::NoSureHint);
    return HintWithoutCell(THintKind::Complete);
}

} // namespace diagora
