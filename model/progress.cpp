// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzle > Check: empty cells, repeated numbers and broken circles of the board as it stands.
#include "model/progress.h"

#include "model/circles.h"

#include <array>

namespace diagora {
namespace {

// Whether what is written round the circle op at [r][c] breaks it: a filled diagonal
// that does not give its number, a filled corner of the wrong parity.
bool Broken(const TOperator& point, const std::array<std::int32_t, 4>& corners) {
    const auto kind = detail::KindOf(point.Op);
    if (!kind)
        return false;
    if (*kind == detail::TCircleKind::Even || *kind == detail::TCircleKind::Odd) {
        for (const std::int32_t v : corners)
            if (v != 0 && !detail::ParityHolds(*kind, v))
                return true;
        return false;
    }
    // Corners tl, tr, bl, br: the diagonals are tl-br and bl-tr, left column first.
    const auto fails = [&](std::int32_t left, std::int32_t right) {
        return left != 0 && right != 0 && !detail::DiagonalHolds(*kind, point.Value, left, right);
    };
    return fails(corners[0], corners[3]) || fails(corners[2], corners[1]);
}

// The first fault, in the order the contract names.
TProgress FirstFault(const TGameState& state, const TNumbers& v) {
    const std::int32_t n = state.Size;
    TProgress found;
    // The smallest number seen more than once, or 0; seen[0] counts the empty cells.
    const auto repeated = [](const std::array<int, 7>& seen) {
        for (int k = 1; k <= 6; ++k)
            if (seen[k] > 1)
                return k;
        return 0;
    };
    for (std::int32_t r = 0; r < n; ++r) {
        std::array<int, 7> seen{};
        for (std::int32_t c = 0; c < n; ++c) {
            if (v[r][c] > n) {
                found.Finding = TFinding::TooLarge;
                found.Row = r, found.Col = c, found.Number = v[r][c];
                return found;
            }
            ++seen[v[r][c]];
        }
        if (const int k = repeated(seen); k != 0) {
            found.Finding = TFinding::RowRepeat;
            found.Row = r, found.Number = k;
            return found;
        }
    }
    for (std::int32_t c = 0; c < n; ++c) {
        std::array<int, 7> seen{};
        for (std::int32_t r = 0; r < n; ++r)
            ++seen[v[r][c]];
        if (const int k = repeated(seen); k != 0) {
            found.Finding = TFinding::ColumnRepeat;
            found.Col = c, found.Number = k;
            return found;
        }
    }
    for (std::int32_t r = 0; r + 1 < n; ++r) {
        for (std::int32_t c = 0; c + 1 < n; ++c) {
            const TOperator& point = state.Operators[r][c];
            if (!point.Op.empty() &&
                Broken(point, {v[r][c], v[r][c + 1], v[r + 1][c], v[r + 1][c + 1]})) {
                found.Finding = TFinding::CircleBroken;
                found.Row = r, found.Col = c;
                return found;
            }
        }
    }
    return found;
}

} // namespace

TProgress CheckProgress(const TGameState& state, const TNumbers& numbers) {
    const std::int32_t n = state.Size;
    if (n < 4 || n > 6)
        return {};
    TNumbers written{};
    std::int32_t empty = 0;
    for (std::int32_t r = 0; r < n; ++r) {
        for (std::int32_t c = 0; c < n; ++c) {
            const std::int32_t v = numbers[r][c];
            written[r][c] = v >= 1 && v <= 6 ? v : 0;
            empty += written[r][c] == 0 ? 1 : 0;
        }
    }
    TProgress progress = FirstFault(state, written);
    progress.Empty = empty;
    return progress;
}

} // namespace diagora
