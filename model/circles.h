// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the model: the circles of a board as tables of the numbers they allow.
#pragma once

#include "model/state.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>

namespace diagora {
enum class TTier : std::uint8_t;
enum class TOutcome : std::uint8_t;
struct TReasoning;
} // namespace diagora

namespace diagora::detail {

// How many members a set of at most six (numbers, or places in a line) has.  From a
// table: the default x86-64 target has no popcount instruction, so std::popcount
// (and std::has_single_bit, which libstdc++ builds on it) is a library call there.
inline constexpr std::array<std::uint8_t, 64> SetSizes = [] {
    std::array<std::uint8_t, 64> sizes{};
    for (unsigned m = 1; m < 64; ++m)
        sizes[m] = static_cast<std::uint8_t>(sizes[m & (m - 1)] + 1);
    return sizes;
}();
inline int CountOf(unsigned set) {
    return SetSizes[set & 63u];
}
inline bool Single(TNumberSet mask) {
    return mask != 0 && (mask & (mask - 1)) == 0;
}
// The one number of a set that holds exactly one.
inline int OnlyNumber(TNumberSet mask) {
    return std::countr_zero(static_cast<unsigned>(mask)) + 1;
}

enum class TCircleKind : std::uint8_t { Add, Subtract, Multiply, Divide, Even, Odd };

// The kind of a non-empty Op text, or nothing for a text this game never writes.
std::optional<TCircleKind> KindOf(const std::string& op);

// Whether one diagonal of an arithmetic circle gives its number: left is the
// number in the circle's left column (tl or bl), right the one in its right
// column (br or tr).  "+" left + right, "-" |left - right|, "*" left * right, and
// "÷" left = value * right, in whole numbers.  In 64 bits, so no stored value can
// overflow it.  False for "e" and "o", which have no diagonals to compare.
bool DiagonalHolds(TCircleKind kind, std::int64_t value, std::int64_t left, std::int64_t right);

// Whether a number may stand at a corner of a circle of this kind: "e" only even
// and "o" only odd numbers; every number at an arithmetic circle.
bool ParityHolds(TCircleKind kind, std::int64_t number);

// The corners of a circle, in the order of its cells: top left, top right, bottom
// left, bottom right.  Corner k's diagonal partner is corner 3 - k.
inline constexpr int Corners = 4;
constexpr int Opposite(int corner) {
    return Corners - 1 - corner;
}

// One circle of a board, compiled for a board of size N.
struct TCircle {
    std::int8_t Row = 0, Col = 0; // the point [Row][Col]
    bool Arithmetic = false;
    std::array<std::uint8_t, Corners> Cells{}; // cell indices of tl, tr, bl, br
    TNumberSet Corner = 0;                     // the numbers any corner may hold (its parity)
    // Partner[k][v - 1]: the numbers that the opposite corner may hold while corner k
    // holds v, so that their diagonal gives the circle's number (all of 1..N for "e"
    // and "o").
    std::array<std::array<TNumberSet, 6>, Corners> Partner{};
};

// Every choice of numbers for the corners of circle, each corner's from its set of
// sets (tl, tr, bl, br) and of the circle's parity, that satisfies both diagonals (tl
// with br, tr with bl) and repeats no number along the circle's two rows and two
// columns; the two diagonals may repeat one.  Calls go(tl, tr, bls, br) for each
// choice of tl, tr and br, one-number sets, with bls the numbers of bl that complete
// it (never empty), in the order of the numbers of tl, then br, then tr; stops when
// go returns false.  Reads the circle's Corner and Partner alone.  This is the one
// place that walks a circle's diagonals.
template <class Go>
void ForEachCornerChoice(const TCircle& circle, const std::array<TNumberSet, Corners>& sets,
                         Go&& go) {
    const TNumberSet corner = circle.Corner;
    for (TNumberSet a = sets[0] & corner; a; a &= static_cast<TNumberSet>(a - 1)) {
        const TNumberSet tl = a & -a;
        const int tlIndex = std::countr_zero(static_cast<unsigned>(tl));
        for (TNumberSet d = sets[3] & corner & circle.Partner[0][tlIndex]; d;
             d &= static_cast<TNumberSet>(d - 1)) {
            const TNumberSet br = d & -d;
            const auto others = static_cast<TNumberSet>(corner & ~(tl | br));
            for (TNumberSet b = sets[1] & others; b; b &= static_cast<TNumberSet>(b - 1)) {
                const TNumberSet tr = b & -b;
                const int trIndex = std::countr_zero(static_cast<unsigned>(tr));
                const TNumberSet bls = sets[2] & others & circle.Partner[1][trIndex];
                if (bls && !go(tl, tr, bls, br))
                    return;
            }
        }
    }
}

// The circles of a board: every point [0..N-2][0..N-2] with a non-empty Op, row by
// row.  Impossible when no filling can satisfy the board at all: a Size outside
// 4..6, or an Op this game never writes (CheckSolution refuses every filling then).
struct TCircles {
    std::int32_t N = 4;
    bool Impossible = false;
    std::int32_t Count = 0;
    std::array<TCircle, 25> List{};
};

// A set of the circles of a TCircles: bit i stands for List[i].
using TCircleSet = std::uint32_t;
inline TCircleSet AllCircles(const TCircles& circles) {
    return circles.Count == 0 ? 0u : ~0u >> (32 - circles.Count);
}

// Reads Size, Op and Value of the points [0..N-2][0..N-2]; nothing else.
TCircles CompileCircles(const TGameState& state);

// CountSolutions over the circles of active alone, from the numbers given
// (0 = empty); writes the first filling found into *first when first is set, and
// the last one counted into *last when last is set (with limit 2 and a count of 2,
// the two fillings are first and last).
// With nodes set, the search takes at most *nodes steps, and one when *nodes is 0
// or less (a step is a branch it tries; what the given numbers leave open after
// their propagation is the first), takes those it took off *nodes down to 0, and
// gives -1 when it stopped at the bound before it knew the count; *first is then left
// as it is or holds a true filling.  With allowed set, only the fillings that have each
// cell's number among allowed[row][column] count (a given number too).
std::int32_t CountFillings(const TCircles& circles, TCircleSet active, const TNumbers& given,
                           std::int32_t limit, TNumbers* first, std::int64_t* nodes = nullptr,
                           TNumbers* last = nullptr, const TCandidates* allowed = nullptr);

// The reasoning engine over the circles of active alone, from the numbers given
// (none when given is null); fills *result, its step log included, when result is
// set, and keeps no log otherwise.
TOutcome ReasonOver(const TCircles& circles, TCircleSet active, const TNumbers* given, TTier tier,
                    TReasoning* result);

} // namespace diagora::detail
