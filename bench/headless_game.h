// Starts the real game once for a benchmark: headless (SDL's dummy drivers),
// a scratch data folder with one player, the program folder as working
// directory, and a clock that each presented frame steps by one frame.
#pragma once
#include <unistd.h>

#include <cstdlib>

#include "frame/program.h"
#include "game/run.h"
#include "player/profile.h"
#include "platform/clock.h"
#include "platform/display.h"

// A benchmark's fixed number of measured frames; the tests' smoke run sets
// VANTRO_BENCH_SMOKE and measures a few only.
inline int measuredFrames(int frames) { return std::getenv("VANTRO_BENCH_SMOKE") ? 3 : frames; }

// Each presented frame steps the clock one frame on.
inline void stepOneFrame() { platform::stepClock(1000.0 / 60.0); }

// True on the first call, when the game was just started.
inline bool startHeadlessGame() {
    static bool started = false;
    if (started) return false;
    started = true;
    setenv("SDL_VIDEODRIVER", "dummy", 0);  // the environment may name another
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    char home[] = "/tmp/vantro-bench-XXXXXX";
    setenv("XDG_DATA_HOME", mkdtemp(home), 1);
    if (chdir(VANTRO_GAME_DIR) != 0) std::abort();
    platform::useSteppedClock(100000);
    platform::setFrameObserver(stepOneFrame);
    startUp();
    if (!profile) profiles->stworzNowy("bench");
    return true;
}
