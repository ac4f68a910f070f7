// The cab's outside services: the modifiers of the owned upgrades (a plain
// cab's while no player's upgrades are loaded), and captions, coins and the
// helicopter and the assistants by the game's own managers.
#include "gameplay/cab_services.h"

#include "gameplay/ass_manager.h"
#include "gameplay/award_checks.h"
#include "gameplay/captions.h"
#include "gameplay/heli.h"
#include "gameplay/hud.h"
#include "gameplay/level_effects.h"
#include "gameplay/power_ups.h"
#include "gameplay/tips.h"
#include "gameplay/ulice.h"
#include "player/profile.h"
#include "player/upgrade_manager.h"

namespace {
// The instance cabServices points at until a test swaps in a recorder.
CabServices defaults;
// A default-made manager stands for a cab with no upgrades while no player's manager exists.
const TUpgradeManager plainCab;

// The live upgradeManager is looked up on each call, so one loaded later is used from the next
// query on.
const TUpgradeManager& upgrades() { return upgradeManager ? *upgradeManager : plainCab; }
}  // namespace

// A recorder put here answers only the virtual calls; the non-virtual ones run this file's code
// all the same.
CabServices* cabServices = &defaults;

float CabServices::getTankCapacity() { return upgrades().getTankCapacity(); }
float CabServices::getEngineSpeed() { return upgrades().getEngineSpeed(); }
float CabServices::getEngineFuelUsage() { return upgrades().getEngineFuelUsage(); }
float CabServices::getTiresHappyMod() { return upgrades().getTiresHappyMod(); }
float CabServices::getTiresHappyBoost() { return upgrades().getTiresHappyBoost(); }
float CabServices::getSeatsCostMod() { return upgrades().getSeatsCostMod(); }

void CabServices::dodajCaption(const std::string& oid, int x, int y, int kind, int effect,
                               const std::string& text) {
    // Text captions pass no picture.
    captionManager->dodaj(oid, x, y, kind, effect, nullptr, text);
}

// The combo word rises from just above the bottom bar, clear of the combo
// dial's marks, which it would cover if it started on the dial.
void CabServices::comboCaption(int index) {
    // index must be 0 to 3, the combo pictures the header names.
    const platform::Image& word = hud->pictures->comboImg[index];
    // The word's centre stands half its scaled height above the bar's top, 2 pixels higher again:
    // a 40-pixel word at scale 0.5 sits at bottomBarTop − 12. Kind 5 makes dodaj use effect 5
    // whatever effect is passed, so the word rises.
    const int y = THUD::bottomBarTop - int(float(platform::imageHeight(word)) * TCaption::pictureScale / 2) - 2;
    captionManager->dodaj("", 750, y, 5, 3, word, "");
}

void CabServices::dodajTipy(int x, int y, float mood, int kindId, float factor, float comboAdd) {
    tips->dodaj(x, y, mood, kindId, factor, comboAdd);
}

// Unlike the assistant calls, there is no null check: heliManager must exist.
void CabServices::heliStart() { heliManager->start(); }

void CabServices::usunKlienta(TKlient* k) {
    // Without an assistant manager the client is simply not forwarded.
    if (assManager) assManager->usunKlienta(k);
}

void CabServices::sprawdzKlienta(TKlient* k, int slot, int flag) {
    if (assManager) assManager->sprawdzKlienta(k, slot, flag);
}

platform::Image CabServices::assistantIcon(int slot) {
    // Only slots 0 to 3 exist; any other slot, or no manager, gives a null image.
    return assManager && slot >= 0 && slot < 4 ? assManager->asystenci[size_t(slot)].podajIkone() : nullptr;
}

bool CabServices::assistant(int slot, AssistantState& out) {
    if (!assManager || slot < 0 || slot >= 4) return false;
    const TAssistant& a = assManager->asystenci[size_t(slot)];
    // An assistant on no section reports an empty section id.
    out.odcinek = a.aktualnyOdcinek ? a.aktualnyOdcinek->id : "";
    out.pos = a.pos;
    out.iloscMiejsc = a.iloscMiejsc;
    out.listaPasazerow = a.listaPasazerow;
    return true;
}

void CabServices::updateTasks(int slot) {
    if (assManager && slot >= 0 && slot < 4) assManager->updateTasks(slot);
}

// False while no power-ups are active.
bool CabServices::turboActive() { return activePowerUps && activePowerUps->usingPowerUp(PU_TURBO); }

TObiekt* CabServices::propagandaBuilding() {
    // The global ::propagandaBuilding is returned only while checkPropaganda holds, so a stale
    // global is hidden.
    return activePowerUps && activePowerUps->checkPropaganda() ? ::propagandaBuilding : nullptr;
}

// True only when the hot spot is this exact, non-null building.
bool CabServices::checkHotSpot(TObiekt* b) { return b && activePowerUps && activePowerUps->checkHotSpot() == b; }

void CabServices::checkMagicMusic() {
    if (activePowerUps) activePowerUps->checkMagicMusic();
}

// With no profile, nothing is counted and no award is checked. An unknown counter name counts
// nothing, but the award check still runs.
void CabServices::countDestination(const std::string& counter) {
    if (!profile) return;
    if (counter == "zabraniNaMecz") profile->zabraniNaMecz++;
    if (counter == "zabraniNaLotnisko") profile->zabraniNaLotnisko++;
    if (counter == "zabraniDoZoo") profile->zabraniDoZoo++;
    if (counter == "zabraniLimuzyna") profile->zabraniLimuzyna++;
    // Awards reached are given through levelEffects, on every call and not only when a threshold
    // is first crossed.
    checkDestinationAwards([](int id) { levelEffects->giveAward(id); });
}
