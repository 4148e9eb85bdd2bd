// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/baseline_latin.h"

#include <array>

namespace diagora_bench {

// Works by rejection: one repeat in a column spoils the whole attempt, and the next starts from an
// empty block, until the first n - 1 rows stand and the last follows without a draw.
void BaselineLatinSquare(diagora::TGameState& state, std::mt19937& gen, std::uint64_t& attempts) {
    // Indexed by n, the sum 1 + ... + n; only sizes 4 to 6 have one.
    constexpr std::array<std::int32_t, 7> rowSum{0, 0, 0, 0, 10, 15, 21};
    const std::int32_t n = state.Size;
    std::uniform_int_distribution<std::int32_t> column(0, n - 1);
    bool valid = false;
    while (!valid) {
        ++attempts;
        valid = true;
        // The column scan reads all n rows, so leftover numbers would count as repeats.
        for (std::int32_t r = 0; r < n; ++r)
            for (std::int32_t c = 0; c < n; ++c)
                state.Solution[r][c] = 0;
        for (auto& row : state.Operators)
            for (auto& point : row)
                point.Op.clear();

        for (std::int32_t r = 0; r < n - 1; ++r) {
            if (!valid)
                continue;
            for (std::int32_t v = 1; v <= n; ++v) {
                std::int32_t c = column(gen);
                // Ends because at most v - 1 of the row's n cells are taken.
                while (state.Solution[r][c] != 0)
                    c = column(gen);
                // Once the attempt is spoilt the row's remaining numbers still
                // draw and scan, but write nothing.
                for (std::int32_t row = 0; row < n; ++row)
                    if (state.Solution[row][c] == v)
                        valid = false;
                if (valid)
                    state.Solution[r][c] = v;
            }
        }
    }

    for (std::int32_t c = 0; c < n; ++c) {
        std::int32_t sum = 0;
        for (std::int32_t r = 0; r < n - 1; ++r)
            sum += state.Solution[r][c];
        // The number the column lacks: for n = 4 with 2, 4, 1 above, 10 - 7 = 3.
        state.Solution[n - 1][c] = rowSum[n] - sum;
    }
}

} // namespace diagora_bench
