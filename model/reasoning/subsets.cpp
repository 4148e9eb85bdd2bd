// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The subsets of tier two, within one row or column: naked pairs and triples (cells
// that hold only as many numbers between them), and hidden pairs (numbers that fit
// only as many cells).  A hidden triple needs no rule of its own: in a line of at most
// six cells it is always a naked single, pair or triple of the line's other cells.
#include "model/reasoning/engine.h"

#include <bit>

namespace diagora::detail {
namespace {

// The reason of a pair or triple: its rule, its line, and its cells given by positions.
TStep LineStep(TRule rule, const TLineCells& line, unsigned positions) {
    TStep why;
    why.Rule = rule;
    why.Line = line.Line;
    why.Index = static_cast<std::int8_t>(line.Index);
    for (unsigned p = positions; p; p &= p - 1)
        why.Cells |= std::uint64_t{1} << line.Cells[std::countr_zero(p)];
    return why;
}

// size cells of a line, none placed, whose candidates together are size numbers: no
// other cell of the line can hold those numbers.  The first such group that takes
// anything is applied.  Premise: the group's cells lack every other number.
bool NakedSubsets(TEngine& engine, int size) {
    const TRule rule = size == 2 ? TRule::NakedPair : TRule::NakedTriple;
    const int n = engine.N();
    for (int l = 0; l < 2 * n; ++l) {
        const TLineCells& line = engine.Line(l);
        unsigned open = 0; // positions in the line
        for (int i = 0; i < line.Size; ++i)
            if (!engine.Placed(line.Cells[i]))
                open |= 1u << i;
        if (CountOf(open) <= size)
            continue;
        for (unsigned group = open; group; group = (group - 1) & open) {
            if (CountOf(group) != size)
                continue;
            TNumberSet numbers = 0;
            for (unsigned g = group; g; g &= g - 1)
                numbers |= engine.Cand(line.Cells[std::countr_zero(g)]);
            if (CountOf(numbers) != size)
                continue;
            TStep why = LineStep(rule, line, group);
            why.Numbers = numbers;
            if (engine.Explaining()) {
                engine.Relying();
                for (unsigned g = group; g; g &= g - 1)
                    engine.Rely(line.Cells[std::countr_zero(g)], AllNumbers(n));
            }
            bool changed = false;
            for (unsigned rest = open & ~group; rest; rest &= rest - 1)
                changed |= engine.Take(line.Cells[std::countr_zero(rest)], numbers, why);
            if (changed && !engine.Listing())
                return true;
        }
    }
    return false;
}

} // namespace

bool NakedPairs(TEngine& engine) {
    return NakedSubsets(engine, 2);
}

bool NakedTriples(TEngine& engine) {
    return NakedSubsets(engine, 3);
}

// Two numbers, neither placed in a line, whose places in it are the same two cells:
// those cells can hold nothing else.  The first such pair that takes anything is
// applied.  Premise: the line's other cells lack both numbers.
bool HiddenPairs(TEngine& engine) {
    constexpr int size = 2;
    const int n = engine.N();
    for (int l = 0; l < 2 * n; ++l) {
        const TLineCells& line = engine.Line(l);
        std::array<unsigned, 6> places{}; // by number, positions in the line
        TNumberSet placed = 0;
        unsigned open = 0;
        for (int i = 0; i < line.Size; ++i) {
            const int cell = line.Cells[i];
            if (engine.Placed(cell)) {
                placed |= engine.Cand(cell);
                continue;
            }
            open |= 1u << i;
            for (TNumberSet m = engine.Cand(cell); m; m &= static_cast<TNumberSet>(m - 1))
                places[std::countr_zero(static_cast<unsigned>(m))] |= 1u << i;
        }
        if (CountOf(open) <= size)
            continue;
        const unsigned free = AllNumbers(n) & ~placed;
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
            if (engine.Explaining()) {
                engine.Relying();
                for (int i = 0; i < line.Size; ++i)
                    if (!(cells >> i & 1u))
                        engine.Rely(line.Cells[i], static_cast<TNumberSet>(group));
            }
            bool changed = false;
            for (unsigned g = cells; g; g &= g - 1)
                changed |= engine.Take(line.Cells[std::countr_zero(g)],
                                       static_cast<TNumberSet>(~group), why);
            if (changed && !engine.Listing())
                return true;
        }
    }
    return false;
}

} // namespace diagora::detail
