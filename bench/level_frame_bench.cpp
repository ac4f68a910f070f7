// One in-level frame of stage 1 day 1 of the real game, headless on a stepped
// clock and drawn by the software renderer: an early frame of play (one
// client waiting, the cab idle) and a busy one (three passengers aboard, six
// stops queued, a client waiting at every building), the busy one also
// without drawing; with the heap allocations a frame makes.
#include "game_day.h"

static void BM_DayOneFrame(benchmark::State& state) {
    startDayOne();
    measureFrames(state, levelFrame);
}
// Ten seconds of play: the day changes as it runs, so the count is fixed.
BENCHMARK(BM_DayOneFrame)->Unit(benchmark::kMicrosecond)->Iterations(measuredFrames(600));

static void BM_BusyDayOneFrame(benchmark::State& state) {
    startDayOne();
    fillTheDay();
    measureFrames(state, levelFrame);
}
BENCHMARK(BM_BusyDayOneFrame)->Unit(benchmark::kMicrosecond)->Iterations(measuredFrames(600));

static void BM_BusyDayOneUpdate(benchmark::State& state) {
    startDayOne();
    fillTheDay();
    measureFrames(state, updateOnly);
}
BENCHMARK(BM_BusyDayOneUpdate)->Unit(benchmark::kMicrosecond)->Iterations(measuredFrames(600));
