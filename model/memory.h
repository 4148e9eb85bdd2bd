// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What one run of the game remembers between new puzzles, so that none comes back too soon.
#pragma once

#include "model/state.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace diagora {

namespace detail {
class TSetter;
}

// The memory of the puzzles of levels 3 to 5 dealt in one run, kept in memory only and
// gone with the program:
// - on 4 x 4, where few such puzzles exist (FourByFourPuzzles), a deck per level: every
//   puzzle of the level comes once, in random order, before any comes again, and a new
//   round never starts with the puzzle that ended the last one;
// - on 5 x 5 and 6 x 6, the last Kept puzzles of each size and level, none of which is
//   made again;
// - the square that the next puzzles of each size are made from (see GeneratePuzzle).
// Levels 1 and 2 are made by the game's first rules alone, draw for draw, and leave the
// memory as it is.  A new memory remembers nothing.
class TPuzzleMemory {
public:
    // How many puzzles of one size and level the memory keeps on 5 x 5 and 6 x 6.
    static constexpr std::size_t Kept = 8192;

private:
    friend class detail::TSetter;

    // The square of a size that the next candidates are made from, and how many have been.
    struct TSeed {
        TNumbers Square{};
        std::int32_t Uses = -1; // -1: none drawn yet
    };
    // The puzzles dealt of one size and level, by their fingerprints: the first Kept in
    // order, then each new one in the place of the oldest.
    struct TDealt {
        std::vector<std::uint64_t> Prints;
        std::size_t Oldest = 0;
    };
    // A 4 x 4 level's deck: the puzzles' indices in the order dealt, Next the next one.
    struct TDeck {
        std::vector<std::uint16_t> Order;
        std::size_t Next = 0;
    };

    std::array<TSeed, 7> seeds_{};                 // by size
    std::array<std::array<TDealt, 6>, 7> dealt_{}; // by size and level
    std::array<TDeck, 6> decks_{};                 // by level, 4 x 4
};

// Every 4 x 4 puzzle of level 3 (248 of them) and of level 4 (96), as their puzzle codes
// (model/code.h) in the order of the texts; none for any other level.  A level 3 puzzle
// is one that level 3's rules finish and that none of its circles can be left out of
// without those rules stalling; a level 4 puzzle one that level 4's rules finish and
// level 3's do not, and that has a second filling without any one of its circles.
std::span<const char* const> FourByFourPuzzles(std::int32_t level);

} // namespace diagora
