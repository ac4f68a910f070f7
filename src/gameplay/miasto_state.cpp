// The city's per-frame dispatch on the level's phase, the countdown, the
// in-level menu's buttons, the decided level and the restart.
#include "frame/combo_particles.h"
#include "frame/form.h"
#include "frame/mouse.h"
#include "frame/program.h"
#include "frame/sparks.h"
#include "gameplay/ass_manager.h"
#include "gameplay/cab_services.h"
#include "gameplay/captions.h"
#include "gameplay/heli.h"
#include "gameplay/help_tip.h"
#include "gameplay/help_tips.h"
#include "gameplay/hud.h"
#include "gameplay/in_game_menu.h"
#include "gameplay/in_game_options.h"
#include "gameplay/klienci.h"
#include "gameplay/level_effects.h"
#include "gameplay/level_sequencer.h"
#include "gameplay/level_services.h"
#include "gameplay/miasto.h"
#include "gameplay/paths.h"
#include "gameplay/power_ups.h"
#include "gameplay/taxi_manager.h"
#include "gameplay/tips.h"
#include "gameplay/tips_panel.h"
#include "platform/clock.h"
#include "player/profile.h"

namespace {
// Values match what `levelEffects->menuClick()` returns. Zero, or any value not listed here,
// reaches the `default` case and does nothing.
enum MenuButton { kResume = 1, kHelp, kTips, kLeave, kOptions, kRestart };
// The yes-or-no texts of leaving and restarting.
constexpr int kAskLeave = 1, kAskRestart = 2;

// Switching on uses the chosen tipper of the profile, or 0 when there is no profile. `updateAll`
// switches the magnet off every frame and turns it back on only in play.
void setMagnet(bool on) {
    if (on) mouse->setMagnes(profile ? profile->wybranyTipper : 0);
    else mouse->setMagnesOff();
}

// One frame of play: stop signs, power-ups, cabs, buildings, clients,
// captions, tip coins, sparks, assistants, the helicopter, in that order.
void updatePlay() {
    // Stop signs update first, so the hovered sign and the click flag they set are current for
    // everything updated after them in this frame.
    TStopSign::updateAll();
    if (activePowerUps) activePowerUps->updatePowerUps();
    taxiManager->updateAll();
    miasto->updateAllObiekty();
    klienci->updateAll();
    captionManager->updateAll();
    tips->updateAll();
    TSpark::UpdateAll();
    if (assManager) assManager->update();
    heliManager->update();
}
}  // namespace

// Five counts, with the first step one second from now. `updateCountdown` then shows particles 3,
// 2, 1, 0 with sounds "c4" to "c1", and play starts at the step that reaches 0, at least five
// seconds after this call.
void TMiasto::resetTimer() {
    tCount = 5;
    tTime = platform::millis() + 1000;
}

void TMiasto::showCounting() {
    resetTimer();
    stanGry = stan::countdown;
}

// Returns 1 for a frame of play or of the goals form, a negative code from the menu or from a
// decided level, and 0 otherwise. It also returns 0 when the goals are being drawn, in which case
// nothing past the HUD updates.
int TMiasto::updateAll() {
    hud->sprawdzZakonczenie();
    podswietlWybranyObiekt = 0;
    hud->update();
    if (hud->rules.czyRysowacCele) return 0;
    // The magnet is off by default; only the play branch turns it back on.
    setMagnet(false);

    if (stanGry == stan::play) {
        setMagnet(true);
        updatePlay();
        return 1;
    }
    if (stanGry == stan::goalsForm) {
        updateAllObiekty();
        if (hud->actTip) hud->actTip->update();
        return 1;
    }
    // This is not an else-chain with the checks below. Resume sets the countdown, so the countdown
    // takes its first step in the same frame. A restart sets the goals form, and neither check
    // below matches.
    if (stanGry == stan::inLevelMenu) {
        int rc = updateMenu();
        if (rc < 0) return rc;
    }
    if (stanGry == stan::countdown) updateCountdown();
    if (stanGry == stan::levelDecided) return updateDecided();
    return 0;
}

// Returns -2 only when leaving is confirmed, and 0 in every other case, including a refused
// question.
int TMiasto::updateMenu() {
    setMagnet(false);
    updateAllObiekty();
    // A button too faint to be seen takes no click; the form's buttons were
    // reset as the menu started opening.
    if (inGameMenu->buttonsSeen()) form->Update();
    switch (levelEffects->menuClick()) {
    case kResume:
        // Resuming always counts down again from five while the menu plays its outro.
        stanGry = stan::countdown;
        resetTimer();
        inGameMenu->startOutro();
        setMagnet(true);
        break;
    case kHelp: helpTips->mainLoop(); break;
    case kTips: tipsPanel->mainLoop(); break;
    case kLeave:
        if (levelEffects->askYesOrNo(kAskLeave)) {
            // The play log is written before the city is left, as it is before a restart.
            levelEffects->createPlayLog(0);
            return -2;
        }
        break;
    case kOptions: inGameOptions->pokaz(); break;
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
    // The objects and the form update every frame, so the countdown draws even while it waits.
    updateAllObiekty();
    form->Update();
    // Developer mode switches to play at once; the step below can still run this frame.
    if (developerMode) stanGry = stan::play;
    // No step is taken while a tip shows. The next step is timed from now, so a frame 300 ms late
    // puts the following step 1000 ms after this frame, not 700 ms.
    if (platform::millis() <= tTime || hud->actTip) return;
    --tCount;
    tTime = platform::millis() + 1000;
    if (tCount == 0) {
        stanGry = stan::play;
        return;
    }
    // With `tCount` 4 the particle index is 3 and the sound is "c4"; with `tCount` 1 it is index 0
    // and "c1".
    spawnTextParticle(tCount - 1, 400, 300);
    levelEffects->playSound("c" + std::to_string(tCount));
}

// When the level has passed, the sequencer's answer picks the outcome. Answer 0 runs the credits,
// resets the sequence, restarts the game, logs and returns -3. Answer 2 returns -1. Any other
// answer goes on playing. When the level has not passed, the level is loaded again with the next
// tip and play goes on.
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

// The order matters. The cab's fuel is set to the tank capacity and the shop copies are restored
// before the shop runs. The level then opens on the goals form with its own music.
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
