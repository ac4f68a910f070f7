// Loading a day of the largest town in the real game, headless: the level
// load that the world map's choice runs (map, buildings, stage pictures,
// clients, cab) up to its first frame with the goals form drawn. The shop
// between days is left out: it would wait for a click.
#include <benchmark/benchmark.h>

#include "frontend/map_screen.h"
#include "gameplay/shop.h"
#include "gameplay/miasto.h"
#include "gameplay/stage_loop.h"
#include "platform/display.h"

#include "headless_game.h"

static void BM_LargestTownDayToFirstFrame(benchmark::State& state) {
    startHeadlessGame();
    shop = nullptr;
    for (auto _ : state) {
        mapScreen->select(8, 1);
        startLevel();
        updateGameFrame();
        platform::present();
    }
}
BENCHMARK(BM_LargestTownDayToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(measuredFrames(20));
