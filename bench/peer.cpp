// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A new 6 x 6 puzzle at every level beside the peer number game's "hard" 6 x 6 grade,
// timed in the same run: per puzzle, the mean and the 99th percentile of each.
//
// The peer is the Debian sgt-puzzles package's generator, run as a process:
// /usr/games/sgt-keen --generate 300 6dh makes 300 puzzles and writes each as one line.
// Its output goes to a pseudo-terminal, on which the C library writes every line as soon
// as it is complete; the moment each line arrives is taken, and the time between two
// lines is the time of one puzzle (its making, and the writing of one short line).  The
// first line is left out: it also holds the process's start-up.  So the peer's figures
// are per puzzle, like the game's, without start-up in them, from 299 single times a
// batch.  A line that arrives in the same read as the one before it (the reader was late)
// splits two times into one too long and one zero: both stay in the mean, whose sum they
// keep, and are left out of the p99; the report counts them.
//
// The two run in turns, a batch of the peer and then 300 puzzles of each level of the
// game, five rounds, so that both meet the same load of the machine.  The game's puzzles
// are made as Puzzle > New makes them, with one memory per level for the whole run.
#include "bench/peer.h"

#include "model/model.h"

#include <benchmark/benchmark.h>

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

namespace diagora_bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* PeerProgram = "/usr/games/sgt-keen";
constexpr int Rounds = 5;
constexpr int PerBatch = 300;
// The bound on every level's 99th percentile, whatever the peer's.
constexpr double P99BoundMs = 25.0;

struct TTimes {
    std::vector<double> Ms;
    std::vector<bool> Split; // beside Ms: a time that a late read split from its neighbour
    int Merged = 0;          // peer lines read together with the one before

    void Add(double ms, bool split = false) {
        Ms.push_back(ms);
        Split.push_back(split);
    }
    double Mean() const {
        return Ms.empty()
                   ? 0.0
                   : std::accumulate(Ms.begin(), Ms.end(), 0.0) / static_cast<double>(Ms.size());
    }
    double P99() const {
        std::vector<double> sorted;
        for (std::size_t i = 0; i < Ms.size(); ++i)
            if (!Split[i])
                sorted.push_back(Ms[i]);
        if (sorted.empty())
            return 0.0;
        std::sort(sorted.begin(), sorted.end());
        return sorted[static_cast<std::size_t>(0.99 * static_cast<double>(sorted.size() - 1))];
    }
};

// One batch of the peer: the time between each two lines of its output, added to
// times.  False when the program could not be run or did not end well.
bool PeerBatch(TTimes& times) {
    int master = -1;
    const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
    if (child < 0)
        return false;
    if (child == 0) {
        const std::string count = std::to_string(PerBatch);
        execl(PeerProgram, PeerProgram, "--generate", count.c_str(), "6dh", nullptr);
        _exit(127);
    }
    std::vector<Clock::time_point> lines;
    std::vector<bool> late; // beside lines: read together with the line before
    std::array<char, 4096> buffer{};
    for (;;) {
        pollfd ready{master, POLLIN, 0};
        if (poll(&ready, 1, 10000) <= 0)
            break;
        const ssize_t got = read(master, buffer.data(), buffer.size());
        if (got <= 0)
            break; // the child has closed the terminal: EIO on Linux
        const Clock::time_point now = Clock::now();
        int inThisRead = 0;
        for (ssize_t i = 0; i < got; ++i) {
            if (buffer[static_cast<std::size_t>(i)] != '\n')
                continue;
            lines.push_back(now);
            late.push_back(++inThisRead > 1);
        }
    }
    close(master);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || lines.size() != PerBatch)
        return false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const bool split = late[i] || (i + 1 < lines.size() && late[i + 1]);
        times.Merged += late[i] ? 1 : 0;
        times.Add(std::chrono::duration<double, std::milli>(lines[i] - lines[i - 1]).count(),
                  split);
    }
    return true;
}

// A batch of the game's 6 x 6 puzzles of one level, each timed alone.
void GameBatch(int level, diagora::TPuzzleMemory& memory, TTimes& times) {
    diagora::TGameState state;
    state.SizeOption = 6;
    state.LevelOption = level;
    for (int i = 0; i < PerBatch; ++i) {
        const Clock::time_point start = Clock::now();
        diagora::GeneratePuzzle(state, memory);
        times.Add(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
}

// The report of the comparison, printed after the benchmarks' own output.
std::string report;

__attribute__((format(printf, 1, 2))) void Report(const char* format, ...) {
    char line[256];
    va_list values;
    va_start(values, format);
    std::vsnprintf(line, sizeof line, format, values);
    va_end(values);
    report += line;
}

void CompareWithPeer(benchmark::State& state) {
    for (auto _ : state) {
    }
    report.clear();
    if (access(PeerProgram, X_OK) != 0) {
        Report("\nThe peer's generator %s is not installed (Debian package sgt-puzzles): "
               "no comparison.\n",
               PeerProgram);
        return;
    }
    diagora::RandSeed(20260101u);
    TTimes peer;
    std::array<TTimes, diagora::LevelCount + 1> game;
    std::array<diagora::TPuzzleMemory, diagora::LevelCount + 1> memories;
    for (int round = 0; round < Rounds; ++round) {
        if (!PeerBatch(peer)) {
            Report("\n%s --generate %d 6dh did not run as expected: no comparison.\n", PeerProgram,
                   PerBatch);
            return;
        }
        for (int level = 1; level <= diagora::LevelCount; ++level)
            GameBatch(level, memories[static_cast<std::size_t>(level)],
                      game[static_cast<std::size_t>(level)]);
    }

    Report("\nA new 6 x 6 puzzle against the peer's hard grade (%s --generate %d 6dh),\n"
           "per puzzle, %d rounds in turns (%zu peer puzzles, %d of their lines read late):\n",
           PeerProgram, PerBatch, Rounds, peer.Ms.size(), peer.Merged);
    Report("                      mean        p99    mean ratio   p99 ratio\n");
    Report("  peer, hard     %8.3f ms %8.3f ms\n", peer.Mean(), peer.P99());
    bool met = true;
    for (int level = 1; level <= diagora::LevelCount; ++level) {
        const TTimes& t = game[static_cast<std::size_t>(level)];
        const double meanRatio = t.Mean() / peer.Mean(), p99Ratio = t.P99() / peer.P99();
        met = met && meanRatio <= 1.0 && p99Ratio <= 1.0 && t.P99() <= P99BoundMs;
        Report("  game, level %d  %8.3f ms %8.3f ms   %6.2f x    %6.2f x\n", level, t.Mean(),
               t.P99(), meanRatio, p99Ratio);
        state.counters["level" + std::to_string(level) + "_mean_ratio"] = meanRatio;
    }
    Report("  targets: every level's mean and p99 at most the peer's, and p99 <= %.0f ms (%s)\n",
           P99BoundMs, met ? "met" : "NOT met");
}

} // namespace

void RegisterPeerComparison() {
    benchmark::RegisterBenchmark("NewPuzzle/6x6/against_peer", CompareWithPeer)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

void PrintPeerComparison() {
    std::fputs(report.c_str(), stdout);
}

} // namespace diagora_bench
