// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The singles of tier one, which place numbers: a cell with one candidate left, and a
// number with one place left in a row or column.  (Exclusion, the third rule about
// lines, comes with every placement: TEngine::Place.)
#include "model/reasoning/engine.h"

#include <bit>

namespace diagora::detail {

// Every open cell with one candidate gets it, in the order of the cells, each placement
// taking its number from its lines before the next cell is looked at.  Premise: the
// cell lacks every other number.
bool NakedSingles(TEngine& engine) {
    TStep why;
    why.Rule = TRule::NakedSingle;
    bool changed = false;
    for (std::uint64_t cells = engine.OpenCells(); cells && !engine.Broken(); cells &= cells - 1) {
        const int cell = std::countr_zero(cells);
        if (!engine.Placed(cell) && Single(engine.Cand(cell))) {
            if (engine.Explaining()) {
                engine.Relying();
                engine.Rely(cell, AllNumbers(engine.N()));
            }
            engine.Place(cell, OnlyNumber(engine.Cand(cell)), why);
            changed = true;
        }
    }
    return changed || engine.Broken();
}

// Line by line, each number, not yet placed in the line, that only one of its open
// cells can hold goes there, the smallest first; a number that no cell of a line can
// hold any more is a contradiction.  Premise: every other cell of the line lacks it.
bool HiddenSingles(TEngine& engine) {
    const int lines = 2 * engine.N();
    const TNumberSet all = AllNumbers(engine.N());
    bool changed = false;
    for (int l = 0; l < lines; ++l) {
        const TLineCells& line = engine.Line(l);
        TStep why;
        why.Rule = TRule::HiddenSingle;
        why.Line = line.Line;
        why.Index = static_cast<std::int8_t>(line.Index);
        TNumberSet listed = 0; // while listing, the singles listed (none is placed)
        for (;;) {
            TNumberSet once = 0, twice = 0, placed = 0;
            for (int i = 0; i < line.Size; ++i) {
                const int cell = line.Cells[i];
                if (engine.Placed(cell)) {
                    placed |= engine.Cand(cell);
                } else {
                    twice |= once & engine.Cand(cell);
                    once |= engine.Cand(cell);
                }
            }
            if (all & ~(once | placed)) {
                engine.Break(); // a number with no place left in the line
                return true;
            }
            const TNumberSet singles = once & ~twice & ~placed & ~listed;
            if (!singles)
                break;
            const TNumberSet bit = singles & -singles;
            if (engine.Explaining()) {
                engine.Relying();
                for (int i = 0; i < line.Size; ++i)
                    engine.Rely(line.Cells[i], bit);
            }
            for (int i = 0; i < line.Size; ++i) {
                const int cell = line.Cells[i];
                if (!engine.Placed(cell) && (engine.Cand(cell) & bit)) {
                    engine.Place(cell, OnlyNumber(bit), why);
                    break;
                }
            }
            if (engine.Listing())
                listed |= bit;
            changed = true;
            if (engine.Broken())
                return true;
        }
    }
    return changed;
}

} // namespace diagora::detail
