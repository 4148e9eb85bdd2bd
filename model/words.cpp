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

std::string PointWords(std::int32_t PointRow, std::int32_t PointCol) {
    return "between rows " + std::to_string(PointRow + 1) + " and " + std::to_string(PointRow + 2) +
           ", columns " + std::to_string(PointCol + 1) + " and " + std::to_string(PointCol + 2);
}

namespace {

// "2 and 5", "1, 3 and 4": the members of a set of at most six, counted from 1.
std::string ListWords(unsigned set) {
    std::string text;
    int left = 0;
    for (unsigned s = set; s; s &= s - 1)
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

std::string FishWords(std::uint8_t Number, bool Rows, std::uint64_t Cells) {
    unsigned lines = 0, cross = 0;
    for (int cell = 0; cell < 36; ++cell) {
        if (!(Cells >> cell & 1u))
            continue;
        lines |= 1u << (Rows ? cell / 6 : cell % 6);
        cross |= 1u << (Rows ? cell % 6 : cell / 6);
    }
    int v = 1;
    while (v < 6 && !(Number >> (v - 1) & 1u))
        ++v;
    return "the " + std::to_string(v) + " of " + (Rows ? "rows " : "columns ") + ListWords(lines) +
           ", which fits only " + (Rows ? "columns " : "rows ") + ListWords(cross) + " there,";
}

} // namespace diagora
