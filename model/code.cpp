// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzle codes: writing one, and reading one back with the first fault it has.
#include "model/code.h"

#include "model/circles.h"
#include "model/rules.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace diagora {
namespace {

constexpr char Marker = 'D';
constexpr char Version = '1';
constexpr std::int32_t LargestNumber = 999999;

// The kinds' letters in the code, beside the Op texts of the game.
struct TKindLetter {
    char Letter;
    const char* Op;
};
constexpr std::array<TKindLetter, 6> KindLetters{{{'A', OpAdd},
                                                  {'S', OpSubtract},
                                                  {'M', OpMultiply},
                                                  {'D', OpDivide},
                                                  {'E', OpEven},
                                                  {'O', OpOdd}}};

bool Arithmetic(std::string_view op) {
    return op == OpAdd || op == OpSubtract || op == OpMultiply || op == OpDivide;
}

// Characters that separate the parts of a code however a person writes or pastes it:
// blanks of every kind and a few marks, the dashes a word processor makes of "-" among
// them.
bool Separator(char32_t ch) {
    switch (ch) {
    case U' ':
    case U'\t':
    case U'\n':
    case U'\r':
    case U'\v':
    case U'\f':
    case U'-':
    case U'_':
    case U'.':
    case U',':
    case U';':
    case U'\u00A0': // no-break space
    case U'\u1680':
    case U'\u2028': // line and paragraph separators
    case U'\u2029':
    case U'\u202F':
    case U'\u205F':
    case U'\u2212': // minus sign
    case U'\u3000':
    case U'\uFEFF': // zero-width no-break space, a byte order mark
        return true;
    default:
        return (ch >= U'\u2000' && ch <= U'\u200B') || // spaces of typesetting
               (ch >= U'\u2010' && ch <= U'\u2015');   // hyphens and dashes
    }
}

// One character of the text: its code point and its index among the text's characters.
struct TChar {
    char32_t Code;
    std::int32_t Index;
};

// The code points of UTF-8 text; a byte that does not begin a well-formed sequence is
// one character, U+FFFD.
std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> points;
    points.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80                   ? 1
                           : lead >= 0xC2 && lead < 0xE0 ? 2
                           : lead >= 0xE0 && lead < 0xF0 ? 3
                           : lead >= 0xF0 && lead < 0xF5 ? 4
                                                         : 0;
        char32_t code = length == 1   ? lead
                        : length == 2 ? lead & 0x1Fu
                        : length == 3 ? lead & 0x0Fu
                                      : lead & 0x07u;
        bool wellFormed = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; wellFormed && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            wellFormed = (next & 0xC0u) == 0x80u;
            code = code << 6 | (next & 0x3Fu);
        }
        // Overlong forms, surrogates and code points beyond U+10FFFF are not well formed.
        wellFormed = wellFormed && !(length == 3 && code < 0x800) &&
                     !(length == 4 && code < 0x10000) && !(code >= 0xD800 && code <= 0xDFFF) &&
                     code <= 0x10FFFF;
        if (!wellFormed) {
            points.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        points.push_back(code);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

char32_t Upper(char32_t ch) {
    return ch >= U'a' && ch <= U'z' ? ch - U'a' + U'A' : ch;
}
bool Digit(char32_t ch) {
    return ch >= U'0' && ch <= U'9';
}
bool Letter(char32_t ch) {
    return Upper(ch) >= U'A' && Upper(ch) <= U'Z';
}

// Reads the significant characters of a code front to back, and notes the first fault.
class TReader {
public:
    explicit TReader(std::string_view text) {
        const std::vector<char32_t> points = CodePoints(text);
        end_ = static_cast<std::int32_t>(points.size());
        for (std::size_t i = 0; i < points.size(); ++i)
            if (!Separator(points[i]))
                chars_.push_back({points[i], static_cast<std::int32_t>(i)});
    }

    bool AtEnd() const { return next_ == chars_.size(); }
    // The character to read next, or 0 at the end.
    char32_t Peek() const { return AtEnd() ? 0 : chars_[next_].Code; }
    // Where the character to read next stands in the text (the text's length at the end).
    std::int32_t Here() const { return AtEnd() ? end_ : chars_[next_].Index; }
    // Where the character read last stands.
    std::int32_t Last() const { return chars_[next_ - 1].Index; }
    char32_t Take() { return chars_[next_++].Code; }
    bool Empty() const { return chars_.empty(); }

    // A Syntax fault at the next character: part should stand there.
    void Expect(TCodeReading& reading, TCodePart part) const {
        reading.Fault = TCodeFault::Syntax;
        reading.Expected = part;
        reading.Found = Peek();
        reading.Position = Here();
        reading.Length = AtEnd() ? 0 : 1;
    }

    // A digit, or a Syntax fault expecting part.
    std::optional<std::int32_t> TakeDigit(TCodeReading& reading, TCodePart part) {
        if (!Digit(Peek())) {
            Expect(reading, part);
            return std::nullopt;
        }
        return static_cast<std::int32_t>(Take() - U'0');
    }

private:
    std::vector<TChar> chars_;
    std::size_t next_ = 0;
    std::int32_t end_ = 0;
};

// A fault at the characters from first to last (indices into the text).
void Fault(TCodeReading& reading, TCodeFault fault, std::int32_t first, std::int32_t last) {
    reading.Fault = fault;
    reading.Position = first;
    reading.Length = last - first + 1;
}

} // namespace

TValueRange ValueRange(std::string_view op, std::int32_t n) {
    if (op == OpAdd)
        return {2, 2 * n};
    if (op == OpSubtract)
        return {0, n - 1};
    if (op == OpMultiply)
        return {1, n * n};
    if (op == OpDivide)
        return {1, n};
    return {};
}

std::string PuzzleCode(const TGameState& state) {
    const std::int32_t n = state.Size;
    if (n < 4 || n > 6 || state.Level < 1 || state.Level > TopLevel(n))
        return {};
    std::string code{Marker, Version,
                     '-',    static_cast<char>('0' + n),
                     '-',    static_cast<char>('0' + state.Level)};
    for (std::int32_t r = 0; r < n - 1; ++r) {
        for (std::int32_t c = 0; c < n - 1; ++c) {
            const TOperator& point = state.Operators[r][c];
            if (point.Op.empty())
                continue;
            const auto kind = std::find_if(KindLetters.begin(), KindLetters.end(),
                                           [&](const TKindLetter& k) { return point.Op == k.Op; });
            if (kind == KindLetters.end())
                return {};
            code += '-';
            code += static_cast<char>('A' + c);
            code += static_cast<char>('1' + r);
            code += kind->Letter;
            if (Arithmetic(point.Op)) {
                const TValueRange range = ValueRange(point.Op, n);
                if (point.Value < range.Low || point.Value > range.High)
                    return {};
                code += std::to_string(point.Value);
            }
        }
    }
    return code;
}

namespace {

// Reads the code into reading, up to its first fault.
void Read(TReader& in, TCodeReading& reading) {
    if (in.Empty()) {
        reading.Fault = TCodeFault::Empty;
        return;
    }
    if (Upper(in.Peek()) != Marker) {
        in.Expect(reading, TCodePart::Marker);
        return;
    }
    in.Take();
    const auto version = in.TakeDigit(reading, TCodePart::Version);
    if (!version)
        return;
    if (*version != Version - '0') {
        reading.Number = *version;
        Fault(reading, TCodeFault::Version, in.Last(), in.Last());
        return;
    }
    const auto size = in.TakeDigit(reading, TCodePart::Size);
    if (!size)
        return;
    if (*size < 4 || *size > 6) {
        reading.Number = *size;
        Fault(reading, TCodeFault::Size, in.Last(), in.Last());
        return;
    }
    const std::int32_t n = reading.Size = *size;
    const auto level = in.TakeDigit(reading, TCodePart::Level);
    if (!level)
        return;
    if (*level < 1 || *level > TopLevel(n)) {
        reading.Number = *level;
        Fault(reading, TCodeFault::Level, in.Last(), in.Last());
        return;
    }
    reading.Level = *level;

    TGameState& puzzle = reading.Puzzle;
    puzzle.Size = n;
    puzzle.Level = *level;
    while (!in.AtEnd()) {
        if (!Letter(in.Peek())) {
            in.Expect(reading, TCodePart::Column);
            return;
        }
        const std::int32_t first = in.Here();
        const std::int32_t col = static_cast<std::int32_t>(Upper(in.Take()) - U'A');
        const auto digit = in.TakeDigit(reading, TCodePart::Row);
        if (!digit)
            return;
        const std::int32_t row = *digit - 1;
        if (row < 0 || row > n - 2 || col > n - 2) {
            reading.Row = row;
            reading.Col = col;
            Fault(reading, TCodeFault::Point, first, in.Last());
            return;
        }
        TOperator& point = puzzle.Operators[row][col];
        if (!point.Op.empty()) {
            reading.Row = row;
            reading.Col = col;
            Fault(reading, TCodeFault::PointTwice, first, in.Last());
            return;
        }
        const char32_t kindLetter = Upper(in.Peek());
        const auto kind =
            std::find_if(KindLetters.begin(), KindLetters.end(), [&](const TKindLetter& k) {
                return kindLetter == static_cast<char32_t>(k.Letter);
            });
        if (kind == KindLetters.end()) {
            in.Expect(reading, TCodePart::Kind);
            return;
        }
        in.Take();
        point.Op = std::string(kind->Op);
        if (!Arithmetic(point.Op))
            continue;
        if (!Digit(in.Peek())) {
            in.Expect(reading, TCodePart::Number);
            return;
        }
        std::int32_t value = 0;
        while (Digit(in.Peek()))
            value =
                std::min(LargestNumber, 10 * value + static_cast<std::int32_t>(in.Take() - U'0'));
        point.Value = value;
        const TValueRange range = ValueRange(point.Op, n);
        if (value < range.Low || value > range.High) {
            reading.Row = row;
            reading.Col = col;
            reading.Op = point.Op;
            reading.Number = value;
            Fault(reading, TCodeFault::Value, first, in.Last());
            return;
        }
    }

    // The whole puzzle: a filling at every level, only one at levels 3 to 5.
    const detail::TCircles circles = detail::CompileCircles(puzzle);
    const std::int32_t fillings = detail::CountFillings(
        circles, detail::AllCircles(circles), TNumbers{}, *level >= 3 ? 2 : 1, &puzzle.Solution);
    if (fillings != 1)
        reading.Fault = fillings == 0 ? TCodeFault::NoFilling : TCodeFault::SeveralFillings;
}

} // namespace

TCodeReading ReadPuzzleCode(std::string_view text) {
    TCodeReading reading;
    TReader in(text);
    Read(in, reading);
    if (reading.Fault != TCodeFault::None)
        reading.Puzzle = TGameState{};
    return reading;
}

} // namespace diagora
