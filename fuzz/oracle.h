// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's rules written out once more, apart from the model, and the reading of fuzz inputs.
#pragma once

#include "model/model.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzzing {

using diagora::TCellTexts;
using diagora::TGameState;
using diagora::TOperator;

// Reads a fuzz input front to back; past its end every byte reads as 0, so that
// a short input means "nothing changed" for everything it leaves out.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

    std::int32_t Int32() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | Byte();
        return static_cast<std::int32_t>(value);
    }

    // A small signed number (-127..127), or any 32-bit one after the byte 0x80.
    std::int32_t Number() {
        const std::uint8_t b = Byte();
        return b == EscapeByte ? Int32() : static_cast<std::int8_t>(b);
    }

    // Up to eight arbitrary bytes, the length first.
    std::string Text() {
        std::string text(Byte() % 9, '\0');
        for (char& ch : text)
            ch = static_cast<char>(Byte());
        return text;
    }

    // An operator text: the empty one, one of the game's six, or arbitrary bytes.
    std::string Op() {
        static const std::array<const char*, 7> known = {"",
                                                         diagora::OpAdd,
                                                         diagora::OpSubtract,
                                                         diagora::OpMultiply,
                                                         diagora::OpDivide,
                                                         diagora::OpEven,
                                                         diagora::OpOdd};
        const std::uint8_t b = Byte() % 8;
        return b < known.size() ? std::string(known[b]) : Text();
    }

    static constexpr std::uint8_t EscapeByte = 0x80;

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// The number 1..9 that a cell text stands for: ASCII digits only, leading zeros
// allowed; 0 for the empty text, for zero and for every other text (numbers of
// two digits or more are no number of any board either).
inline int CellValue(const std::string& text) {
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return 0;
    const std::size_t first = text.find_first_not_of('0');
    if (first == std::string::npos || first + 1 != text.size())
        return 0;
    return text[first] - '0';
}

// The numbers of the top-left n x n cells, when they form a Latin square of 1..n.
inline bool LatinSquare(int n, const TCellTexts& texts, std::array<std::array<int, 6>, 6>& grid) {
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            grid[r][c] = CellValue(texts[r][c]);
    for (int i = 0; i < n; ++i) {
        std::array<int, 10> inRow{}, inColumn{};
        for (int j = 0; j < n; ++j) {
            ++inRow[grid[i][j]];
            ++inColumn[grid[j][i]];
        }
        for (int v = 1; v <= n; ++v)
            if (inRow[v] != 1 || inColumn[v] != 1)
                return false;
    }
    return true;
}

// Whether one circle holds over the four numbers round it (all 1..6): both
// diagonals give its number ("÷" left column over right column, no remainder), or
// all four are even ("e") or odd ("o").  An empty Op always holds; any other text
// never does.
inline bool CircleHolds(const TOperator& circle, long long tl, long long tr, long long bl,
                        long long br) {
    const std::string& op = circle.Op;
    const long long v = circle.Value;
    if (op.empty())
        return true;
    if (op == diagora::OpAdd)
        return tl + br == v && tr + bl == v;
    if (op == diagora::OpSubtract)
        return std::llabs(tl - br) == v && std::llabs(tr - bl) == v;
    if (op == diagora::OpMultiply)
        return tl * br == v && tr * bl == v;
    if (op == diagora::OpDivide)
        return tl % br == 0 && bl % tr == 0 && tl / br == v && bl / tr == v;
    if (op == diagora::OpEven)
        return tl % 2 == 0 && tr % 2 == 0 && bl % 2 == 0 && br % 2 == 0;
    if (op == diagora::OpOdd)
        return tl % 2 == 1 && tr % 2 == 1 && bl % 2 == 1 && br % 2 == 1;
    return false;
}

// The verdict the rules give: a Latin square of 1..N, N = Size in 4..6, that
// satisfies every circle of the points [0..N-2][0..N-2].
inline bool Solves(const TGameState& state, const TCellTexts& texts) {
    const int n = state.Size;
    std::array<std::array<int, 6>, 6> g{};
    if (n < 4 || n > 6 || !LatinSquare(n, texts, g))
        return false;
    for (int r = 0; r + 1 < n; ++r)
        for (int c = 0; c + 1 < n; ++c)
            if (!CircleHolds(state.Operators[r][c], g[r][c], g[r][c + 1], g[r + 1][c],
                             g[r + 1][c + 1]))
                return false;
    return true;
}

// How many Latin squares of order Size satisfy every circle of the points
// [0..N-2][0..N-2] and keep every number of given (0 = any; a number outside 1..N
// keeps none), counted up to limit: plain backtracking cell by cell, each circle
// tested once its bottom right corner has a number.
inline int CountFillings(const TGameState& state, int limit,
                         const std::array<std::array<int, 6>, 6>& given = {}) {
    const int n = state.Size;
    std::array<std::array<int, 6>, 6> g{};
    int count = 0;
    const auto fill = [&](const auto& self, int cell) -> void {
        if (count >= limit)
            return;
        if (cell == n * n) {
            ++count;
            return;
        }
        const int r = cell / n, c = cell % n;
        for (int v = 1; v <= n; ++v) {
            if (given[r][c] != 0 && given[r][c] != v)
                continue;
            bool free = true;
            for (int i = 0; i < c && free; ++i)
                free = g[r][i] != v;
            for (int i = 0; i < r && free; ++i)
                free = g[i][c] != v;
            if (!free)
                continue;
            g[r][c] = v;
            if (r > 0 && c > 0 &&
                !CircleHolds(state.Operators[r - 1][c - 1], g[r - 1][c - 1], g[r - 1][c],
                             g[r][c - 1], g[r][c]))
                continue;
            self(self, cell + 1);
        }
        g[r][c] = 0;
    };
    fill(fill, 0);
    return count;
}

// Everything a property failure needs to be read: the board's figures, its
// circles and the cell texts (as bytes), on stderr.
inline void Describe(const TGameState& state, const TCellTexts* texts) {
    std::fprintf(stderr, "SizeOption %d, Size %d, LevelOption %d, Level %d, Sel %d,%d\n",
                 state.SizeOption, state.Size, state.LevelOption, state.Level, state.SelRow,
                 state.SelCol);
    const auto bytes = [](const std::string& s) {
        std::string out;
        for (const unsigned char ch : s) {
            char hex[5];
            std::snprintf(hex, sizeof hex, ch >= 0x21 && ch < 0x7F ? "%c" : "\\x%02x", ch);
            out += hex;
        }
        return out;
    };
    for (int r = 0; r < 6; ++r) {
        std::fprintf(stderr, "row %d: Solution", r);
        for (int c = 0; c < 6; ++c)
            std::fprintf(stderr, " %d", state.Solution[r][c]);
        if (texts) {
            std::fprintf(stderr, "; texts");
            for (int c = 0; c < 6; ++c)
                std::fprintf(stderr, " \"%s\"", bytes((*texts)[r][c]).c_str());
        }
        if (r < 5) {
            std::fprintf(stderr, "; circles");
            for (int c = 0; c < 5; ++c) {
                const TOperator& point = state.Operators[r][c];
                std::fprintf(stderr, " \"%s\"/%d", bytes(point.Op).c_str(), point.Value);
            }
        }
        std::fprintf(stderr, "\n");
    }
}

// Stops the run when a property fails: libFuzzer then saves the input that led
// here and prints its bytes.
inline void Require(bool holds, const char* property, const TGameState& state,
                    const TCellTexts* texts = nullptr) {
    if (holds)
        return;
    std::fprintf(stderr, "property failed: %s\n", property);
    Describe(state, texts);
    std::abort();
}

} // namespace fuzzing
