// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How hard a puzzle is, by a measure of its own: the nodes of a plain search.
#pragma once

#include "model/model.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace diagora_oracle {

// The nodes of a depth-first search over the puzzle's fillings that knows only the
// plainest eliminations, written apart from the model's rules:
// - a cell with one candidate left holds that number, which leaves the other cells of
//   its row and column;
// - a number with one place left in a row or column goes there;
// - each circle on its own keeps in each of its four cells only the numbers that some
//   candidate of the diagonally opposite cell completes to its number ("e" and "o":
//   only even or only odd numbers).
// Where these stall, the search takes the open cell with the fewest candidates (the
// first in reading order among equals) and tries each of them in turn, until every
// branch has ended in a filling or a contradiction.  A node is one call: 1 for a puzzle
// that the eliminations finish alone, 3 for one settled by one guess between two
// numbers, more the further the search has to go.  Reads Size, Op and Value of the
// points [0..N-2][0..N-2]; a Size outside 4..6 or an Op this game never writes counts
// as 0 nodes.  Fillings, when given, receives how many fillings the search found.
inline std::int64_t SearchNodes(const diagora::TGameState& state,
                                std::int64_t* fillings = nullptr) {
    const int n = state.Size;
    if (n < 4 || n > 6)
        return 0;
    struct TCircleRule {
        int Row, Col;
        std::string Op;
        long long Value;
    };
    std::vector<TCircleRule> circles;
    for (int r = 0; r + 1 < n; ++r) {
        for (int c = 0; c + 1 < n; ++c) {
            const diagora::TOperator& point = state.Operators[r][c];
            if (point.Op.empty())
                continue;
            if (point.Op != diagora::OpAdd && point.Op != diagora::OpSubtract &&
                point.Op != diagora::OpMultiply && point.Op != diagora::OpDivide &&
                point.Op != diagora::OpEven && point.Op != diagora::OpOdd)
                return 0;
            circles.push_back({r, c, point.Op, point.Value});
        }
    }
    // Whether a diagonal from left (its cell in the circle's left column) to right gives
    // the circle's number; whether a number may stand at the circle at all.
    const auto diagonal = [](const TCircleRule& circle, long long left, long long right) {
        if (circle.Op == diagora::OpAdd)
            return left + right == circle.Value;
        if (circle.Op == diagora::OpSubtract)
            return std::llabs(left - right) == circle.Value;
        if (circle.Op == diagora::OpMultiply)
            return left * right == circle.Value;
        if (circle.Op == diagora::OpDivide)
            return left == circle.Value * right;
        return true;
    };
    const auto parity = [](const TCircleRule& circle, int v) {
        return circle.Op == diagora::OpEven  ? v % 2 == 0
               : circle.Op == diagora::OpOdd ? v % 2 == 1
                                             : true;
    };
    using Candidates = std::array<std::array<unsigned, 6>, 6>; // bit v - 1 for number v

    // The eliminations to a fixed point; false on a cell without candidates or a number
    // without a place in a line.
    const auto eliminate = [&](Candidates& cand) {
        for (bool changed = true; changed;) {
            changed = false;
            const auto keep = [&](int r, int c, unsigned mask) {
                if ((cand[r][c] & mask) == cand[r][c])
                    return true;
                cand[r][c] &= mask;
                changed = true;
                return cand[r][c] != 0;
            };
            for (int r = 0; r < n; ++r) {
                for (int c = 0; c < n; ++c) {
                    const unsigned m = cand[r][c];
                    if (m == 0)
                        return false;
                    if ((m & (m - 1)) != 0)
                        continue;
                    for (int i = 0; i < n; ++i)
                        if ((i != c && !keep(r, i, ~m)) || (i != r && !keep(i, c, ~m)))
                            return false;
                }
            }
            for (int line = 0; line < 2 * n; ++line) {
                for (int v = 0; v < n; ++v) {
                    int places = 0, row = 0, col = 0;
                    for (int i = 0; i < n; ++i) {
                        const int r = line < n ? line : i, c = line < n ? i : line - n;
                        if (cand[r][c] >> v & 1u) {
                            ++places;
                            row = r;
                            col = c;
                        }
                    }
                    if (places == 0)
                        return false;
                    if (places == 1)
                        keep(row, col, 1u << v);
                }
            }
            for (const TCircleRule& circle : circles) {
                const int rows[4] = {circle.Row, circle.Row, circle.Row + 1, circle.Row + 1};
                const int cols[4] = {circle.Col, circle.Col + 1, circle.Col, circle.Col + 1};
                for (int k = 0; k < 4; ++k) {
                    const int o = 3 - k; // the opposite corner
                    unsigned mask = 0;
                    for (int v = 1; v <= n; ++v) {
                        if (!parity(circle, v))
                            continue;
                        for (int w = 1; w <= n; ++w) {
                            if (!(cand[rows[o]][cols[o]] >> (w - 1) & 1u))
                                continue;
                            // Corners 0 and 2 are in the left column.
                            if (k % 2 == 0 ? diagonal(circle, v, w) : diagonal(circle, w, v)) {
                                mask |= 1u << (v - 1);
                                break;
                            }
                        }
                    }
                    if (!keep(rows[k], cols[k], mask))
                        return false;
                }
            }
        }
        return true;
    };

    std::int64_t nodes = 0, found = 0;
    const auto search = [&](const auto& self, Candidates cand) -> void {
        ++nodes;
        if (!eliminate(cand))
            return;
        int row = -1, col = -1, fewest = 7;
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                int count = 0;
                for (unsigned m = cand[r][c]; m; m &= m - 1)
                    ++count;
                if (count > 1 && count < fewest) {
                    fewest = count;
                    row = r;
                    col = c;
                }
            }
        }
        if (row < 0) {
            ++found;
            return;
        }
        for (int v = 0; v < n; ++v) {
            if (!(cand[row][col] >> v & 1u))
                continue;
            Candidates guess = cand;
            guess[row][col] = 1u << v;
            self(self, guess);
        }
    };
    Candidates all{};
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            all[r][c] = (1u << n) - 1;
    search(search, all);
    if (fillings)
        *fillings = found;
    return nodes;
}

} // namespace diagora_oracle
