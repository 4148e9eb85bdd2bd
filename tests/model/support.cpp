// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support.h"

#include <functional>

namespace diagora_test {

// The number of rows is also the number of columns read, so each row needs at least that many
// digits. Cells of Solution outside the square keep what they held.
void SetSquare(TGameState& state, const Rows& rows) {
    state.Size = static_cast<std::int32_t>(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows.size(); ++c)
            state.Solution[r][c] = rows[r][c] - '0';
}

// Only Op is emptied, which is what CountCircles takes for no circle; the other fields of a point
// stay as they were.
void ClearOps(TGameState& state) {
    for (auto& row : state.Operators)
        for (auto& point : row)
            point.Op.clear();
}

// A '.' and every cell the rows do not reach become 0, so empty rows mean that no number is given.
diagora::TNumbers NumbersOf(const Rows& rows) {
    diagora::TNumbers numbers{};
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            numbers[r][c] = rows[r][c] == '.' ? 0 : rows[r][c] - '0';
    return numbers;
}

TCellTexts TextsOf(const Rows& rows) {
    TCellTexts texts;
    // Cells beyond the rows keep this text, which is no number, while a '.' inside them becomes an
    // empty text.
    for (auto& row : texts)
        row.fill("x");
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            texts[r][c] = rows[r][c] == '.' ? std::string() : std::string(1, rows[r][c]);
    return texts;
}

TCellTexts TextsOf(const TGameState& state) {
    TCellTexts texts;
    for (int r = 0; r < state.Size; ++r)
        for (int c = 0; c < state.Size; ++c)
            texts[r][c] = std::to_string(state.Solution[r][c]);
    return texts;
}

bool IsLatin(const TGameState& state) {
    return diagora_oracle::IsLatin(state.Size, state.Solution);
}

int CountCircles(const TGameState& state) {
    int count = 0;
    for (const auto& row : state.Operators)
        for (const auto& point : row)
            count += point.Op.empty() ? 0 : 1;
    return count;
}

int CountByCheck(const TGameState& state, const std::vector<Grid>& squares,
                 const diagora::TNumbers& given) {
    int count = 0;
    TGameState filled = state;
    for (const Grid& g : squares) {
        bool keeps = true;
        for (int r = 0; r < state.Size; ++r)
            for (int c = 0; c < state.Size; ++c)
                keeps = keeps && (given[r][c] == 0 || given[r][c] == g[r][c]);
        filled.Solution = g;
        // The texts come from the candidate square, the circles from state; a square that breaks a
        // given number is never checked.
        count += keeps && diagora::CheckSolution(state, TextsOf(filled)) ? 1 : 0;
    }
    return count;
}

std::vector<Grid> AllLatinSquares(int n) {
    std::vector<Grid> squares;
    Grid grid{};
    // A std::function, because the lambda has to call itself by name.
    std::function<void(int)> fill = [&](int cell) {
        if (cell == n * n) {
            squares.push_back(grid);
            return;
        }
        const int r = cell / n, c = cell % n;
        for (int v = 1; v <= n; ++v) {
            bool free = true;
            // Only cells already filled are compared, those to the left and above: for n = 4, cell
            // 6 is (1, 2) and is held against (1, 0), (1, 1) and (0, 2).
            for (int i = 0; i < n && free; ++i)
                free = (i >= c || grid[r][i] != v) && (i >= r || grid[i][c] != v);
            if (free) {
                grid[r][c] = v;
                fill(cell + 1);
                grid[r][c] = 0;
            }
        }
    };
    fill(0);
    return squares;
}

} // namespace diagora_test
