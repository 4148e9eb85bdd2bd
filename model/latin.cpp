// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Uniformly random Latin squares of order 4 to 6 by rejection of whole attempts.
#include "model/rules.h"

#include "model/random.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace diagora {
namespace {

constexpr std::size_t Factorial(std::size_t n) {
    return n <= 1 ? 1 : n * Factorial(n - 1);
}

// Every arrangement of 1..N over the N columns of a row, with a mask that has
// bit (v - 1) of byte c set where column c holds v.  Two rows clash in a column
// exactly when their masks share a bit, so a whole row is tested with one AND.
template <std::size_t N> struct RowTable {
    std::array<std::array<std::int8_t, N>, Factorial(N)> values{};
    std::array<std::uint64_t, Factorial(N)> masks{};

    constexpr RowTable() {
        std::array<std::int8_t, N> row{};
        for (std::size_t c = 0; c < N; ++c)
            row[c] = static_cast<std::int8_t>(c + 1);
        std::size_t i = 0;
        do {
            values[i] = row;
            for (std::size_t c = 0; c < N; ++c)
                masks[i] |= std::uint64_t{1} << (8 * c + static_cast<std::size_t>(row[c] - 1));
            ++i;
        } while (std::next_permutation(row.begin(), row.end()));
    }
};

constexpr RowTable<4> Rows4;
constexpr RowTable<5> Rows5;
constexpr RowTable<6> Rows6;

constexpr std::array<std::int32_t, 7> RowSum{0, 0, 0, 0, 10, 15, 21};

// How many row arrangements one 32-bit draw can carry: the largest k with
// (N!)^k below 2^31, and never more than the N - 1 rows an attempt draws.
template <std::size_t N> constexpr std::size_t RowsPerDraw() {
    std::size_t k = 0;
    std::uint64_t span = 1;
    while (k < N - 1 && span * Factorial(N) < (std::uint64_t{1} << 31)) {
        span *= Factorial(N);
        ++k;
    }
    return k;
}

template <std::size_t Rows, std::size_t N> constexpr std::uint32_t SpanOf() {
    std::uint64_t span = 1;
    for (std::size_t k = 0; k < Rows; ++k)
        span *= Factorial(N);
    return static_cast<std::uint32_t>(span);
}

// Draws the arrangements of rows First .. First + Rows - 1 from one uniform
// number below (N!)^Rows, read as Rows independent uniform digits in base N!,
// and adds them to the column masks in used.  False when any of them repeats a
// number in a column.  The rows are all drawn before they are judged, so the
// common case, a clash, costs one generator call and one well-predicted branch.
template <std::size_t First, std::size_t Rows, std::size_t N>
bool DrawRows(const RowTable<N>& table, std::array<std::uint32_t, N - 1>& drawn,
              std::uint64_t& used) {
    constexpr auto count = static_cast<std::uint32_t>(Factorial(N));
    std::uint32_t pool = RandomBelow<SpanOf<Rows, N>()>();
    std::uint64_t clash = 0;
    for (std::size_t r = First; r < First + Rows; ++r) {
        drawn[r] = pool % count;
        pool /= count;
        const std::uint64_t mask = table.masks[drawn[r]];
        clash |= used & mask;
        used |= mask;
    }
    return clash == 0;
}

// One square: attempts of N - 1 rows until no column repeats a number.
//
// An attempt of the textbook method places 1, 2, ..., N of a row each into a
// uniformly drawn empty cell of that row, which makes the row's arrangement one
// uniformly random permutation, drawn independently of every other row; a clash
// with the rows above neither steers nor stops those draws, it only spoils the
// attempt.  Here each row is that permutation drawn in one step (several rows
// share one generator call, as digits of one uniform number), and an attempt is
// given up as soon as a group of rows shows a clash: the rows it would still have
// drawn are never seen by anyone, since the attempt is thrown away whole.  So
// every attempt succeeds with the same probability, and a successful attempt
// yields each Latin rectangle of N - 1 rows with the same chance (1/N!)^(N-1).
// Each rectangle has exactly one completion, the row of numbers missing from each
// column, so every Latin square of order N is equally likely, as before.
template <std::size_t N> void FillSquare(const RowTable<N>& table, TGameState& state) {
    constexpr std::size_t head = RowsPerDraw<N>();
    constexpr std::size_t tail = N - 1 - head;
    std::array<std::uint32_t, N - 1> drawn{};
    for (;;) {
        std::uint64_t used = 0;
        if (!DrawRows<0, head>(table, drawn, used))
            continue;
        if constexpr (tail > 0) {
            static_assert(tail <= RowsPerDraw<N>());
            if (!DrawRows<head, tail>(table, drawn, used))
                continue;
        }
        break;
    }

    for (std::size_t c = 0; c < N; ++c) {
        std::int32_t sum = 0;
        for (std::size_t r = 0; r < N - 1; ++r) {
            const std::int32_t v = table.values[drawn[r]][c];
            state.Solution[r][c] = v;
            sum += v;
        }
        // The one number of 1..N that the rows above lack in this column.
        state.Solution[N - 1][c] = RowSum[N] - sum;
    }
}

} // namespace

void GenerateLatinSquare(TGameState& state) {
    assert(state.Size >= 4 && state.Size <= 6);
    for (auto& row : state.Operators)
        for (auto& point : row)
            point.Op.clear();

    switch (std::clamp(state.Size, 4, 6)) {
    case 4:
        FillSquare(Rows4, state);
        break;
    case 5:
        FillSquare(Rows5, state);
        break;
    default:
        FillSquare(Rows6, state);
        break;
    }
}

} // namespace diagora
