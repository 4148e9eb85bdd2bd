// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The words for cells, circles and corners.
#include "model/words.h"

namespace diagora {

std::string CellWords(std::int32_t Row, std::int32_t Col) {
    return "Row " + std::to_string(Row + 1) + ", column " + std::to_string(Col + 1);
}

std::string CircleWords(const TOperator& Point) {
    struct Words {
        const char* op;
        const char* words;
        bool number;
    };
    static constexpr Words table[] = {
        {OpAdd, "plus", true},          {OpSubtract, "minus", true}, {OpMultiply, "times", true},
        {OpDivide, "divided by", true}, {OpEven, "even", false},     {OpOdd, "odd", false},
    };
    for (const Words& entry : table)
        if (Point.Op == entry.op)
            return entry.number ? std::to_string(Point.Value) + ' ' + entry.words : entry.words;
    return {};
}

std::string CornerWords(std::int32_t Row, std::int32_t Col, std::int32_t PointRow,
                        std::int32_t PointCol) {
    const std::int32_t up = Row - PointRow, left = Col - PointCol; // 0 or 1 at a corner
    if ((up != 0 && up != 1) || (left != 0 && left != 1))
        return {};
    return std::string(up == 1 ? "upper " : "lower ") + (left == 1 ? "left" : "right");
}

std::string FillWords(const char* Template, std::initializer_list<std::string> Parts) {
    std::string text;
    for (const char* t = Template; *t; ++t) {
        const auto place = static_cast<std::size_t>(t[1] - '1');
        if (t[0] == '{' && t[1] >= '1' && t[1] <= '9' && t[2] == '}' && place < Parts.size()) {
            text += Parts.begin()[place];
            t += 2;
        } else {
            text += *t;
        }
    }
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

namespace {

// "2 and 5", "1, 3 and 4": the members of a set of at most six, each written one more.
std::string ListWords(std::uint64_t set) {
    std::string text;
    int left = 0;
    for (std::uint64_t s = set; s; s &= s - 1)
        ++left;
    for (int i = 0; i < 6; ++i) {
        if (!(set >> i & 1u))
            continue;
        --left;
        text += std::to_string(i + 1) + (left == 0 ? "" : left == 1 ? " and " : ", ");
    }
    return text;
}

} // namespace

std::string NumbersWords(std::uint8_t Numbers) {
    return ListWords(Numbers);
}

std::string LineWords(bool Row, std::int32_t Index) {
    return (Row ? "row " : "column ") + std::to_string(Index + 1);
}

std::string LinesWords(bool Rows, std::uint32_t Lines) {
    const bool one = Lines != 0 && (Lines & (Lines - 1)) == 0;
    return (Rows ? (one ? "row " : "rows ") : (one ? "column " : "columns ")) + ListWords(Lines);
}

std::string CellsWords(std::uint64_t Cells) {
    std::uint32_t rows = 0, cols = 0;
    for (int cell = 0; cell < 36; ++cell) {
        if (Cells >> cell & 1u) {
            rows |= 1u << (cell / 6);
            cols |= 1u << (cell % 6);
        }
    }
    const auto single = [](std::uint32_t set) { return set != 0 && (set & (set - 1)) == 0; };
    if (single(rows))
        return LinesWords(true, rows) + ", " + LinesWords(false, cols);
    if (single(cols))
        return LinesWords(false, cols) + ", " + LinesWords(true, rows);
    std::string text;
    for (int cell = 0; cell < 36; ++cell) {
        if (!(Cells >> cell & 1u))
            continue;
        Cells &= Cells - 1;
        text += LineWords(true, cell / 6) + ", " + LineWords(false, cell % 6) +
                (Cells == 0                   ? ""
                 : (Cells & (Cells - 1)) == 0 ? " and "
                                              : "; ");
    }
    return text;
}

std::string PointWords(std::int32_t PointRow, std::int32_t PointCol) {
    return "rows " + std::to_string(PointRow + 1) + " and " + std::to_string(PointRow + 2) +
           ", columns " + std::to_string(PointCol + 1) + " and " + std::to_string(PointCol + 2);
}

} // namespace diagora
