// One in-level frame of stage 1 day 1 of the real game, headless on a stepped
// clock and drawn by the software renderer: an early frame of play (one
// client waiting, the cab idle) and a busy one (three passengers aboard, six
// stops queued, a client waiting at every building), the busy one also
// without drawing; with the heap allocations a frame makes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "frame/program.h"
#include "frontend/map_screen.h"
#include "gameplay/hud.h"
#include "gameplay/klienci.h"
#include "gameplay/mapa.h"
#include "gameplay/miasto.h"
#include "gameplay/stage_loop.h"
#include "gameplay/taxi_manager.h"
#include "platform/clock.h"
#include "platform/display.h"

#include "allocation_count.h"
#include "headless_game.h"

namespace {
constexpr double kFrameMs = 1000.0 / 60.0;

// Presenting flushes the renderer's work and steps the clock a frame on.
void frame() {
    updateGameFrame();
    platform::present();
}

void updateOnly() {
    miasto->updateAll();
    platform::stepClock(kFrameMs);
}

// The game started once; each benchmark gets day 1 fresh, past the goals
// form and the countdown, with a clock that never runs out.
void startDayOne() {
    startHeadlessGame();
    mapScreen->select(1, 1);
    startLevel();
    hud->goalsOk();
    for (int i = 0; miasto->stanGry != stan::play && i < 600; ++i) frame();
    levelFigures.czas = 1 << 30;
}

void fillTheDay() {
    TTaxi& cab = *taxiManager->wybranaTaxowa;
    auto& buildings = mapa->listaObiektow;
    for (size_t i = 0; i < buildings.size(); ++i)
        if (buildings[i]->pickUp)
            klienci->dodajKlienta(buildings[i]->map_id, buildings[(i + 1) % buildings.size()]->map_id, 1);
    for (int n = 0; n < 3; ++n) {
        auto k = std::make_unique<TKlient>();
        k->typ = klienci->typ[0].get();
        k->obiekt = buildings[size_t(n)].get();
        k->punktDocelowy = buildings[size_t(n) + 3].get();
        k->stanEmocjonalny = MOOD_HAPPY;
        k->narodzony = platform::millis();
        cab.klienci.push_back(klienci->adopt(std::move(k)));
    }
    for (size_t i = 0; i < buildings.size() && cab.nastepneZadania.size() < 6; ++i)
        cab.dodajZadanie(buildings[i].get());
}

// The mean comes from the benchmark; the median and the worst frame from
// each frame's own time.
void measure(benchmark::State& state, void (*step)()) {
    using clock = std::chrono::steady_clock;
    std::vector<double> times;
    times.reserve(size_t(state.max_iterations));
    long before = allocations.load();
    for (auto _ : state) {
        auto start = clock::now();
        step();
        times.push_back(std::chrono::duration<double, std::micro>(clock::now() - start).count());
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(double(allocations.load() - before) / double(state.iterations()));
    std::sort(times.begin(), times.end());
    state.counters["median_us"] = times[times.size() / 2];
    state.counters["worst_us"] = times.back();
}
}  // namespace

static void BM_DayOneFrame(benchmark::State& state) {
    startDayOne();
    measure(state, frame);
}
// Ten seconds of play: the day changes as it runs, so the count is fixed.
BENCHMARK(BM_DayOneFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

static void BM_BusyDayOneFrame(benchmark::State& state) {
    startDayOne();
    fillTheDay();
    measure(state, frame);
}
BENCHMARK(BM_BusyDayOneFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

static void BM_BusyDayOneUpdate(benchmark::State& state) {
    startDayOne();
    fillTheDay();
    measure(state, updateOnly);
}
BENCHMARK(BM_BusyDayOneUpdate)->Unit(benchmark::kMicrosecond)->Iterations(600);
