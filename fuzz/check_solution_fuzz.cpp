// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzing CheckSolution: its verdict against the rules, and what it must not read.
#include "fuzz/oracle.h"

#include <utility>

namespace {

using namespace fuzzing;

// A permutation of 0..n-1 chosen by the input, one byte per step.
std::array<int, 6> Permutation(ByteReader& in, int n) {
    std::array<int, 6> p{0, 1, 2, 3, 4, 5};
    for (int i = n - 1; i > 0; --i)
        std::swap(p[i], p[in.Byte() % (i + 1)]);
    return p;
}

// The number that a circle's first diagonal, tl and br, gives under its
// operator; 0 where there is none.
std::int32_t FirstDiagonal(const std::string& op, int tl, int br) {
    if (op == diagora::OpAdd)
        return tl + br;
    if (op == diagora::OpSubtract)
        return std::abs(tl - br);
    if (op == diagora::OpMultiply)
        return tl * br;
    if (op == diagora::OpDivide && br != 0)
        return tl / br;
    return 0;
}

} // namespace

// Input: Size; three permutations that shuffle the rows, the columns and the
// numbers of a cyclic Latin square; one byte per cell (below 0xF0 keeps the
// square's number, 0xF0..0xF9 writes a digit, 0xFA empties the cell, 0xFB puts a
// zero in front, anything else writes arbitrary bytes); then per point a byte
// that keeps the circle the game derives from the square (even) or names an
// operator (odd, the operator next), and its number as an offset from the
// derived one or from what the first diagonal gives, or after 0x80 any 32-bit
// value.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    TGameState state;
    state.Size = in.Number();

    const int n = std::clamp(state.Size, 4, 6);
    const auto rows = Permutation(in, n);
    const auto columns = Permutation(in, n);
    const auto numbers = Permutation(in, n);
    TCellTexts texts;
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) {
            const bool inSquare = r < n && c < n;
            state.Solution[r][c] = inSquare ? numbers[(rows[r] + columns[c]) % n] + 1 : 0;
            const std::string number = inSquare ? std::to_string(state.Solution[r][c]) : "";
            const std::uint8_t b = in.Byte();
            if (b < 0xF0)
                texts[r][c] = number;
            else if (b <= 0xF9)
                texts[r][c] = std::string(1, static_cast<char>('0' + (b - 0xF0)));
            else if (b == 0xFA)
                texts[r][c].clear();
            else if (b == 0xFB)
                texts[r][c] = "0" + number;
            else
                texts[r][c] = in.Text();
        }
    }
    // The circles that the game would give the square: a point keeps its own,
    // or the input names another operator.
    TGameState derived = state;
    derived.Size = n;
    for (auto& row : derived.Operators)
        for (auto& point : row)
            point = {};
    diagora::DeriveClues(derived);
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            TOperator& point = state.Operators[r][c];
            const TOperator& own = derived.Operators[r][c];
            const bool keep = in.Byte() % 2 == 0;
            point.Op = keep ? own.Op : in.Op();
            const std::int32_t near =
                keep ? own.Value
                     : FirstDiagonal(point.Op, state.Solution[r][c], state.Solution[r + 1][c + 1]);
            const std::uint8_t b = in.Byte();
            point.Value =
                b == ByteReader::EscapeByte ? in.Int32() : near + static_cast<std::int8_t>(b);
        }
    }

    const bool verdict = diagora::CheckSolution(state, texts);
    const bool rules = Solves(state, texts);
    Require(!verdict || rules, "solved, although the texts break the rules", state, &texts);
    Require(verdict || !rules, "not solved, although the texts keep the rules", state, &texts);
    Require(diagora::CheckSolution(state, texts) == verdict, "a second call changed the verdict",
            state, &texts);

    // The same verdict whatever the parts that the check must not read hold:
    // Solution, the other fields, the cells outside the N x N block and the
    // points outside [0..N-2][0..N-2].
    TGameState other = state;
    TCellTexts otherTexts = texts;
    ScrambleUnread(other, otherTexts, std::string("x"));
    Require(diagora::CheckSolution(other, otherTexts) == verdict,
            "the verdict depends on something outside the board", other, &otherTexts);
    return 0;
}
