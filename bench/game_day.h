// Day 1 of stage 1 of the real game for frame benchmarks: started fresh past
// the goals form and the countdown, optionally made busy, and a measuring
// loop that reports each frame's median, 99th percentile and worst time and
// the heap allocations per frame.
#pragma once
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include "frame/zbuffer.h"
#include "frontend/map_screen.h"
#include "gameplay/hud.h"
#include "gameplay/klienci.h"
#include "gameplay/level_figures.h"
#include "gameplay/mapa.h"
#include "gameplay/miasto.h"
#include "gameplay/stage_loop.h"
#include "gameplay/taxi_manager.h"
#include "player/profile.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/input.h"

#include "allocation_count.h"
#include "headless_game.h"

// Presenting flushes the renderer's work and steps the clock a frame on.
inline void levelFrame() {
    updateGameFrame();
    platform::present();
}

// The day's update alone, nothing drawn, and the clock a frame on. What the
// update queued to draw is let go as drawing would, so the queue reuses its
// items as in a whole frame instead of piling them up.
inline void updateOnly() {
    miasto->updateAll();
    zBuffer->clearAllLayers();
    platform::stepClock(1000.0 / 60.0);
}

// The first day opens with the help pages: once their first frame shows,
// the player presses Close.
inline void closeHelpPagesWhenShown() {
    platform::setFrameObserver([] {
        stepOneFrame();
        platform::injectMouseMove(400 + platform::originX(), 490 + platform::originY());
        platform::injectMouseButton(platform::MOUSE_LEFT, true);
        platform::injectMouseButton(platform::MOUSE_LEFT, false);
        platform::setFrameObserver(stepOneFrame);
    });
}

// Day 1 fresh for the benchmark's player, past the goals form and the
// countdown, with a clock that never runs out.
inline void startDayOne() {
    startHeadlessGame();
    profile->helpTipAv = 1;  // the tips' help pages would stop the measured frames
    mapScreen->aktualnyStage = mapScreen->markerOf(1);
    mapScreen->aktualnyLevel = 1;
    mapScreen->handOverChoice();
    closeHelpPagesWhenShown();
    startLevel();
    hud->goalsOk();
    for (int i = 0; miasto->stanGry != stan::play && i < 600; ++i) levelFrame();
    levelFigures.setTimeLimit(1 << 30);
}

// Three passengers aboard, six stops queued, a client waiting at every building.
inline void fillTheDay() {
    TTaxi& cab = *playerTaxi();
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

// Pages the process has touched for the first time since it started: each
// one costs the kernel a fault and a cleared page.
inline long pageFaults() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt + u.ru_majflt;
}

// Processor time spent so far by every thread of the process.
inline double processorMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// The mean comes from the benchmark; the percentiles from each frame's own
// time. Allocations per frame on average and in the median frame, the
// steady one (arrivals and plannings allocate in the frames they happen),
// and in that frame those made outside SDL's own code. The processor time of
// every thread of the process per frame, on average and at the 99th
// percentile: a renderer's own threads are included, and a busy machine
// sways it far less than the frame's wall time. Page faults per frame.
template <class Step>
void measureFrames(benchmark::State& state, Step step) {
    using clock = std::chrono::steady_clock;
    std::vector<double> times, processor;
    std::vector<long> made, ours;
    times.reserve(size_t(state.max_iterations));
    processor.reserve(size_t(state.max_iterations));
    made.reserve(size_t(state.max_iterations));
    ours.reserve(size_t(state.max_iterations));
    long before = allocations.load();
    double processorBefore = processorMs();
    const long faultsBefore = pageFaults();
    for (auto _ : state) {
        long count = allocations.load(), bySdl = sdlAllocations.load();
        const double processorStart = processorMs();
        auto start = clock::now();
        step();
        times.push_back(std::chrono::duration<double, std::micro>(clock::now() - start).count());
        processor.push_back((processorMs() - processorStart) * 1000.0);
        made.push_back(allocations.load() - count);
        ours.push_back(made.back() - (sdlAllocations.load() - bySdl));
    }
    state.counters["faults/frame"] = double(pageFaults() - faultsBefore) / double(state.iterations());
    state.counters["allocs/frame"] =
        benchmark::Counter(double(allocations.load() - before) / double(state.iterations()));
    std::sort(made.begin(), made.end());
    state.counters["allocs_median"] = double(made[made.size() / 2]);
    std::sort(ours.begin(), ours.end());
    state.counters["ours_median"] = double(ours[ours.size() / 2]);
    std::sort(times.begin(), times.end());
    state.counters["median_us"] = times[times.size() / 2];
    state.counters["p99_us"] = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    state.counters["worst_us"] = times.back();
    state.counters["cpu_us/frame"] = (processorMs() - processorBefore) * 1000.0 / double(state.iterations());
    std::sort(processor.begin(), processor.end());
    state.counters["cpu_p99_us"] = processor[std::min(processor.size() - 1, processor.size() * 99 / 100)];
}
