// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A circle and its own four cells: each diagonal alone (tier one), and the four cells
// taken together (tier two).
#include "model/reasoning/engine.h"

#include <bit>

namespace diagora::detail {

// Each circle in turn: "e" and "o" take the numbers of the other parity from every
// corner; an arithmetic circle keeps in each corner only the numbers that some
// candidate of the opposite corner completes on their diagonal, corner by corner, each
// seeing what the corners before it lost.  Premise: the opposite corner lacks the
// partners that would complete the numbers lost.
bool CircleDiagonals(TEngine& engine) {
    bool changed = false;
    for (const TCircle* const at : engine.Circles()) {
        if (engine.Broken())
            break;
        const TCircle& circle = *at;
        const TStep why = CircleStep(TRule::CircleDiagonal, circle);
        if (engine.Explaining())
            engine.Relying();
        if (!circle.Arithmetic) {
            for (int k = 0; k < Corners; ++k)
                changed |=
                    engine.Take(circle.Cells[k], static_cast<TNumberSet>(~circle.Corner), why);
            continue;
        }
        for (int k = 0; k < Corners; ++k) {
            const int other = Opposite(k);
            TNumberSet support = 0;
            for (TNumberSet m = engine.Cand(circle.Cells[other]); m;
                 m &= static_cast<TNumberSet>(m - 1))
                support |= circle.Partner[other][std::countr_zero(static_cast<unsigned>(m))];
            const TNumberSet lost =
                engine.Cand(circle.Cells[k]) & static_cast<TNumberSet>(~support);
            if (!lost)
                continue;
            if (engine.Explaining()) {
                engine.Relying();
                for (TNumberSet m = lost; m; m &= static_cast<TNumberSet>(m - 1))
                    engine.Rely(circle.Cells[other],
                                circle.Partner[k][std::countr_zero(static_cast<unsigned>(m))]);
            }
            changed |= engine.Take(circle.Cells[k], lost, why);
        }
    }
    return changed || engine.Broken();
}

// Each circle in turn: a candidate of a corner stays only if some choice of all four
// corners from their candidates, different along rows and columns, satisfies the
// circle.  Premise: the choices with a lost number that the candidates no longer allow.
bool CircleFourCells(TEngine& engine) {
    bool changed = false;
    for (const TCircle* const at : engine.Circles()) {
        if (engine.Broken())
            break;
        const TCircle& circle = *at;
        const auto& cell = circle.Cells;
        std::array<TNumberSet, Corners> used{};
        ForEachCornerChoice(circle,
                            {engine.Cand(cell[0]), engine.Cand(cell[1]), engine.Cand(cell[2]),
                             engine.Cand(cell[3])},
                            [&](TNumberSet tl, TNumberSet tr, TNumberSet bls, TNumberSet br) {
                                used[0] |= tl;
                                used[1] |= tr;
                                used[2] |= bls;
                                used[3] |= br;
                                return true;
                            });
        const TStep why = CircleStep(TRule::CircleFourCells, circle);
        for (int k = 0; k < Corners; ++k) {
            const TNumberSet lost = engine.Cand(cell[k]) & static_cast<TNumberSet>(~used[k]);
            if (engine.Explaining() && lost) {
                engine.Relying();
                RelyOnDeadChoices(engine, circle, k, lost);
            }
            changed |= engine.Take(cell[k], lost, why);
        }
    }
    return changed || engine.Broken();
}

void RelyOnDeadChoices(TEngine& engine, const TCircle& circle, int k, TNumberSet lost) {
    const auto& cell = circle.Cells;
    const TNumberSet all = AllNumbers(engine.N());
    ForEachCornerChoice(circle, {all, all, all, all},
                        [&](TNumberSet tl, TNumberSet tr, TNumberSet bls, TNumberSet br) {
                            for (TNumberSet e = bls; e; e &= static_cast<TNumberSet>(e - 1)) {
                                const std::array<TNumberSet, Corners> choice{
                                    tl, tr, static_cast<TNumberSet>(e & -e), br};
                                if (k >= 0 && !(choice[k] & lost))
                                    continue;
                                for (int m = 0; m < Corners; ++m) {
                                    if (m != k && !(engine.Cand(cell[m]) & choice[m])) {
                                        engine.Rely(cell[m], choice[m]);
                                        break;
                                    }
                                }
                            }
                            return true;
                        });
}

} // namespace diagora::detail
