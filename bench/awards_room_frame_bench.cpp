// Frames of the awards room of the real game, headless on a stepped clock:
// the guide with an award's entry chosen, and the award wall with the pointer
// on a held award; with the heap allocations a frame makes.
#include "frame/mouse.h"
#include "frontend/awards_room.h"
#include "player/profile.h"

#include "game_day.h"

namespace {

// A player holding a few awards, in the room, the entry of one of them
// chosen and the pointer on it.
void enterTheRoom(float panel) {
    startHeadlessGame();
    for (int id : {1, 2, 3, 21, 22}) profile->addAward(id);
    awardsRoom->prepare(profile->awardy);
    awardsRoom->fade = awardsRoom->dFade = 0;
    const auto held = profile->awardy.back();
    awardsRoom->pickAward(held);
    awardsRoom->panelPer = awardsRoom->dPP = panel;
    platform::injectMouseMove(float(held->centreX(panel)) + platform::originX(),
                              float(held->centreY()) + platform::originY());
}

void roomFrame() {
    mouse->fetchState();
    awardsRoom->update();
    awardsRoom->draw();
    platform::present();
}

}  // namespace

static void BM_AwardsGuideFrame(benchmark::State& state) {
    enterTheRoom(0);
    measureFrames(state, roomFrame);
}
BENCHMARK(BM_AwardsGuideFrame)->Unit(benchmark::kMicrosecond)->Iterations(measuredFrames(600));

static void BM_AwardWallFrame(benchmark::State& state) {
    enterTheRoom(1);
    measureFrames(state, roomFrame);
}
BENCHMARK(BM_AwardWallFrame)->Unit(benchmark::kMicrosecond)->Iterations(measuredFrames(600));
