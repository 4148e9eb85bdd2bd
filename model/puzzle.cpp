// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Clue circles of a Latin square, and whole puzzles: acceptance and thinning at levels 1
// and 2 (levels 3 to 5 in setter.cpp).
#include "model/rules.h"

#include "model/memory.h"
#include "model/random.h"
#include "model/setter.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdlib>

namespace diagora {

std::int32_t DeriveClues(TGameState& state) {
    const std::int32_t n = std::clamp(state.Size, 4, 6);
    const auto& s = state.Solution;
    std::int32_t k = 0;
    for (std::int32_t r = 0; r < n - 1; ++r) {
        for (std::int32_t c = 0; c < n - 1; ++c) {
            const std::int32_t tl = s[r][c], tr = s[r][c + 1];
            const std::int32_t bl = s[r + 1][c], br = s[r + 1][c + 1];
            TOperator& point = state.Operators[r][c];
            // The first test that holds decides the point.  tl / br = bl / tr is
            // compared exactly as tl * tr = bl * br (all numbers are positive).
            if (tl * tr == bl * br) {
                if (tl % br == 0) {
                    point.Op = OpDivide;
                    point.Value = tl / br;
                }
                // Otherwise no circle: none of the later relations can hold either.
            } else if (tl * br == tr * bl) {
                point.Op = OpMultiply;
                point.Value = tl * br;
            } else if (std::abs(tl - br) == std::abs(tr - bl)) {
                point.Op = OpSubtract;
                point.Value = std::abs(tl - br);
            } else if (tl + br == tr + bl) {
                point.Op = OpAdd;
                point.Value = tl + br;
            } else if (tl % 2 == 0 && br % 2 == 0 && bl % 2 == 0 && tr % 2 == 0) {
                point.Op = OpEven;
            } else if (tl % 2 == 1 && br % 2 == 1 && bl % 2 == 1 && tr % 2 == 1) {
                point.Op = OpOdd;
            }
            if (!point.Op.empty())
                ++k;
        }
    }
    return k;
}

void GeneratePuzzle(TGameState& state) {
    TPuzzleMemory memory;
    GeneratePuzzle(state, memory);
}

void GeneratePuzzle(TGameState& state, TPuzzleMemory& memory) {
    assert(state.SizeOption >= 4 && state.SizeOption <= 6);
    assert(state.LevelOption >= 1 && state.LevelOption <= LevelCount);
    state.Size = std::clamp(state.SizeOption, 4, 6);
    state.Level = std::clamp(state.LevelOption, 1, TopLevel(state.Size));
    if (state.Level >= 3) {
        detail::SetPuzzle(state, memory);
        return;
    }
    const std::int32_t n = state.Size;

    const std::int32_t minimum = state.Level == 1 ? 3 : n;
    std::int32_t k = 0;
    do {
        GenerateLatinSquare(state);
        k = DeriveClues(state);
    } while (k < minimum);

    // The target is drawn after acceptance.  Level 1 on 6 x 6 keeps 3 to 5
    // circles, like 5 x 5, rather than the 4 to 7 that (N - 2) would give.
    std::int32_t target = 0;
    if (state.Level == 1)
        target = n == 6 ? 3 + Random(3) : (n - 2) + Random(n - 2);
    else
        target = n + Random(n - 1);

    // Each removal takes one of the circles still present, all equally likely:
    // points are drawn until one holds a circle.  At least target + 1 >= 3
    // circles are present while a removal is pending, so the draws end.
    for (std::int32_t removals = k - target; removals > 0; --removals) {
        std::int32_t r = 0, c = 0;
        do {
            r = Random(n - 1);
            c = Random(n - 1);
        } while (state.Operators[r][c].Op.empty());
        state.Operators[r][c].Op.clear();
    }
}

} // namespace diagora
