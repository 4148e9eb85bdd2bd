// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the puzzle model: the Latin square generator against the textbook
// method, whole puzzles of every size and level (with the spread of single
// calls), and the clue derivation, the check, the solver, the reasoning and the
// hint on boards of every kind, random ones the worst.  Beside them the difficulty
// of levels 3 to 5 by a plain search, and a new 6 x 6 puzzle against the peer
// number game's generator (bench/peer.cpp).
//
// Run: build/release/bench/diagora_bench
#include "bench/baseline_latin.h"
#include "bench/peer.h"
#include "model/model.h"
#include "tests/oracle/difficulty.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using diagora::TGameState;

// The duration of every single call of one run, so that the spread, not only
// the mean, can be reported: mean, median, 99th percentile and maximum, in ms
// (or in us for calls that take microseconds).
class CallTimes {
public:
    explicit CallTimes(benchmark::TimeUnit unit = benchmark::kMillisecond)
        : scale_(unit == benchmark::kMicrosecond ? 1e6 : 1e3),
          suffix_(unit == benchmark::kMicrosecond ? "_us" : "_ms") {}

    template <class Call> void Time(benchmark::State& state, Call&& call) {
        const auto start = std::chrono::steady_clock::now();
        call();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        seconds_.push_back(took.count());
    }

    double MeanSeconds() const {
        return seconds_.empty() ? 0.0
                                : std::accumulate(seconds_.begin(), seconds_.end(), 0.0) /
                                      static_cast<double>(seconds_.size());
    }

    void Publish(benchmark::State& state) {
        if (seconds_.empty())
            return;
        std::sort(seconds_.begin(), seconds_.end());
        auto quantile = [&](double q) {
            const auto i = static_cast<std::size_t>(q * static_cast<double>(seconds_.size() - 1));
            return scale_ * seconds_[i];
        };
        state.counters["mean" + suffix_] = scale_ * MeanSeconds();
        state.counters["p50" + suffix_] = quantile(0.50);
        state.counters["p99" + suffix_] = quantile(0.99);
        state.counters["max" + suffix_] = scale_ * seconds_.back();
    }

private:
    double scale_;
    std::string suffix_;
    std::vector<double> seconds_;
};

// The baseline's mean for one 6 x 6 square, for the speed-up of the game's
// generator, which runs right after it.
double baselineSquare6Seconds = 0;

void BaselineSquare6(benchmark::State& state) {
    std::mt19937 gen(20240601u);
    TGameState game;
    game.Size = 6;
    std::uint64_t attempts = 0;
    CallTimes times;
    for (auto _ : state) {
        times.Time(state, [&] {
            diagora_bench::BaselineLatinSquare(game, gen, attempts);
            benchmark::DoNotOptimize(game.Solution);
        });
    }
    state.counters["attempts"] =
        static_cast<double>(attempts) / static_cast<double>(state.iterations());
    baselineSquare6Seconds = times.MeanSeconds();
    times.Publish(state);
}

void ProjectSquare6(benchmark::State& state) {
    diagora::RandSeed(20240601u);
    TGameState game;
    game.Size = 6;
    CallTimes times;
    for (auto _ : state) {
        times.Time(state, [&] {
            diagora::GenerateLatinSquare(game);
            benchmark::DoNotOptimize(game.Solution);
        });
    }
    if (baselineSquare6Seconds > 0 && times.MeanSeconds() > 0)
        state.counters["speedup"] = baselineSquare6Seconds / times.MeanSeconds();
    times.Publish(state);
}

void ProjectSquare(benchmark::State& state, int n) {
    diagora::RandSeed(20240601u + n);
    TGameState game;
    game.Size = n;
    for (auto _ : state) {
        diagora::GenerateLatinSquare(game);
        benchmark::DoNotOptimize(game.Solution);
    }
}

// New puzzles of one size and level as Puzzle > New makes them, with one memory for the
// whole run.
void Puzzle(benchmark::State& state, int n, int level) {
    diagora::RandSeed(1000u * n + level);
    diagora::TPuzzleMemory memory;
    TGameState game;
    game.SizeOption = n;
    game.LevelOption = level;
    CallTimes times(n == 6 ? benchmark::kMillisecond : benchmark::kMicrosecond);
    for (auto _ : state) {
        times.Time(state, [&] {
            diagora::GeneratePuzzle(game, memory);
            benchmark::DoNotOptimize(game);
        });
    }
    times.Publish(state);
}

// How hard the puzzles of one size and level are, by a measure apart from the rules that
// grade them: the nodes of a plain search (SearchNodes, tests/oracle/difficulty.h), one
// puzzle per iteration, made with one memory as Puzzle > New makes them.  Their p10,
// median, p90 and mean as counters (the time is that of making and measuring them).
void Difficulty(benchmark::State& state, int n, int level) {
    diagora::RandSeed(7000u * n + level);
    diagora::TPuzzleMemory memory;
    TGameState game;
    game.SizeOption = n;
    game.LevelOption = level;
    std::vector<std::int64_t> nodes;
    for (auto _ : state) {
        diagora::GeneratePuzzle(game, memory);
        nodes.push_back(diagora_oracle::SearchNodes(game));
    }
    std::sort(nodes.begin(), nodes.end());
    const auto quantile = [&](double q) {
        return static_cast<double>(
            nodes[static_cast<std::size_t>(q * static_cast<double>(nodes.size() - 1))]);
    };
    state.counters["nodes_p10"] = quantile(0.1);
    state.counters["nodes_p50"] = quantile(0.5);
    state.counters["nodes_p90"] = quantile(0.9);
    state.counters["nodes_mean"] =
        static_cast<double>(std::accumulate(nodes.begin(), nodes.end(), std::int64_t{0})) /
        static_cast<double>(nodes.size());
}

// A few 6 x 6 puzzles to derive, check, count and reason about, cycled through.
std::vector<TGameState> SomePuzzles6(int level = 2) {
    diagora::RandSeed(66u);
    std::vector<TGameState> puzzles(16);
    for (TGameState& game : puzzles) {
        game.LevelOption = level;
        diagora::GeneratePuzzle(game);
    }
    return puzzles;
}

void DeriveClues6(benchmark::State& state) {
    std::vector<TGameState> puzzles = SomePuzzles6();
    std::size_t i = 0;
    for (auto _ : state) {
        TGameState& game = puzzles[i++ % puzzles.size()];
        for (auto& row : game.Operators)
            for (auto& point : row)
                point.Op.clear();
        benchmark::DoNotOptimize(diagora::DeriveClues(game));
    }
}

void CheckSolution6(benchmark::State& state) {
    const std::vector<TGameState> puzzles = SomePuzzles6();
    std::vector<diagora::TCellTexts> texts(puzzles.size());
    for (std::size_t p = 0; p < puzzles.size(); ++p)
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c)
                texts[p][r][c] = std::to_string(puzzles[p].Solution[r][c]);
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t p = i++ % puzzles.size();
        benchmark::DoNotOptimize(diagora::CheckSolution(puzzles[p], texts[p]));
    }
}

// Whether a level 2 puzzle has exactly one filling, as a new puzzle of level 3 or 4
// would ask it: the count stops at 2.
void CountSolutions6(benchmark::State& state) {
    const std::vector<TGameState> puzzles = SomePuzzles6();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(diagora::CountSolutions(puzzles[i++ % puzzles.size()], 2));
}

// The reasoning of both tiers over level 4 puzzles, without and with the step log.
void Reason6(benchmark::State& state, bool log) {
    const std::vector<TGameState> puzzles = SomePuzzles6(4);
    std::size_t i = 0;
    for (auto _ : state) {
        const TGameState& game = puzzles[i++ % puzzles.size()];
        if (log)
            benchmark::DoNotOptimize(diagora::Reason(game, {}, diagora::TTier::Two));
        else
            benchmark::DoNotOptimize(diagora::ReasonOutcome(game, {}, diagora::TTier::Two));
    }
}

// Boards a player asks a hint on, 6 x 6, each with notes in some of its empty cells
// (now and then one without the number that the solution has there): wrong (a part of
// the solution of a level 1 or 2 puzzle with one to three numbers changed, and now and
// then a board filled at random), partial (a part of the solution of a level 3 or 4
// puzzle), loose (a few numbers of a level 1 puzzle's solution), random (any number of
// cells of a puzzle of the given level, each with any number of 1..6: a player typing at
// random, the hardest kind for the search for a wrong number) and towards (a puzzle of
// the given level played by hints for a random number of steps, its numbers and the
// notes the hints left, as a player filling it towards its solution has them).
enum class Board { Wrong, Partial, Loose, Random, Towards };

struct HintBoard {
    TGameState game;
    diagora::TNumbers numbers{};
    diagora::TCandidates notes{};
};

std::vector<HintBoard> HintBoards(Board kind, int level, std::size_t count) {
    const unsigned seed = 606u + 10u * static_cast<unsigned>(kind) + static_cast<unsigned>(level);
    diagora::RandSeed(seed);
    std::mt19937 random(seed + 303u);
    const auto below = [&random](int n) { return static_cast<int>(random() % n); };
    std::vector<HintBoard> boards(count);
    for (std::size_t i = 0; i < boards.size(); ++i) {
        HintBoard& board = boards[i];
        if (kind == Board::Towards) {
            diagora::TPlay play;
            play.SetOptions(6, level);
            play.NewPuzzle();
            for (int presses = below(200); presses > 0; --presses)
                play.Hint();
            board.game = play.State();
            board.numbers = play.Session().Numbers();
            board.notes = play.Session().Notes();
            continue;
        }
        board.game.SizeOption = 6;
        board.game.LevelOption = kind == Board::Partial ? 3 + below(2)
                                 : kind == Board::Wrong ? 1 + below(2)
                                 : kind == Board::Loose ? 1
                                                        : level;
        diagora::GeneratePuzzle(board.game);
        if (kind == Board::Random) {
            for (int filled = below(37); filled > 0; --filled)
                board.numbers[below(6)][below(6)] = 1 + below(6);
        } else {
            const int percent = kind == Board::Loose ? below(30) : 20 + below(81);
            for (int r = 0; r < 6; ++r)
                for (int c = 0; c < 6; ++c)
                    if (below(100) < percent)
                        board.numbers[r][c] = board.game.Solution[r][c];
        }
        if (kind == Board::Wrong && i % 10 == 0) { // at random
            for (auto& row : board.numbers)
                for (auto& cell : row)
                    cell = 1 + below(6);
        } else if (kind == Board::Wrong) {
            for (int changed = 1 + below(3); changed > 0; --changed) {
                int& cell = board.numbers[below(6)][below(6)];
                cell = 1 + (cell + below(5)) % 6; // another number than the solution's
            }
        }
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 6; ++c) {
                if (board.numbers[r][c] != 0 || below(3) != 0)
                    continue;
                const int right = board.game.Solution[r][c];
                board.notes[r][c] = static_cast<diagora::TNumberSet>(
                    below(64) | (below(20) != 0 ? diagora::NumberBit(right) : 0));
            }
        }
    }
    return boards;
}

// The worst p99 and maximum of the hint's runs, against its targets.
constexpr double HintP99TargetMs = 5, HintMaxTargetMs = 30;
double hintWorstP99Ms = 0, hintWorstMaxMs = 0;

// Each board once per iteration, as many boards as iterations.
void Hint6(benchmark::State& state, Board kind, int level) {
    const std::vector<HintBoard> boards =
        HintBoards(kind, level, static_cast<std::size_t>(state.max_iterations));
    CallTimes times;
    std::size_t i = 0;
    for (auto _ : state) {
        const HintBoard& board = boards[i++ % boards.size()];
        times.Time(state, [&] {
            benchmark::DoNotOptimize(diagora::FindHint(board.game, board.numbers, board.notes));
        });
    }
    times.Publish(state);
    hintWorstP99Ms = std::max(hintWorstP99Ms, state.counters["p99_ms"].value);
    hintWorstMaxMs = std::max(hintWorstMaxMs, state.counters["max_ms"].value);
}

void PrintHintTargets() {
    if (hintWorstMaxMs == 0)
        return; // not run
    std::printf("\nFindHint/6x6, all kinds of board: worst p99 %.3f ms, worst max %.3f ms\n"
                "  targets: p99 <= %.0f ms and max <= %.0f ms (%s)\n",
                hintWorstP99Ms, hintWorstMaxMs, HintP99TargetMs, HintMaxTargetMs,
                hintWorstP99Ms <= HintP99TargetMs && hintWorstMaxMs <= HintMaxTargetMs ? "met"
                                                                                       : "not met");
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    using benchmark::kMicrosecond;
    using benchmark::kMillisecond;
    benchmark::RegisterBenchmark("LatinSquare/4/project", ProjectSquare, 4)->Unit(kMicrosecond);
    benchmark::RegisterBenchmark("LatinSquare/5/project", ProjectSquare, 5)->Unit(kMicrosecond);
    // Side by side: the textbook method, then the game's generator, which
    // reports the speed-up over the mean of the run just before it.
    benchmark::RegisterBenchmark("LatinSquare/6/baseline_mt19937", BaselineSquare6)
        ->UseManualTime()
        ->Unit(kMillisecond)
        ->Iterations(150);
    benchmark::RegisterBenchmark("LatinSquare/6/project", ProjectSquare6)
        ->UseManualTime()
        ->Unit(kMillisecond)
        ->Iterations(3000);

    for (int n = 4; n <= 6; ++n) {
        for (int level = 1; level <= diagora::TopLevel(n); ++level) {
            const std::string name = "GeneratePuzzle/" + std::to_string(n) + "x" +
                                     std::to_string(n) + "/level" + std::to_string(level);
            auto* b = benchmark::RegisterBenchmark(name.c_str(), Puzzle, n, level)
                          ->UseManualTime()
                          ->Unit(n == 6 ? kMillisecond : kMicrosecond);
            if (n == 6)
                b->Iterations(3000); // enough single calls for a steady 99th percentile
        }
    }
    // Levels 3 to 5, whose puzzles have one filling, told apart without their tiers.
    for (int n = 4; n <= 6; ++n) {
        for (int level = 3; level <= diagora::TopLevel(n); ++level) {
            const std::string name = "Difficulty/" + std::to_string(n) + "x" + std::to_string(n) +
                                     "/level" + std::to_string(level);
            benchmark::RegisterBenchmark(name.c_str(), Difficulty, n, level)
                ->Unit(kMillisecond)
                ->Iterations(300);
        }
    }
    benchmark::RegisterBenchmark("DeriveClues/6x6", DeriveClues6);
    benchmark::RegisterBenchmark("CheckSolution/6x6/solved", CheckSolution6);
    benchmark::RegisterBenchmark("CountSolutions/6x6/level2/limit2", CountSolutions6)
        ->Unit(kMicrosecond);
    benchmark::RegisterBenchmark("ReasonOutcome/6x6/level4/tier2", Reason6, false)
        ->Unit(kMicrosecond);
    benchmark::RegisterBenchmark("Reason/6x6/level4/tier2/log", Reason6, true)->Unit(kMicrosecond);
    // The hint's time on boards of each kind, notes included; the targets are a p99 of
    // 5 ms and a maximum of 30 ms (PrintHintTargets).
    constexpr int hintBoards = 1000;
    for (const auto& [name, kind] :
         {std::pair{"wrong", Board::Wrong}, std::pair{"partial", Board::Partial},
          std::pair{"loose", Board::Loose}})
        benchmark::RegisterBenchmark(("FindHint/6x6/" + std::string(name)).c_str(), Hint6, kind, 0)
            ->UseManualTime()
            ->Unit(kMillisecond)
            ->Iterations(hintBoards);
    for (const auto& [name, kind] :
         {std::pair{"random", Board::Random}, std::pair{"towards", Board::Towards}})
        for (int level = 1; level <= diagora::LevelCount; ++level)
            benchmark::RegisterBenchmark(
                ("FindHint/6x6/" + std::string(name) + "/level" + std::to_string(level)).c_str(),
                Hint6, kind, level)
                ->UseManualTime()
                ->Unit(kMillisecond)
                ->Iterations(hintBoards);

    diagora_bench::RegisterPeerComparison();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    diagora_bench::PrintPeerComparison();
    PrintHintTargets();
    return 0;
}
