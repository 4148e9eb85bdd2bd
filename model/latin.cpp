// Uniformly random Latin squares of order 4 to 6, from reduced squares drawn by rejection.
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

template <std::size_t N> inline constexpr RowTable<N> Rows{};

constexpr std::array<std::int32_t, 7> RowSum{0, 0, 0, 0, 10, 15, 21};

// The second row of a reduced square (first row and first column 1, 2, ..., N):
// starts with 2 and leaves no number in its own column.
template <std::size_t N> constexpr bool IsSecondRow(const std::array<std::int8_t, N>& row) {
    if (row[0] != 2)
        return false;
    for (std::size_t c = 0; c < N; ++c)
        if (row[c] == static_cast<std::int8_t>(c + 1))
            return false;
    return true;
}

// The table indices of every such row (3, 11 and 53 of them for N = 4, 5, 6).
template <std::size_t N> constexpr auto SecondRowIndices() {
    constexpr std::size_t count = [] {
        std::size_t k = 0;
        for (const auto& row : Rows<N>.values)
            k += IsSecondRow<N>(row) ? 1 : 0;
        return k;
    }();
    std::array<std::uint32_t, count> indices{};
    std::size_t k = 0;
    for (std::size_t i = 0; i < Factorial(N); ++i)
        if (IsSecondRow<N>(Rows<N>.values[i]))
            indices[k++] = static_cast<std::uint32_t>(i);
    return indices;
}
template <std::size_t N> inline constexpr auto SecondRows = SecondRowIndices<N>();

constexpr std::uint32_t Power(std::uint32_t base, std::size_t exponent) {
    std::uint32_t result = 1;
    for (std::size_t k = 0; k < exponent; ++k)
        result *= base;
    return result;
}

// One square, in two steps.
//
// Every Latin square L of order N is, in exactly one way, a reduced square R (first
// row and first column 1, 2, ..., N) whose rows 1 to N - 1 are put in another order
// and whose numbers are then renamed: L(i, j) = relabel(R(order(i), j)), with order
// fixing row 0.  L's first row tells relabel, relabel and L's first column tell
// order, and these give R back.  So a uniformly drawn reduced square, renaming and
// order together give every Latin square with the same chance.
//
// The reduced square is drawn by rejection of whole attempts.  An attempt takes its
// second row uniformly among the rows that fit under the first (they start with 2
// and keep no number in its own column; each is compatible with the first row), and
// each further row r up to N - 2 uniformly among the (N - 1)! arrangements that start
// with r + 1, all from one generator call as digits of one uniform number; it is
// kept when no column repeats a number.  Every kept attempt is one reduced Latin
// rectangle of N - 1 rows, each with the same chance, and it has exactly one
// completion, the row of numbers missing from each column.  For N = 6 about one
// attempt in 9,700 is kept.
template <std::size_t N> void FillSquare(TGameState& state) {
    constexpr const RowTable<N>& table = Rows<N>;
    constexpr const auto& second = SecondRows<N>;
    constexpr auto secondCount = static_cast<std::uint32_t>(second.size());
    constexpr auto block = static_cast<std::uint32_t>(Factorial(N - 1));
    constexpr auto count = static_cast<std::uint32_t>(Factorial(N));
    static_assert(std::uint64_t{secondCount} * Power(block, N - 3) < (std::uint64_t{1} << 31));

    // Rows 0 .. N - 2 of the reduced square, as table indices; index 0 is 1, 2, ..., N,
    // and the arrangements that start with r + 1 are the r-th block of the table.
    std::array<std::uint32_t, N - 1> drawn{};
    for (;;) {
        std::uint32_t pool = RandomBelow<secondCount * Power(block, N - 3)>();
        drawn[1] = second[pool % secondCount];
        pool /= secondCount;
        std::uint64_t used = table.masks[0] | table.masks[drawn[1]];
        std::uint64_t clash = 0;
        for (std::size_t r = 2; r < N - 1; ++r) {
            drawn[r] = static_cast<std::uint32_t>(r) * block + pool % block;
            pool /= block;
            const std::uint64_t mask = table.masks[drawn[r]];
            clash |= used & mask;
            used |= mask;
        }
        if (clash == 0)
            break;
    }

    // The renaming, any arrangement; the order of rows 1 .. N - 1, an arrangement
    // that starts with 1 (the table's first block).
    const std::uint32_t pick = RandomBelow<count * block>();
    const auto& relabel = table.values[pick % count];
    const auto& order = table.values[pick / count];
    for (std::size_t c = 0; c < N; ++c) {
        std::array<std::int32_t, N> column{};
        std::int32_t sum = 0;
        for (std::size_t r = 0; r < N - 1; ++r) {
            column[r] = table.values[drawn[r]][c];
            sum += column[r];
        }
        // The one number of 1..N that the rows above lack in this column.
        column[N - 1] = RowSum[N] - sum;
        for (std::size_t i = 0; i < N; ++i)
            state.Solution[i][c] = relabel[static_cast<std::size_t>(column[order[i] - 1] - 1)];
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
