// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The textbook way to draw a random Latin square, kept as a yardstick for the
// game's own generator: rows 0..N-2 are filled cell by cell, each number going
// into a uniformly drawn empty cell of its row (std::mt19937 with
// std::uniform_int_distribution), a column scan gives the attempt up at the
// first repeat, and the last row is computed from the column sums.  Every
// attempt clears the block and all 25 Op texts.  Not used by the game.
#pragma once

#include "model/state.h"

#include <cstdint>
#include <random>

namespace diagora_bench {

// Fills state.Solution's Size x Size block as GenerateLatinSquare does, drawing
// from gen; adds the number of attempts it took to attempts.
void BaselineLatinSquare(diagora::TGameState& state, std::mt19937& gen, std::uint64_t& attempts);

} // namespace diagora_bench
