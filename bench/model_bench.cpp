#include "model/model.h"

#include <benchmark/benchmark.h>

static void BM_Square6(benchmark::State& st) {
    diagora::RandSeed(1);
    diagora::TGameState s;
    s.Size = 6;
    for (auto _ : st) {
        diagora::GenerateLatinSquare(s);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_Square6)->Unit(benchmark::kMillisecond);
static void BM_Puzzle62(benchmark::State& st) {
    diagora::RandSeed(1);
    diagora::TGameState s;
    s.SizeOption = 6; s.LevelOption = 2;
    for (auto _ : st) {
        diagora::GeneratePuzzle(s);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_Puzzle62)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
