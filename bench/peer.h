// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's new 6 x 6 puzzles timed beside the peer number game's generator.
#pragma once

namespace diagora_bench {

// Registers the benchmark "NewPuzzle/6x6/against_peer": it times a new 6 x 6 puzzle at
// every level and the peer's "hard" 6 x 6 grade in turns, and keeps the report (the mean
// and p99 per puzzle of each, their ratios and whether the game meets them and a p99 of
// 25 ms; or that the peer is not installed).  Its counters are the ratios of the means.
// It seeds the game's generator.
void RegisterPeerComparison();

// Prints the report kept by the benchmark, when it ran, to standard output.
void PrintPeerComparison();

} // namespace diagora_bench
