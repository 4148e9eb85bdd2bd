// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fish of tier three: X-wings and swordfish, a number whose places in two or three
// rows lie in as many columns (or the same with rows and columns swapped).
#include "model/reasoning/engine.h"

#include <bit>

namespace diagora::detail {
namespace {

// size base lines of one kind (rows, or columns) in which a number, not yet placed
// there, has its places within the same size crossing lines: it leaves the rest of
// those crossing lines.  The first such group that takes anything, by number, then
// rows before columns.  Premise: the base lines' other cells lack the number.
bool Fish(TEngine& engine, int size) {
    const TRule rule = size == 2 ? TRule::XWing : TRule::Swordfish;
    const int n = engine.N();
    for (int v = 1; v <= n; ++v) {
        const TNumberSet bit = NumberBit(v);
        for (int kind = 0; kind < 2; ++kind) {
            const auto base = [&](int i) -> const TLineCells& { return engine.Line(kind * n + i); };
            const auto cross = [&](int i) -> const TLineCells& {
                return engine.Line((1 - kind) * n + i);
            };
            // places[i]: the positions of v in base line i, for lines where v is open.
            std::array<unsigned, 6> places{};
            unsigned bases = 0;
            for (int i = 0; i < n; ++i) {
                const TLineCells& line = base(i);
                unsigned at = 0;
                bool placed = false;
                for (int p = 0; p < line.Size; ++p) {
                    const int cell = line.Cells[p];
                    if (engine.Cand(cell) & bit) {
                        placed = placed || engine.Placed(cell);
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
                TStep why;
                why.Rule = rule;
                why.Line = kind == 0 ? TLine::Row : TLine::Column;
                why.Numbers = bit;
                for (unsigned g = group; g; g &= g - 1) {
                    const TLineCells& line = base(std::countr_zero(g));
                    for (unsigned at = places[std::countr_zero(g)]; at; at &= at - 1)
                        why.Cells |= std::uint64_t{1} << line.Cells[std::countr_zero(at)];
                }
                // The cells of the cover lines outside the group's lines.
                bool takes = false;
                for (unsigned x = cover; x; x &= x - 1) {
                    const TLineCells& line = cross(std::countr_zero(x));
                    for (int p = 0; p < line.Size; ++p)
                        takes = takes || (!(group >> p & 1u) && (engine.Cand(line.Cells[p]) & bit));
                }
                if (!takes)
                    continue;
                if (engine.Explaining()) {
                    engine.Relying();
                    for (unsigned g = group; g; g &= g - 1) {
                        const TLineCells& line = base(std::countr_zero(g));
                        for (int p = 0; p < line.Size; ++p)
                            if (!(cover >> p & 1u))
                                engine.Rely(line.Cells[p], bit);
                    }
                }
                for (unsigned x = cover; x; x &= x - 1) {
                    const TLineCells& line = cross(std::countr_zero(x));
                    for (int p = 0; p < line.Size; ++p)
                        if (!(group >> p & 1u))
                            engine.Take(line.Cells[p], bit, why);
                }
                if (!engine.Listing())
                    return true;
            }
        }
    }
    return false;
}

} // namespace

bool XWings(TEngine& engine) {
    return Fish(engine, 2);
}

bool Swordfish(TEngine& engine) {
    return Fish(engine, 3);
}

} // namespace diagora::detail
