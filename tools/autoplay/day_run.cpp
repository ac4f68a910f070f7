// Loading a day as the world map does, skipping the goals form and the
// countdown, and stepping the level on a stepped clock until its summary.
#include "day_run.h"

#include <filesystem>

#include "frame/delta_time.h"
#include "frame/emitters.h"
#include "frame/zbuffer.h"
#include "frontend/map_screen.h"
#include "gameplay/award_checks.h"
#include "gameplay/hud.h"
#include "gameplay/level_figures.h"
#include "gameplay/level_sequencer.h"
#include "gameplay/level_services.h"
#include "gameplay/miasto.h"
#include "gameplay/taxi_manager.h"
#include "greedy_driver.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw.h"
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

DayResult playDay(int stageId, int day, const std::string& shot) {
    hud->czyRysowacLevelSummary = 0;  // as the summary's continue leaves it
    mapScreen->select(stageId, day);
    levelSequencer->wgraj();
    hud->goalsOk();
    miasto->stanGry = stan::play;

    const float frameMs = 1000.0f / 60.0f * kAutoplayFrameDelta;
    const long frames = long((levelFigures.czas + kOvertimeSeconds) * 1000.0f / frameMs);
    long shotFrame = shot.empty() ? -1 : long(kShotSeconds * 1000.0f / frameMs);
    for (long f = 0; f < frames && !hud->czyRysowacLevelSummary; ++f) {
        frameDelta = kAutoplayFrameDelta;
        TTaxi* cab = taxiManager->wybranaTaxowa;
        if (cab) dispatchGreedily(*cab);
        // In a ski town the picture waits for the cab to ride a lift.
        if (f == shotFrame && miasto->mapType != 0 && cab && !cab->needALift()) ++shotFrame;
        miasto->updateAll();
        // What a drawn frame moves besides drawing: the sparkle trails that
        // feed the combo meter, and the combo particles.
        updateEmitters();
        levelServices->updateParticles();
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
    const TLevelFigures& figures = levelFigures;
    r.money = int(figures.levelScore);
    for (int i = 0; i < 5; ++i) {
        r.goals[i] = figures.gvalue[i];
        r.goalsReached += figures.levelScore >= float(figures.gvalue[i]);
    }
    r.served = figures.customersServed;
    r.lost = figures.customersLost;
    r.finished = hud->czyRysowacLevelSummary != 0;
    r.passed = r.finished && hud->sprawdzIleGwiazdek() >= 0;
    r.musicFound = std::filesystem::is_regular_file("sfx/" + miasto->musicFile) &&
                   std::filesystem::is_regular_file("sfx/" + miasto->musicEndFile);
    return r;
}

std::vector<int> continueDay() {
    std::vector<int> given;
    runAwardChecks([&given](int id) {
        given.push_back(id);
        profile->addAward(id);
    });
    return given;
}
