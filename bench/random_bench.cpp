// Cost of one draw from the game's generator.
#include <benchmark/benchmark.h>

#include "platform/random.h"

static void BM_RandomRange(benchmark::State& state) {
    platform::MinStdRandom r(7);
    for (auto _ : state) benchmark::DoNotOptimize(r.range(0, 100));
}
BENCHMARK(BM_RandomRange);
