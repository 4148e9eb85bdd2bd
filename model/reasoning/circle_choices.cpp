// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The circle rules of tier three, over the list of a circle's choices (the numbers its
// four corners can take together): a circle with its two rows and two columns, and
// two circles whose cells share a row or a column.
#include "model/reasoning/engine.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace diagora::detail {
namespace {

// One choice of numbers for a circle's corners tl, tr, bl, br, each a one-number set.
using TChoice = std::array<TNumberSet, Corners>;
constexpr int MaxChoices = 512;
struct TChoices {
    int Count = 0;
    bool Overflow = false;
    std::array<TChoice, MaxChoices> List;
};

// Every choice of the circle's corners from their candidates (ForEachCornerChoice);
// Overflow, and an incomplete list, beyond MaxChoices.
void ChoicesOf(const TEngine& engine, const TCircle& circle, TChoices& out) {
    const auto& cell = circle.Cells;
    out.Count = 0;
    out.Overflow = false;
    ForEachCornerChoice(
        circle,
        {engine.Cand(cell[0]), engine.Cand(cell[1]), engine.Cand(cell[2]), engine.Cand(cell[3])},
        [&](TNumberSet tl, TNumberSet tr, TNumberSet bls, TNumberSet br) {
            for (TNumberSet e = bls; e; e &= static_cast<TNumberSet>(e - 1)) {
                if (out.Count == MaxChoices) {
                    out.Overflow = true;
                    return false;
                }
                out.List[out.Count++] = {tl, tr, static_cast<TNumberSet>(e & -e), br};
            }
            return true;
        });
}

// Whether a line keeps a place for each number it still misses once two of its cells,
// at positions skip of the line, hold the numbers of taken: every other open cell
// keeps a candidate, and every number outside taken a cell.  When it does not and
// rely is set, the premises of what it found wanting: for an open cell with nothing
// outside taken, its other numbers; for a number outside taken with no place, its
// absence from the line's other cells.
template <bool rely>
bool LineHolds(TEngine& engine, const TLineCells& line, unsigned skip, TNumberSet taken) {
    const TNumberSet rest = AllNumbers(engine.N()) & static_cast<TNumberSet>(~taken);
    TNumberSet have = 0;
    for (int i = 0; i < line.Size; ++i) {
        if (skip >> i & 1u)
            continue;
        const TNumberSet left = engine.Cand(line.Cells[i]) & rest;
        if (!left) {
            if constexpr (rely)
                engine.Rely(line.Cells[i], rest);
            return false;
        }
        have |= left;
    }
    if (have == rest)
        return true;
    if constexpr (rely) {
        const TNumberSet missing = rest & static_cast<TNumberSet>(~have);
        for (int i = 0; i < line.Size; ++i)
            if (!(skip >> i & 1u))
                engine.Rely(line.Cells[i], missing);
    }
    return false;
}

// Scratch of CirclePair, kept by the caller: the two circles' choices, and those of
// the second as bit sets, [corner][number - 1], a bit per choice.
using TChoiceBits = std::array<std::uint64_t, MaxChoices / 64>;
struct TPairScratch {
    TChoices Left, Right;
    std::array<std::array<TChoiceBits, 6>, Corners> With;
};

// Two circles' choices taken together: a choice of a stays only if some choice of b
// fits it (the same number in a shared cell, different ones along a shared row or
// column), and the other way round.  True when anything was taken.
bool CirclePair(TEngine& engine, const TCircle& a, const TCircle& b, TPairScratch& scratch) {
    TChoices& left = scratch.Left;
    TChoices& right = scratch.Right;
    ChoicesOf(engine, a, left);
    ChoicesOf(engine, b, right);
    if (left.Overflow || right.Overflow)
        return false;
    // The corners that meet: corner k of a and corner m of b in the same cell (the same
    // number) or in a shared row or column (different numbers).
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
    // The choices of b as bit sets, 64 to a word: with[m][v - 1] holds the choices that
    // put v at corner m.  The choices of b that fit a choice of a are then those that
    // put its number at every corner it shares and none of its numbers at a corner in
    // line with it, a few words' AND and OR for all choices of b at once.
    const int used = (right.Count + 63) / 64;
    auto& with = scratch.With;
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
        takes = takes || (engine.Cand(a.Cells[k]) & static_cast<TNumberSet>(~usedA[k])) ||
                (engine.Cand(b.Cells[k]) & static_cast<TNumberSet>(~usedB[k]));
    if (!takes)
        return false;
    TStep why = CircleStep(TRule::CirclePair, a);
    why.PartnerRow = b.Row;
    why.PartnerCol = b.Col;
    // Each number lost at a corner of one circle: the choices of that circle with it
    // there that are gone, and those of the other circle that are gone (a choice of
    // both that fits needs both).
    const auto take = [&](const TCircle& one, const TCircle& other,
                          const std::array<TNumberSet, Corners>& used) {
        for (int k = 0; k < Corners; ++k) {
            const TNumberSet lost = engine.Cand(one.Cells[k]) & static_cast<TNumberSet>(~used[k]);
            if (engine.Explaining() && lost) {
                engine.Relying();
                RelyOnDeadChoices(engine, one, k, lost);
                RelyOnDeadChoices(engine, other, -1, AllNumbers(engine.N()));
            }
            engine.Take(one.Cells[k], lost, why);
        }
    };
    take(a, b, usedA);
    take(b, a, usedB);
    return true;
}

} // namespace

// One circle at a time: a choice of its corners is dropped when it leaves one of the
// circle's rows or columns no place for some number.  The first circle that takes
// anything.  Premise: the choices the candidates no longer allow, and for each choice
// dropped, what its line's other cells lack.
bool CirclesAndLines(TEngine& engine) {
    const int n = engine.N();
    TChoices choices;
    for (const TCircle* const at : engine.Circles()) {
        if (engine.Broken())
            break;
        const TCircle& circle = *at;
        ChoicesOf(engine, circle, choices);
        if (choices.Overflow)
            continue;
        const int r = circle.Row, c = circle.Col;
        // The circle's lines, and the corners each holds (positions c, c + 1 of a row,
        // r, r + 1 of a column).
        const TLineCells* lines[4] = {&engine.Line(r), &engine.Line(r + 1), &engine.Line(n + c),
                                      &engine.Line(n + c + 1)};
        static constexpr int corners[4][2] = {{0, 1}, {2, 3}, {0, 2}, {1, 3}};
        const unsigned skips[4] = {3u << c, 3u << c, 3u << r, 3u << r};
        std::array<TNumberSet, Corners> used{};
        std::array<std::uint8_t, MaxChoices> failed{}; // the first line that fails, + 1
        for (int k = 0; k < choices.Count; ++k) {
            const TChoice& choice = choices.List[k];
            for (int l = 0; l < 4 && !failed[k]; ++l)
                if (!LineHolds<false>(engine, *lines[l], skips[l],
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
            takes = takes || (engine.Cand(circle.Cells[m]) & static_cast<TNumberSet>(~used[m]));
        if (!takes)
            continue;
        for (int m = 0; m < Corners; ++m) {
            const TNumberSet lost =
                engine.Cand(circle.Cells[m]) & static_cast<TNumberSet>(~used[m]);
            if (engine.Explaining() && lost) {
                engine.Relying();
                RelyOnDeadChoices(engine, circle, m, lost);
                for (int k = 0; k < choices.Count; ++k) {
                    if (!failed[k] || !(choices.List[k][m] & lost))
                        continue;
                    const int l = failed[k] - 1;
                    const TChoice& choice = choices.List[k];
                    LineHolds<true>(engine, *lines[l], skips[l],
                                    choice[corners[l][0]] | choice[corners[l][1]]);
                }
            }
            engine.Take(circle.Cells[m], lost, why);
        }
        if (!engine.Listing())
            return true; // one circle at a time: the cheaper rules go first again
    }
    return engine.Broken();
}

// Every two circles whose cells share a row or a column, their choices taken together
// (CirclePair).  The first pair that takes anything.  Premise: the choices of both
// circles that the candidates no longer allow.
bool CirclePairs(TEngine& engine) {
    const auto circles = engine.Circles();
    TPairScratch scratch;
    for (std::size_t i = 0; i < circles.size() && !engine.Broken(); ++i) {
        for (std::size_t j = i + 1; j < circles.size() && !engine.Broken(); ++j) {
            const TCircle& a = *circles[i];
            const TCircle& b = *circles[j];
            if (std::abs(a.Row - b.Row) > 1 && std::abs(a.Col - b.Col) > 1)
                continue; // no row and no column in common
            if (CirclePair(engine, a, b, scratch) && !engine.Listing())
                return true;
        }
    }
    return engine.Broken();
}

} // namespace diagora::detail
