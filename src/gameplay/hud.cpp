// The display's frame update, the goals and the score, the level clock and
// the level end.
#include "gameplay/hud.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "frame/delta_time.h"
#include "frame/form.h"
#include "frame/global_snd.h"
#include "frame/label.h"
#include "frame/mouse.h"
#include "frame/program.h"
#include "frame/sparks.h"
#include "gameplay/ass_manager.h"
#include "gameplay/award_checks.h"
#include "gameplay/cab_services.h"
#include "gameplay/captions.h"
#include "gameplay/help_tip.h"
#include "gameplay/hud_services.h"
#include "gameplay/in_game_menu.h"
#include "gameplay/level_effects.h"
#include "gameplay/mapa.h"
#include "gameplay/miasto.h"
#include "gameplay/power_ups.h"
#include "gameplay/taxi_manager.h"
#include "gameplay/tips.h"
#include "gameplay/world_map.h"
#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "platform/input.h"
#include "player/profile.h"


// Steps the level's display each frame and keeps its score and clock. HudServices forwards the
// display's calls to the global managers, each guarded against a null manager, and hudServices
// starts at a default instance. The scoring calls pass money to levelFigures and announce any goal
// it reports reached. sprawdzZakonczenie advances the level clock. Once the clock has passed its
// limit and every passenger is delivered, startSummary closes the level down and opens the
// summary.
THUD* hud = nullptr;

namespace {
HudServices defaultHudServices;

// Replaces the first `key` in `text` by `value`.
std::string replaced(std::string text, const std::string& key, const std::string& value) {
    // replaced("Goal: %goalVal1%", "%goalVal1%", "500") gives "Goal: 500". Only the first
    // occurrence changes, and text without the key comes back unchanged.
    if (size_t at = text.find(key); at != std::string::npos) text.replace(at, key.size(), value);
    return text;
}
}  // namespace

HudServices* hudServices = &defaultHudServices;

bool HudServices::assistantsCarrying() { return assManager && assManager->nieWszyscyWysiedli(); }
void HudServices::endPowerUps() {
    if (activePowerUps) activePowerUps->endLevel();
}
void HudServices::updatePowerUpButtons() {
    if (powerUpButtons) powerUpButtons->updatePowerUps();
}
void HudServices::drawPowerUpButtons() const {
    if (powerUpButtons) powerUpButtons->rysujPowerUps();
}
void THUD::checkPowerUps() {
    if (powerUpButtons) powerUpButtons->checkPowerUps();
}
bool HudServices::tipCoinsInAir() { return tips && !tips->lista.empty(); }
void HudServices::awardChecks(const std::function<void(int id)>& give) { runAwardChecks(give); }
void HudServices::goalCaption(const platform::Image& label) { captionManager->dodaj("", 400, 10, 3, 3, label, ""); }

// The viewer's dialog state and the tip help's state both count.
bool dialogHoldsLevel() { return miasto->stanGry == stan::dialogOpen || miasto->stanGry == stan::tipHelpOpen; }

void THUD::update() {
    update_turbo();
    if (profile && profile->wybranyTipper != 0) levelFigures.markCollectorUsed();
    updateBlink();
    // The menu button's box, edges included: x from 611 to 764, y from 5 to 34.
    if (mouse) overMenu = mouse->x >= 611 && mouse->x <= 764 && mouse->y >= 5 && mouse->y <= 34;
    // A dialog over the level reads Escape itself. The developer's quick
    // exit looks for its file at the moment of the press.
    if (!dialogHoldsLevel() && platform::keyHit(platform::key::Escape)) {
        if (developerSwitchPresent()) quitGame();
        menuStart();
    }
    // A click on the menu button does nothing while the goals form shows.
    if (mouse && mouse->leftPressed() && overMenu && !rules.czyRysowacCele) menuStart();
    if (rules.czyRysowacCele) updateGoalsForm();
    if (rules.czyRysowacLevelSummary) updateSummaryButtons();
    if (powerUpsAllowed()) hudServices->updatePowerUpButtons();
    // Power-ups used while the goals form shows are not counted.
    if (rules.czyRysowacCele) levelFigures.clearPowerUpUses();
    if (!rules.formShows()) updateGear();
    // The tip's update may clear actTip itself when its fade-out ends.
    if (actTip) actTip->update();
}

void THUD::update_turbo() {
    // At a frame delta of 1 the turbo text takes 50 frames to fade fully; min and max stop it at
    // the target rather than past it.
    dTurboA = cabServices->turboActive() ? 1.0f : 0.0f;
    float step = 0.02f * frameDelta;
    if (turboA < dTurboA) turboA = std::min(dTurboA, turboA + step);
    else if (turboA > dTurboA) turboA = std::max(dTurboA, turboA - step);
}

// The blink swings between 0 and 1 and back.
void THUD::updateBlink() {
    // From 0 with a target of 1, it rises 0.05 a frame for 20 frames. Reaching 1 sets the target
    // to 0 for 20 frames down, and reaching 0 sets it back to 1.
    float step = 0.05f * frameDelta;
    if (blinkA < dBlinkA) {
        blinkA += step;
        if (blinkA >= dBlinkA) {
            blinkA = dBlinkA;
            dBlinkA = 0.0f;
        }
    } else if (blinkA > dBlinkA) {
        blinkA -= step;
        if (blinkA <= dBlinkA) {
            blinkA = dBlinkA;
            dBlinkA = 1.0f;
        }
    }
}

void THUD::updateGoalsForm() {
    // The level under the form takes no clicks; the form reads the held-back ones.
    mouse->clickable = 0;
    mouse->copyBackups();
    if (!goalsForm) return;
    goalsForm->Update();
    if (goalsForm->Button("1")->click) goalsOk();
}

void THUD::menuStart() {
    if (rules.formShows() || dialogHoldsLevel()) return;
    // A toggle: from the menu it goes back to play. From any other state, countdown included, it
    // goes into the menu, which later closes into play.
    if (miasto->stanGry == stan::inLevelMenu) {
        miasto->stanGry = stan::play;
        inGameMenu->startOutro();
    } else {
        miasto->stanGry = stan::inLevelMenu;
        inGameMenu->startIntro();
    }
}

bool THUD::powerUpsAllowed() const { return !dialogHoldsLevel(); }

void THUD::goalsOk() {
    // The form closes and clicks come back before play starts; the magnet then follows the chosen
    // tipper, or 0 without a profile.
    rules.czyRysowacCele = 0;
    mouse->clickable = 1;
    mouse->reset();
    miasto->stanGry = stan::play;
    taxiManager->zatankuj();
    mouse->setMagnes(profile ? profile->wybranyTipper : 0);
    miasto->showCounting();
}

void THUD::ustawCele() {
    // A new form is made on every call, so the labels filled below start from the form file's own
    // text.
    goalsForm = TForm::Create(BDIR + "data/gui/goals-cfg.txt", miasto->resources);
    goalsForm->requireButtons({"1"});
    levelFigures.markGoals(rules.goalsCount());
    for (const char* id : {"5", "14"}) {
        // Labels 5 and 14 show only when rules.developer is set, as checkIfDeveloper last left it.
        if (auto label = goalsForm->getLabelObject(id)) label->enable = label->visible = rules.developer;
    }
    const TLevelFigures::Values& f = levelFigures.values();
    if (f.topScore <= 0) platform::diagnosticf("The day's top goal is %d; the goal bar stays empty\n", f.topScore);
    for (int i = 0; i < 5; ++i) {
        // i = 0 fills label 10's %goalVal1% with gvalue[0]. i = 4 fills label 14, the
        // developer-only label above, so the fifth goal shows only in developer mode.
        std::string id = std::to_string(10 + i), key = "%goalVal" + std::to_string(i + 1) + "%";
        goalsForm->setLabel(id, replaced(goalsForm->getLabel(id), key, std::to_string(f.gvalue[size_t(i)])));
    }
    std::string day = worldMap->getLevelTxtData(worldMap->stageId(), worldMap->aktualnyLevel);
    goalsForm->setLabel("500", replaced(goalsForm->getLabel("500"), "%lvlData%", day));
}

// Five goals once the profile has passed every one of the eight stages; with
// no player chosen (a headless start) there is nobody to have passed them.
int THUD::checkIfDeveloper() {
    // Reset first, so each early return leaves developer mode off.
    rules.developer = 0;
    if (!profile) return 0;
    for (int stage = 1; stage <= 8; ++stage)
        if (!profile->czyZaliczonyStage(stage)) return 0;
    rules.developer = 1;
    return 1;
}

void THUD::dodajPunkty(float amount) { announceGoal(levelFigures.addMoney(amount, rules.goalsCount())); }
void THUD::farePaid(int cash) { announceGoal(levelFigures.addFare(cash, rules.goalsCount())); }
void THUD::tipCaught(int cash) { announceGoal(levelFigures.addTipCaught(cash, rules.goalsCount())); }

void THUD::announceGoal(int reached) {
    if (reached < 0) return;
    platform::diagnosticf("GACHIEVED (%d): 1\nGWIAZDEK : %d\n", reached, sprawdzIleGwiazdek());
    // Captions come only for goals 0 to 3; goal 4 gets just its sound.
    if (reached < 4) hudServices->goalCaption(pictures->scoreLabels[reached]);
    if (globalSnd) globalSnd->play_goal_reached(reached);
}

int THUD::sprawdzIleGwiazdek() const {
    return levelFigures.stars();
}

void THUD::wyczyscStatystyki() {
    levelFigures.clearTallies();
    rules.podmienDane = 1;
}

// One level-clock second per second of play. Time outside play counts toward
// the next tick; the end is tried on every tick once the clock is at its limit.
void THUD::sprawdzZakonczenie() {
    // The clock stands still under the goals form, outside play and while a help tip shows.
    if (rules.czyRysowacCele || miasto->stanGry != stan::play || actTip) return;
    if (!levelFigures.advanceClock(platform::millis())) return;
    const TLevelFigures::Values& f = levelFigures.values();
    if (f.czasGry == f.czas && globalSnd) globalSnd->play_time_up();
    // With a czas of 120, the tick to 120 plays the time-up sound and returns. The tick to 121 is
    // put back to 120 and the end is tried, as it is again on each later tick.
    if (f.czasGry <= f.czas) return;
    levelFigures.holdClockAtLimit();
    // The summary opens only once. A failed delivery check here, or tip coins still in the air,
    // waits for the next tick.
    if (czyDostarczonoWszystkich() && !rules.czyRysowacLevelSummary) startSummary();
}

bool THUD::czyDostarczonoWszystkich() const {
    const TTaxi* cab = playerTaxi();
    // Without a player cab, no riders are counted.
    if (cab && !cab->klienci.empty()) return false;
    for (const auto& b : mapa->listaObiektow)
        if (!b->klienci.empty()) return false;
    if (hudServices->assistantsCarrying()) return false;
    return levelFigures.values().odOstatniegoZrzutu < 1;
}

void THUD::startSummary() {
    if (hudServices->tipCoinsInAir()) return;
    // Power-ups, pick modes, the magnet and the sparks end before the summary opens. countDay runs
    // before saveProfile, so the save holds the finished day.
    hudServices->endPowerUps();
    hotSpotPickMode = propagandaPickMode = 0;
    if (mouse) mouse->setMagnesOff();
    sparkList.clear();
    spark2List.clear();
    rules.openSummary();
    countDay();
    levelEffects->stopMusic(0);
    levelEffects->playMusic("sfx/" + miasto->musicEndFile, 1);
    levelEffects->saveProfile("");
    if (mouse) mouse->setCursor(0);
}
