// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Judging the player's numbers by the rules alone.
#include "model/rules.h"

#include "model/circles.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace diagora {
namespace {

constexpr std::int32_t EmptyCell = -1;

// The number a cell text stands for: -1 for the empty text, the value of a plain
// decimal number (ASCII digits only, capped at 100 so long texts cannot overflow),
// or nothing for any other text.
std::optional<std::int32_t> CellNumber(const std::string& text) {
    if (text.empty())
        return EmptyCell;
    std::int32_t value = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        value = std::min(value * 10 + (ch - '0'), 100);
    }
    return value;
}

// Whether the circle op with number value holds for the four numbers round its
// point, all in 1..6: both diagonals must give the circle's number, or all four
// numbers have the parity of "e" or "o".  An operator this game never writes
// cannot be satisfied.
bool Satisfied(const std::string& op, std::int64_t value, std::int64_t tl, std::int64_t tr,
               std::int64_t bl, std::int64_t br) {
    const auto kind = detail::KindOf(op);
    if (!kind)
        return false;
    if (*kind == detail::TCircleKind::Even || *kind == detail::TCircleKind::Odd)
        return detail::ParityHolds(*kind, tl) && detail::ParityHolds(*kind, tr) &&
               detail::ParityHolds(*kind, bl) && detail::ParityHolds(*kind, br);
    return detail::DiagonalHolds(*kind, value, tl, br) &&
           detail::DiagonalHolds(*kind, value, bl, tr);
}

} // namespace

bool CheckSolution(const TGameState& state, const TCellTexts& texts) {
    const std::int32_t n = state.Size;
    if (n < 4 || n > 6)
        return false;

    std::array<std::array<std::int32_t, 6>, 6> grid{};
    for (std::int32_t r = 0; r < n; ++r) {
        for (std::int32_t c = 0; c < n; ++c) {
            const auto number = CellNumber(texts[r][c]);
            if (!number)
                return false;
            grid[r][c] = *number;
        }
    }

    // Latin square: every number in 1..N, none twice in a row or a column.
    for (std::int32_t r = 0; r < n; ++r) {
        unsigned rowSeen = 0, colSeen = 0;
        for (std::int32_t c = 0; c < n; ++c) {
            const std::int32_t inRow = grid[r][c], inCol = grid[c][r];
            if (inRow < 1 || inRow > n || inCol < 1 || inCol > n)
                return false;
            if ((rowSeen >> inRow & 1u) || (colSeen >> inCol & 1u))
                return false;
            rowSeen |= 1u << inRow;
            colSeen |= 1u << inCol;
        }
    }

    for (std::int32_t r = 0; r < n - 1; ++r) {
        for (std::int32_t c = 0; c < n - 1; ++c) {
            const TOperator& point = state.Operators[r][c];
            if (!point.Op.empty() && !Satisfied(point.Op, point.Value, grid[r][c], grid[r][c + 1],
                                                grid[r + 1][c], grid[r + 1][c + 1]))
                return false;
        }
    }
    return true;
}

TMistakes FindMistakes(const TGameState& state, const TNumbers& numbers) {
    TMistakes mistakes;
    const std::int32_t n = state.Size;
    if (n < 4 || n > 6)
        return mistakes;
    const auto number = [&numbers](std::int32_t r, std::int32_t c) {
        const std::int32_t v = numbers[r][c];
        return v >= 1 && v <= 6 ? v : 0;
    };

    // A number seen twice in a line marks every place it stands there.
    for (std::int32_t line = 0; line < n; ++line) {
        std::array<int, 7> inRow{}, inColumn{};
        for (std::int32_t k = 0; k < n; ++k) {
            ++inRow[number(line, k)];
            ++inColumn[number(k, line)];
        }
        for (std::int32_t k = 0; k < n; ++k) {
            const std::int32_t across = number(line, k), down = number(k, line);
            if (across != 0 && (inRow[across] > 1 || across > n))
                mistakes.Cells[line][k] = true;
            if (down != 0 && inColumn[down] > 1)
                mistakes.Cells[k][line] = true;
        }
    }

    for (std::int32_t r = 0; r < n - 1; ++r) {
        for (std::int32_t c = 0; c < n - 1; ++c) {
            const TOperator& point = state.Operators[r][c];
            const std::int32_t tl = number(r, c), tr = number(r, c + 1);
            const std::int32_t bl = number(r + 1, c), br = number(r + 1, c + 1);
            if (point.Op.empty() || !detail::KindOf(point.Op) || !tl || !tr || !bl || !br)
                continue;
            if (!Satisfied(point.Op, point.Value, tl, tr, bl, br))
                mistakes.Circles |= PointBit(r, c);
        }
    }
    return mistakes;
}

} // namespace diagora
