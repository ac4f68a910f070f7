// One idle title frame of the real game, headless on a stepped clock, with
// the number of heap allocations a frame makes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>

#include "frame/program.h"
#include "frame/title_loop.h"
#include "platform/clock.h"
#include "platform/display.h"

#include "allocation_count.h"

namespace {
void startHeadless() {
    static bool started = false;
    if (started) return;
    started = true;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    char home[] = "/tmp/vantro-bench-XXXXXX";
    setenv("XDG_DATA_HOME", mkdtemp(home), 1);
    if (chdir(VANTRO_GAME_DIR) != 0) std::abort();
    platform::useSteppedClock(100000);
    platform::setFrameObserver([] { platform::stepClock(1000.0 / 60.0); });
    startUp();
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
