// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The circles of a board as tables of the numbers they allow.
#include "model/circles.h"

#include <cstdlib>

namespace diagora::detail {

// Compares the whole text, so an empty Op matches no kind either; CompileCircles skips empty
// points first, or each would make the board impossible.
std::optional<TCircleKind> KindOf(const std::string& op) {
    if (op == OpAdd)
        return TCircleKind::Add;
    if (op == OpSubtract)
        return TCircleKind::Subtract;
    if (op == OpMultiply)
        return TCircleKind::Multiply;
    if (op == OpDivide)
        return TCircleKind::Divide;
    if (op == OpEven)
        return TCircleKind::Even;
    if (op == OpOdd)
        return TCircleKind::Odd;
    return std::nullopt;
}

bool DiagonalHolds(TCircleKind kind, std::int64_t value, std::int64_t left, std::int64_t right) {
    switch (kind) {
    case TCircleKind::Add:
        return left + right == value;
    case TCircleKind::Subtract:
        return std::abs(left - right) == value;
    case TCircleKind::Multiply:
        return left * right == value;
    case TCircleKind::Divide: // left column over right column, in whole numbers only
        // Multiplying instead of dividing leaves no remainder to lose: for value 2, left 4 over
        // right 2 holds, while 5 over 2 fails because 5 is not 4.
        return left == value * right;
    default:
        return false;
    }
}

bool ParityHolds(TCircleKind kind, std::int64_t number) {
    if (kind == TCircleKind::Even)
        return number % 2 == 0;
    if (kind == TCircleKind::Odd)
        return number % 2 == 1;
    return true;
}

// Fills the tables by putting every number pair through DiagonalHolds and ParityHolds, the same
// tests CheckSolution uses, so both must keep sharing them to agree on a board.
TCircles CompileCircles(const TGameState& state) {
    TCircles circles;
    if (state.Size < 4 || state.Size > 6) {
        // Returns with N still at its default 4 and no circles listed, so Impossible has to be
        // checked before N means anything.
        circles.Impossible = true;
        return circles;
    }
    const int n = circles.N = state.Size;
    for (int r = 0; r < n - 1; ++r) {
        for (int c = 0; c < n - 1; ++c) {
            const TOperator& point = state.Operators[r][c];
            if (point.Op.empty())
                continue;
            const auto kind = KindOf(point.Op);
            if (!kind) {
                circles.Impossible = true;
                // An unknown text takes no slot in List, and the remaining points are still
                // compiled.
                continue;
            }
            // At most (N-1) * (N-1) points get here, 25 for N = 6, which just fills List.
            TCircle& circle = circles.List[circles.Count++];
            circle.Row = static_cast<std::int8_t>(r);
            circle.Col = static_cast<std::int8_t>(c);
            circle.Arithmetic = *kind != TCircleKind::Even && *kind != TCircleKind::Odd;
            circle.Cells = {static_cast<std::uint8_t>(CellIndex(r, c)),
                            static_cast<std::uint8_t>(CellIndex(r, c + 1)),
                            static_cast<std::uint8_t>(CellIndex(r + 1, c)),
                            static_cast<std::uint8_t>(CellIndex(r + 1, c + 1))};
            for (int v = 1; v <= n; ++v)
                if (ParityHolds(*kind, v))
                    circle.Corner |= NumberBit(v);
            // Corners 0 (tl) and 2 (bl) are in the left column, 1 (tr) and 3 (br)
            // in the right one; each diagonal joins a left corner to a right one.
            for (int k = 0; k < Corners; ++k) {
                const bool left = k % 2 == 0;
                for (int v = 1; v <= n; ++v) {
                    TNumberSet partner = 0;
                    for (int w = 1; w <= n; ++w) {
                        // The argument order matters for "÷": with value 2 on a 4 x 4 board, 4 at
                        // top left allows only 2 opposite, but 2 at top right allows only 4.
                        const bool holds =
                            !circle.Arithmetic || (left ? DiagonalHolds(*kind, point.Value, v, w)
                                                        : DiagonalHolds(*kind, point.Value, w, v));
                        if (holds)
                            partner |= NumberBit(w);
                    }
                    // An empty set means v cannot stand at corner k at all, such as 3 at top left
                    // for "÷" 2.
                    circle.Partner[k][v - 1] = partner;
                }
            }
        }
    }
    return circles;
}

} // namespace diagora::detail
