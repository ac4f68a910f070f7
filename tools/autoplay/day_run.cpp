// Loading a day as the world map does, skipping the goals form and the
// countdown, and stepping the level on a stepped clock until its summary.
#include "day_run.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "frame/delta_time.h"
#include "frame/zbuffer.h"
#include "frontend/map_screen.h"
#include "game/run.h"
#include "gameplay/hud.h"
#include "gameplay/level_figures.h"
#include "gameplay/level_sequencer.h"
#include "gameplay/miasto.h"
#include "gameplay/taxi_manager.h"
#include "greedy_driver.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/sound.h"
#include "player/profile.h"

namespace {
// After the clock runs out the day waits for the last passengers; past this
// the dispatcher is stuck and the day is counted as unfinished.
constexpr int kOvertimeSeconds = 300;
constexpr int kShotSeconds = 40;

// The frame of the title that start-up left may have been fading: a level
// frame begins from the plain state a previous level frame leaves.
void resetDrawingState() {
    platform::cls();
    platform::setScale(1, 1);
    platform::setAlpha(1);
    platform::setBlend(platform::BLEND_ALPHA);
    platform::setRotation(0);
    platform::setColor(255, 255, 255);
}
}  // namespace

void startGameHeadless(const std::string& content, const std::string& dataHome, const char* player) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!dataHome.empty()) setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    if (chdir(content.c_str()) != 0) {
        std::fprintf(stderr, "ERROR: cannot enter the program folder %s\n", content.c_str());
        std::exit(2);
    }
    platform::useSteppedClock(100000);
    platform::setFrameObserver([] { platform::stepClock(1000.0 / 60.0); });
    platform::refuseAudio();  // nothing is heard, and mixing would take most of the run
    startUp();
    // The title would ask for a player. Each run plays a new one: the file an
    // earlier run left under that name goes first, as the game writes no new
    // player over a file it finds.
    if (!profile) {
        profiles->usun(player);
        profiles->stworzNowy(player);
    }
    if (!profile) {
        std::fprintf(stderr, "ERROR: the player %s could not be made\n", player);
        std::exit(2);
    }
    profile->helpTipAv = 1;
    // The destination awards would open in the middle of a day and wait for a click.
    for (int id : {46, 47, 48, 49})
        if (!profile->getAward(id)) profile->addAward(id);
}

DayResult playDay(int stageId, int day, const std::string& shot) {
    hud->rules.czyRysowacLevelSummary = 0;  // as the summary's continue leaves it
    mapScreen->select(stageId, day);
    levelSequencer->wgraj();
    hud->goalsOk();
    miasto->stanGry = stan::play;

    const float frameMs = 1000.0f / 60.0f * kAutoplayFrameDelta;
    const long frames = long((levelFigures.values().czas + kOvertimeSeconds) * 1000.0f / frameMs);
    long shotFrame = shot.empty() ? -1 : long(kShotSeconds * 1000.0f / frameMs);
    for (long f = 0; f < frames && !hud->rules.czyRysowacLevelSummary; ++f) {
        frameDelta = kAutoplayFrameDelta;
        TTaxi* cab = playerTaxi();
        if (cab) dispatchGreedily(*cab);
        // In a ski town the picture waits for the cab to ride a lift.
        if (f == shotFrame && miasto->mapType != 0 && cab && !cab->needALift()) ++shotFrame;
        updateLevel();
        platform::stepClock(frameMs);
        if (f == shotFrame) {
            resetDrawingState();
            drawGameScene();
            platform::saveScreenshot(shot, 800, 600);
        }
        zBuffer->clearAllLayers();  // the update queues marks that no frame draws here
    }

    DayResult r;
    r.stage = stageId;
    r.day = day;
    const TLevelFigures::Values& figures = levelFigures.values();
    r.money = int(figures.levelScore);
    for (int i = 0; i < 5; ++i) {
        r.goals[i] = figures.gvalue[i];
        r.goalsReached += figures.levelScore >= float(figures.gvalue[i]);
    }
    r.served = figures.customersServed;
    r.lost = figures.customersLost;
    r.finished = hud->rules.czyRysowacLevelSummary != 0;
    r.passed = r.finished && levelFigures.passed();
    r.musicFound = std::filesystem::is_regular_file("sfx/" + miasto->musicFile) &&
                   std::filesystem::is_regular_file("sfx/" + miasto->musicEndFile);
    return r;
}

std::vector<int> continueDay() { return std::exchange(hud->dayAwards, {}); }
