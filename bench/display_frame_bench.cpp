// Frames as a player's full-screen display shows them: the logical screen
// letterboxed onto 1920 by 1080. Headless on SDL's software renderer unless
// the environment names a video and render driver (SDL_VIDEODRIVER=offscreen
// SDL_RENDER_DRIVER=opengl runs on Mesa's llvmpipe). The title, a quiet day,
// the same day under a long sparkle trail and under five at once, and a busy
// day.
#include "frame/emitters.h"
#include "frame/letterbox.h"
#include "game/title_loop.h"

#include "game_day.h"

namespace {

void onDisplay(int w, int h) {
    platform::openDisplay(w, h, false);
    platform::pollEvents();  // the window takes its new size before the first frame
    setLetterboxResolution(800, 600, 3);
}

void titleFrames() { titleFrame(); }

// A new trail from the lower left to the upper right whenever the last has run out.
void trailFrame() {
    if (emitterList.empty()) emitSparkleTrail(20, 580, 780, 30, 255, 220, 120, 0);
    levelFrame();
}

// Five long trails side by side, laid again whenever the last has run out:
// the most a player sees when the cab and the assistants deliver at once.
void crowdedTrailsFrame() {
    if (emitterList.empty())
        for (int n = 0; n < 5; ++n) emitSparkleTrail(20, 580 - 40 * n, 780, 30 + 40 * n, 255, 220, 120, 0);
    levelFrame();
}

}  // namespace

static void BM_TitleFrame1080(benchmark::State& state) {
    startHeadlessGame();
    onDisplay(1920, 1080);
    for (int i = 0; i < 240; ++i) titleFrame();  // past the fade-in and the menu slide
    measureFrames(state, titleFrames);
}
BENCHMARK(BM_TitleFrame1080)->Unit(benchmark::kMicrosecond)->Iterations(measuredFrames(600));

static void BM_QuietDayFrame1080(benchmark::State& state) {
    startDayOne();
    onDisplay(1920, 1080);
    measureFrames(state, levelFrame);
}
BENCHMARK(BM_QuietDayFrame1080)->Unit(benchmark::kMicrosecond)->Iterations(measuredFrames(600));

static void BM_LongTrailFrame1080(benchmark::State& state) {
    startDayOne();
    onDisplay(1920, 1080);
    measureFrames(state, trailFrame);
}
BENCHMARK(BM_LongTrailFrame1080)->Unit(benchmark::kMicrosecond)->Iterations(measuredFrames(600));

static void BM_CrowdedTrailsFrame1080(benchmark::State& state) {
    startDayOne();
    onDisplay(1920, 1080);
    measureFrames(state, crowdedTrailsFrame);
}
BENCHMARK(BM_CrowdedTrailsFrame1080)->Unit(benchmark::kMicrosecond)->Iterations(measuredFrames(600));

static void BM_BusyDayFrame1080(benchmark::State& state) {
    startDayOne();
    fillTheDay();
    onDisplay(1920, 1080);
    for (int i = 0; i < 60; ++i) levelFrame();  // the first frames fill the buffers kept
    measureFrames(state, levelFrame);
}
BENCHMARK(BM_BusyDayFrame1080)->Unit(benchmark::kMicrosecond)->Iterations(measuredFrames(600));
