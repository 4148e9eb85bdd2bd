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

// How many arrangements of 1..n differ from 1, 2, ..., n in every column.
constexpr std::size_t Derangements(std::size_t n) {
    return n == 0 ? 1 : n == 1 ? 0 : (n - 1) * (Derangements(n - 1) + Derangements(n - 2));
}

// The arrangements of 1..N over the N columns of a row (all of them, or only those
// that differ from 1, 2, ..., N in every column), each with a mask that has bit
// (v - 1) of byte c set where column c holds v.  Two rows clash in a column exactly
// when their masks share a bit, so a whole row is tested with one AND.
template <std::size_t N, bool Deranged> struct RowTable {
    static constexpr std::size_t Count = Deranged ? Derangements(N) : Factorial(N);
    std::array<std::array<std::int8_t, N>, Count> values{};
    std::array<std::uint64_t, Count> masks{};

    constexpr RowTable() {
        std::array<std::int8_t, N> row{};
        for (std::size_t c = 0; c < N; ++c)
            row[c] = static_cast<std::int8_t>(c + 1);
        std::size_t i = 0;
        do {
            bool fixedPoint = false;
            for (std::size_t c = 0; c < N; ++c)
                fixedPoint = fixedPoint || row[c] == static_cast<std::int8_t>(c + 1);
            if (Deranged && fixedPoint)
                continue;
            values[i] = row;
            for (std::size_t c = 0; c < N; ++c)
                masks[i] |= std::uint64_t{1} << (8 * c + static_cast<std::size_t>(row[c] - 1));
            ++i;
        } while (std::next_permutation(row.begin(), row.end()));
    }
};

// In order from 1, 2, ..., N, the first of AllRows, to N, ..., 2, 1.
template <std::size_t N> constexpr RowTable<N, false> AllRows;
template <std::size_t N> constexpr RowTable<N, true> DerangedRows;

constexpr std::array<std::int32_t, 7> RowSum{0, 0, 0, 0, 10, 15, 21};

// How many outcomes one draw of `rows` rows has.  With withRow1 the first of them is
// row 1, one of the deranged arrangements; every other row is one of all N!.
template <std::size_t N> constexpr std::uint64_t Span(bool withRow1, std::size_t rows) {
    std::uint64_t span = withRow1 ? Derangements(N) : 1;
    for (std::size_t k = withRow1 ? 1 : 0; k < rows; ++k)
        span *= Factorial(N);
    return span;
}

// How many rows, from row 1 on, one 32-bit draw can carry: the most whose span stays
// below 2^31, and never more than the N - 2 rows that an attempt draws.
template <std::size_t N> constexpr std::size_t HeadRows() {
    std::size_t k = 1;
    while (k < N - 2 && Span<N>(true, k + 1) < (std::uint64_t{1} << 31))
        ++k;
    return k;
}

// Draws the arrangements of rows First .. First + Rows - 1 from one uniform number
// below the product of their counts, read as independent uniform digits (row 1 in
// base Derangements(N), every later row in base N!), and adds them to the column
// masks in used.  False when any of them repeats a number in a column.  The rows are
// all drawn before they are judged, so the common case, a clash, costs one generator
// call and one well-predicted branch.  drawn[r] is an index into DerangedRows for
// row 1 and into AllRows for every other row.
template <std::size_t N, std::size_t First, std::size_t Rows>
bool DrawRows(std::array<std::uint32_t, N - 1>& drawn, std::uint64_t& used) {
    std::uint32_t pool = RandomBelow<static_cast<std::uint32_t>(Span<N>(First == 1, Rows))>();
    constexpr auto deranged = static_cast<std::uint32_t>(Derangements(N));
    constexpr auto all = static_cast<std::uint32_t>(Factorial(N));
    std::uint64_t clash = 0;
    for (std::size_t r = First; r < First + Rows; ++r) {
        const std::uint32_t count = r == 1 ? deranged : all;
        drawn[r] = pool % count;
        pool /= count;
        const std::uint64_t mask =
            r == 1 ? DerangedRows<N>.masks[drawn[r]] : AllRows<N>.masks[drawn[r]];
        clash |= used & mask;
        used |= mask;
    }
    return clash == 0;
}

// One square: attempts of rows 1 .. N - 2 until no column repeats a number, then the
// numbers renamed by one random arrangement, and the last row computed.
//
// An attempt of the textbook method places 1, 2, ..., N of a row each into a
// uniformly drawn empty cell of that row, which makes the row's arrangement one
// uniformly random permutation, drawn independently of every other row; a clash with
// the rows above neither steers nor stops those draws, it only spoils the attempt.
// The attempts that succeed give every Latin rectangle of N - 1 rows with the same
// chance, and each rectangle has exactly one completion, the row of numbers missing
// from each column, so every Latin square of order N is equally likely.  Here the
// same rectangles come out, each as likely as every other, from fewer attempts:
//
// - Each row is its permutation drawn in one step (several rows share one generator
//   call, as digits of one uniform number), and an attempt is given up as soon as a
//   group of rows shows a clash: the rows it would still have drawn are never seen,
//   since the attempt is thrown away whole.
// - Row 0 is 1, 2, ..., N in every attempt, and the accepted rectangle's numbers are
//   renamed at the end by one uniformly random arrangement s (number v becomes
//   s[v - 1]).  Renaming maps the rectangles whose row 0 is 1, 2, ..., N one to one
//   onto those whose row 0 is s, so each rectangle with row 0 equal to s comes out
//   with chance 1/N! times that of its one preimage, the same for all of them.  Row 0
//   can never clash, so fixing it drops no attempt that could have succeeded.
// - Row 1 is drawn only among the Derangements(N) rows that differ from row 0 in
//   every column.  The textbook attempt throws away every other row 1 at once, and
//   given row 0 each of those Derangements(N) rows was equally likely; drawing among
//   them only is the textbook method with the attempts that fail at row 1 skipped.
//   (This holds for row 1 only: how many rows fit below rows 0 and 1 depends on
//   them, so later rows are drawn from all N! and rejected.)
//
// For N = 6 that is about 87,600 attempts a square on average, against some 238,000.
template <std::size_t N> void FillSquare(TGameState& state) {
    constexpr std::size_t head = HeadRows<N>();
    constexpr std::size_t tail = N - 2 - head;
    static_assert(Span<N>(false, tail) < (std::uint64_t{1} << 31));
    std::array<std::uint32_t, N - 1> drawn{}; // drawn[0] stays 0: 1, 2, ..., N
    for (;;) {
        std::uint64_t used = AllRows<N>.masks[0];
        if (!DrawRows<N, 1, head>(drawn, used))
            continue;
        if constexpr (tail > 0) {
            if (!DrawRows<N, 1 + head, tail>(drawn, used))
                continue;
        }
        break;
    }

    const auto& rename = AllRows<N>.values[RandomBelow<Factorial(N)>()];
    for (std::size_t c = 0; c < N; ++c) {
        std::int32_t sum = 0;
        for (std::size_t r = 0; r < N - 1; ++r) {
            const std::int32_t v =
                r == 1 ? DerangedRows<N>.values[drawn[r]][c] : AllRows<N>.values[drawn[r]][c];
            const std::int32_t renamed = rename[static_cast<std::size_t>(v - 1)];
            state.Solution[r][c] = renamed;
            sum += renamed;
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
        FillSquare<4>(state);
        break;
    case 5:
        FillSquare<5>(state);
        break;
    default:
        FillSquare<6>(state);
        break;
    }
}

} // namespace diagora
