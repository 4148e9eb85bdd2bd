// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reading of fuzz inputs and the report of a failed property; the rules come from the oracle.
#pragma once

#include "model/model.h"
#include "tests/oracle/oracle.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzzing {

using namespace diagora_oracle;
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

// Everything a property failure needs to be read: the board's figures, its
// circles and the cell texts (as bytes), on stderr.
inline void Describe(const TGameState& state, const TCellTexts* texts) {
    std::fprintf(stderr, "SizeOption %d, Size %d, LevelOption %d, Level %d\n", state.SizeOption,
                 state.Size, state.LevelOption, state.Level);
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

// State with every part that a model operation on the N x N board must not read
// changed: Solution, the options and the points outside
// [0..N-2][0..N-2]; and cells, whose entries outside the N x N block get outside.
// For a Size outside 4..6 only the fields change.
template <typename Cells, typename Value>
void ScrambleUnread(TGameState& state, Cells& cells, const Value& outside) {
    state.SizeOption = state.LevelOption = state.Level = -9;
    for (auto& row : state.Solution)
        row.fill(-1);
    const int m = state.Size;
    if (m < 4 || m > 6)
        return;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            if (r >= m || c >= m)
                cells[r][c] = outside;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            if (r >= m - 1 || c >= m - 1)
                state.Operators[r][c] = {diagora::OpAdd, 99};
}

} // namespace fuzzing
