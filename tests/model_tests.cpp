/*
 * Generates one puzzle from a fixed seed and checks that CheckSolution accepts the puzzle's own
 * solution.
 */
#include "model/model.h"

#include <gtest/gtest.h>

TEST(Smoke, Generates) {
    diagora::RandSeed(1);
    diagora::TGameState s;
    diagora::GeneratePuzzle(s);
    diagora::TCellTexts t;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            t[r][c] = std::to_string(s.Solution[r][c]);
    EXPECT_TRUE(diagora::CheckSolution(s, t));
}
