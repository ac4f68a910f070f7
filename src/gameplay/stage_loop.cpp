// The in-level loop: level start, frames, the overlay and the pending action.
#include "gameplay/stage_loop.h"

#include "frame/program.h"
#include "gameplay/cab_services.h"
#include "gameplay/help_box.h"
#include "gameplay/hud.h"
#include "gameplay/hud_services.h"
#include "gameplay/in_game_menu.h"
#include "gameplay/level_effects.h"
#include "gameplay/level_sequencer.h"
#include "gameplay/level_services.h"
#include "gameplay/miasto.h"
#include "gameplay/power_ups.h"
#include "gameplay/world_map.h"
#include "platform/draw.h"
#include "player/profile.h"

void startLevel() {
    levelSequencer->wgraj();
    levelEffects->runShop();
    miasto->stanGry = stan::goalsForm;
    levelServices.setCabFuel(cabServices->getTankCapacity());
    levelEffects->playMusic("sfx/" + miasto->musicFile, 0);
    levelEffects->startEngine();
}

namespace {
// The summary waits for the last tip coins to land.
bool summaryShown() { return hud->rules.czyRysowacLevelSummary && !hudServices->tipCoinsInAir(); }

const char* screenShown() {
    if (summaryShown()) return "summary";
    if (hud->rules.czyRysowacCele) return "dialog";  // the day's goals
    switch (miasto->stanGry) {
    case stan::inLevelMenu:
    case stan::dialogOpen:
    case stan::tipHelpOpen: return "dialog";
    default: return "level";
    }
}
}  // namespace

int runStageLoop() {
    TStageLoop loop;
    loop.begin();
    while (loop.frame()) {
    }
    return 0;
}

void TStageLoop::begin() {
    overlayTarget = 0.0f;
    pendingAction = 0;
    startLevel();
}

bool TStageLoop::frame() { return frame(true); }

bool TStageLoop::frame(bool drawn) {
    float delta = levelEffects->beginFrame();
    overlay = overlayTarget;
    switch (drawn ? updateGameFrame() : updateLevel()) {
    case -1: levelEffects->stopMagicMusic(); return false;
    case -2:
        overlayTarget = 1.0f;
        pendingAction = -2;
        break;
    case -3:
        overlay = overlayTarget = 1.0f;
        pendingAction = -3;
        worldMap->fade = worldMap->dFade = 0.0f;
        break;
    default: break;
    }
    if (overlay == 1.0f && overlayTarget == 1.0f && !runPendingAction()) return false;
    const bool menu = menuShown();
    updateFrameExtras(delta, menu);
    if (drawn) drawFrameExtras(menu);
    // The right button's help runs its own frames over this one.
    if (levelEffects->rightPressed()) {
        if (messagePopUp) messagePopUp(hud->txtRightClickTitle, hud->txtRightClick, 1);
    }
    screen.rename(screenShown());
    levelEffects->endFrame(drawn);
    return true;
}

// After leaving a level or completing the game: the world map, then the
// chosen day behind one black frame; false when the map was left.
bool TStageLoop::runPendingAction() {
    if (pendingAction == -2) {
        levelEffects->stopMusic(0);
        if (int stage = worldMap->stageId()) {
            profile->aktualnyStage = stage;
            profile->aktualnyLevel = worldMap->aktualnyLevel;
        }
    }
    levelEffects->stopMagicMusic();
    if (worldMap->mainLoop() == 0) return false;
    startLevel();
    overlay = 1.0f;
    overlayTarget = 0.0f;
    return true;
}

bool TStageLoop::menuShown() const { return miasto->stanGry == stan::inLevelMenu || inGameMenu->outro; }

// A power-up picked but not yet placed goes back while the menu shows.
void TStageLoop::updateFrameExtras(float delta, bool menu) {
    if (menu) {
        TPowerUp::getBack();
        updateMenuPanel(delta);
    }
    helpBox->update();
    if (developerMode) developerKeys();
}

void TStageLoop::drawFrameExtras(bool menu) const {
    if (summaryShown()) hud->rysujPodsumowanieLevelu();
    if (menu) drawMenuPanel();
    hud->rysujHelpTip();
    if (overlay != 0.0f) {
        platform::setBlend(platform::BLEND_ALPHA);
        platform::setColor(0, 0, 0);
        platform::setAlpha(overlay);
        platform::setScale(1, 1);
        platform::setRotation(0);
        platform::drawRect(0, 0, 800, 600);
        platform::setColor(255, 255, 255);
        platform::setAlpha(1.0f);
    }
}
