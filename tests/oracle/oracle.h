// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's rules written out once more, plainly, apart from the model: the tests' oracle.
#pragma once

#include "model/model.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace diagora_oracle {

using diagora::TCellTexts;
using diagora::TGameState;
using diagora::TOperator;

// A board's numbers, [row][column]; only the top-left Size x Size block is read.
using Grid = std::array<std::array<std::int32_t, 6>, 6>;

// The number 1..9 that a cell text stands for: ASCII digits only, leading zeros
// allowed; 0 for the empty text, for zero and for every other text (numbers of
// two digits or more are no number of any board either).
inline int CellValue(const std::string& text) {
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return 0;
    const std::size_t first = text.find_first_not_of('0');
    if (first == std::string::npos || first + 1 != text.size())
        return 0;
    return text[first] - '0';
}

// True when the top-left n x n block of grid holds each of 1..n once in every row
// and every column; any number outside 1..n makes it false.
inline bool IsLatin(int n, const Grid& grid) {
    for (int i = 0; i < n; ++i) {
        std::array<bool, 7> inRow{}, inColumn{};
        for (int j = 0; j < n; ++j) {
            const std::int32_t a = grid[i][j], b = grid[j][i];
            if (a < 1 || a > n || b < 1 || b > n || inRow[a] || inColumn[b])
                return false;
            inRow[a] = inColumn[b] = true;
        }
    }
    return true;
}

// grid := the numbers of the top-left n x n cell texts; true when they form a
// Latin square of 1..n.
inline bool LatinSquare(int n, const TCellTexts& texts, Grid& grid) {
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            grid[r][c] = CellValue(texts[r][c]);
    return IsLatin(n, grid);
}

namespace detail {
inline bool AllEven(long long a, long long b, long long c, long long d) {
    return a % 2 == 0 && b % 2 == 0 && c % 2 == 0 && d % 2 == 0;
}
inline bool AllOdd(long long a, long long b, long long c, long long d) {
    return a % 2 == 1 && b % 2 == 1 && c % 2 == 1 && d % 2 == 1;
}
} // namespace detail

// Whether one circle holds over the four numbers round it (tl, tr, bl, br, each
// 1..6): both diagonals give its number ("÷" left column over right column, no
// remainder), or all four are even ("e") or odd ("o").  An empty Op always holds;
// any other text never does, nor does "÷" over a zero.
inline bool CircleHolds(const TOperator& circle, long long tl, long long tr, long long bl,
                        long long br) {
    const std::string& op = circle.Op;
    const long long v = circle.Value;
    if (op.empty())
        return true;
    if (op == diagora::OpAdd)
        return tl + br == v && tr + bl == v;
    if (op == diagora::OpSubtract)
        return std::llabs(tl - br) == v && std::llabs(tr - bl) == v;
    if (op == diagora::OpMultiply)
        return tl * br == v && tr * bl == v;
    if (op == diagora::OpDivide)
        return br != 0 && tr != 0 && tl % br == 0 && bl % tr == 0 && tl / br == v && bl / tr == v;
    if (op == diagora::OpEven)
        return detail::AllEven(tl, tr, bl, br);
    if (op == diagora::OpOdd)
        return detail::AllOdd(tl, tr, bl, br);
    return false;
}

// The circle the rules give to a point with the four numbers round it (each
// 1..6): the first that holds of quotient, product, difference, sum, even, odd.
// Value is 0 where no number is shown; an empty op where none holds.
struct Clue {
    std::string op;
    std::int32_t value = 0;
};
inline Clue ExpectedClue(int tl, int tr, int bl, int br) {
    // Left column over right column in each diagonal.
    if (static_cast<double>(tl) / br == static_cast<double>(bl) / tr)
        return tl % br == 0 ? Clue{diagora::OpDivide, tl / br} : Clue{};
    if (tl * br == tr * bl)
        return {diagora::OpMultiply, tl * br};
    if (std::abs(tl - br) == std::abs(tr - bl))
        return {diagora::OpSubtract, std::abs(tl - br)};
    if (tl + br == tr + bl)
        return {diagora::OpAdd, tl + br};
    if (detail::AllEven(tl, tr, bl, br))
        return {diagora::OpEven, 0};
    if (detail::AllOdd(tl, tr, bl, br))
        return {diagora::OpOdd, 0};
    return {};
}

// The verdict the rules give: a Latin square of 1..N, N = Size in 4..6, that
// satisfies every circle of the points [0..N-2][0..N-2].
inline bool Solves(const TGameState& state, const TCellTexts& texts) {
    const int n = state.Size;
    Grid g{};
    if (n < 4 || n > 6 || !LatinSquare(n, texts, g))
        return false;
    for (int r = 0; r + 1 < n; ++r)
        for (int c = 0; c + 1 < n; ++c)
            if (!CircleHolds(state.Operators[r][c], g[r][c], g[r][c + 1], g[r + 1][c],
                             g[r + 1][c + 1]))
                return false;
    return true;
}

// How many Latin squares of order Size (4..6) satisfy every circle of the points
// [0..N-2][0..N-2] and keep every number of given (0 = any; a number outside 1..N
// keeps none), each cell's among allowed[row][column] where allowed is set, counted up
// to limit: plain backtracking cell by cell, each circle tested once its bottom right
// corner has a number.
inline int CountFillings(const TGameState& state, int limit, const Grid& given = {},
                         const diagora::TCandidates* allowed = nullptr) {
    const int n = state.Size;
    Grid g{};
    int count = 0;
    const auto fill = [&](const auto& self, int cell) -> void {
        if (count >= limit)
            return;
        if (cell == n * n) {
            ++count;
            return;
        }
        const int r = cell / n, c = cell % n;
        for (int v = 1; v <= n; ++v) {
            if ((given[r][c] != 0 && given[r][c] != v) ||
                (allowed && !diagora::HasNumber((*allowed)[r][c], v)))
                continue;
            bool free = true;
            for (int i = 0; i < c && free; ++i)
                free = g[r][i] != v;
            for (int i = 0; i < r && free; ++i)
                free = g[i][c] != v;
            if (!free)
                continue;
            g[r][c] = v;
            if (r > 0 && c > 0 &&
                !CircleHolds(state.Operators[r - 1][c - 1], g[r - 1][c - 1], g[r - 1][c],
                             g[r][c - 1], g[r][c]))
                continue;
            self(self, cell + 1);
        }
        g[r][c] = 0;
    };
    fill(fill, 0);
    return count;
}

} // namespace diagora_oracle
