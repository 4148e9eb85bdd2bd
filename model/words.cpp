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

} // namespace diagora
