// The city's per-frame dispatch on the level's phase, the countdown, the
// in-level menu's buttons, the decided level and the restart.
#include "frame/program.h"
#include "gameplay/cab_services.h"
#include "gameplay/hud.h"
#include "gameplay/in_game_menu.h"
#include "gameplay/level_effects.h"
#include "gameplay/level_sequencer.h"
#include "gameplay/level_services.h"
#include "gameplay/miasto.h"
#include "platform/clock.h"
#include "player/profile.h"

namespace {
enum MenuButton { kResume = 1, kHelp, kTips, kLeave, kOptions, kRestart };
// The yes-or-no texts of leaving and restarting.
constexpr int kAskLeave = 1, kAskRestart = 2;
}  // namespace

void TMiasto::resetTimer() {
    tCount = 5;
    tTime = platform::millis() + 1000;
}

void TMiasto::showCounting() {
    resetTimer();
    stanGry = stan::countdown;
}

int TMiasto::updateAll() {
    hud->sprawdzZakonczenie();
    podswietlWybranyObiekt = 0;
    hud->update();
    if (hud->rules.czyRysowacCele) return 0;
    levelServices.setMagnet(false);

    if (stanGry == stan::play) {
        levelServices.setMagnet(true);
        levelServices.updatePlay();
        return 1;
    }
    if (stanGry == stan::goalsForm) {
        levelServices.updateBuildings();
        if (hud->actTip) levelServices.updateTip();
        return 1;
    }
    if (stanGry == stan::inLevelMenu) {
        int rc = updateMenu();
        if (rc < 0) return rc;
    }
    if (stanGry == stan::countdown) updateCountdown();
    if (stanGry == stan::levelDecided) return updateDecided();
    return 0;
}

int TMiasto::updateMenu() {
    levelServices.setMagnet(false);
    levelServices.updateBuildings();
    levelServices.updateMenuForm();
    switch (levelEffects->menuClick()) {
    case kResume:
        stanGry = stan::countdown;
        resetTimer();
        inGameMenu->startOutro();
        levelServices.setMagnet(true);
        break;
    case kHelp: levelServices.runHelpTips(); break;
    case kTips: levelServices.runTipsPanel(); break;
    case kLeave:
        if (levelEffects->askYesOrNo(kAskLeave)) {
            levelEffects->createPlayLog(0);
            return -2;
        }
        break;
    case kOptions: levelServices.runInGameOptions(); break;
    case kRestart:
        if (levelEffects->askYesOrNo(kAskRestart)) {
            levelEffects->createPlayLog(0);
            restartLevel();
        }
        break;
    default: break;
    }
    return 0;
}

// One step a second: "3", "2", "1", "go", then play. A late frame delays the
// rest rather than catching up.
void TMiasto::updateCountdown() {
    levelServices.updateBuildings();
    levelServices.updateMenuForm();
    if (developerMode) stanGry = stan::play;
    if (platform::millis() <= tTime || hud->actTip) return;
    --tCount;
    tTime = platform::millis() + 1000;
    if (tCount == 0) {
        stanGry = stan::play;
        return;
    }
    levelServices.spawnCountdown(tCount - 1);
    levelEffects->playSound("c" + std::to_string(tCount));
}

int TMiasto::updateDecided() {
    if (levelFigures.passed()) {
        switch (levelSequencer->nastepny()) {
        case 0:
            levelEffects->runCredits();
            levelSequencer->reset();
            profile->restartGame();
            levelEffects->createPlayLog(0);
            return -3;
        case 2: return -1;
        default: stanGry = stan::play; return 0;
        }
    }
    levelSequencer->wgraj();
    profile->nextTip();
    stanGry = stan::play;
    return 0;
}

void TMiasto::restartLevel() {
    levelEffects->stopMusic(1);
    levelSequencer->wgraj();
    profile->nextTip();
    levelServices.setCabFuel(cabServices->getTankCapacity());
    levelServices.restoreShopCopies();
    levelEffects->runShop();
    stanGry = stan::goalsForm;
    levelEffects->playMusic("sfx/" + musicFile, 0);
}
