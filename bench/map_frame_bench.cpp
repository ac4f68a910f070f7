// One world-map frame of the real game, headless on a stepped clock, with all
// fourteen day cards of a stage in flight, and the heap allocations it makes.
#include <benchmark/benchmark.h>

#include "frame/delta_time.h"
#include "frame/mouse.h"
#include "frontend/map_screen.h"
#include "platform/display.h"

#include "allocation_count.h"
#include "headless_game.h"

static void BM_MapFrameWithCardsFlying(benchmark::State& state) {
    startHeadlessGame();
    mapScreen->prepare();
    for (const auto& card : mapScreen->cards) card->setState("FLYIN");
    long before = allocations.load();
    for (auto _ : state) {
        TCard::flightProgress = 0.5f;  // the flights never end
        mouse->fetchState();
        updateDelta();
        mapScreen->update();
        mapScreen->draw();
        platform::present();
    }
    state.counters["cards"] = double(mapScreen->cards.size());
    state.counters["allocs/frame"] =
        benchmark::Counter(double(allocations.load() - before) / double(state.iterations()));
}
BENCHMARK(BM_MapFrameWithCardsFlying)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
