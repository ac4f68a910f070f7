// One idle title frame of the real game, headless on a stepped clock, with
// the number of heap allocations a frame makes.
#include <benchmark/benchmark.h>

#include "game/title_loop.h"

#include "allocation_count.h"
#include "headless_game.h"

namespace {
void startHeadless() {
    if (!startHeadlessGame()) return;
    for (int i = 0; i < 240; ++i) titleFrame();  // past the fade-in and the menu slide
}
}  // namespace

static void BM_IdleTitleFrame(benchmark::State& state) {
    startHeadless();
    long before = allocations.load();
    for (auto _ : state) titleFrame();
    state.counters["allocs/frame"] =
        benchmark::Counter(double(allocations.load() - before) / double(state.iterations()));
}
BENCHMARK(BM_IdleTitleFrame)->Unit(benchmark::kMicrosecond);
