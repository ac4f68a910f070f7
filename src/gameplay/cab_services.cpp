// The cab's outside services: the modifiers of the owned upgrades (a plain
// cab's while no player's upgrades are loaded), and captions, coins and the
// helicopter by the game's own managers.
#include "gameplay/cab_services.h"

#include "gameplay/captions.h"
#include "gameplay/heli.h"
#include "gameplay/hud.h"
#include "gameplay/tips.h"
#include "player/upgrade_manager.h"

namespace {
CabServices defaults;
const TUpgradeManager plainCab;

const TUpgradeManager& upgrades() { return upgradeManager ? *upgradeManager : plainCab; }
}  // namespace

CabServices* cabServices = &defaults;

float CabServices::getTankCapacity() { return upgrades().getTankCapacity(); }
float CabServices::getEngineSpeed() { return upgrades().getEngineSpeed(); }
float CabServices::getEngineFuelUsage() { return upgrades().getEngineFuelUsage(); }
float CabServices::getTiresHappyMod() { return upgrades().getTiresHappyMod(); }
float CabServices::getTiresHappyBoost() { return upgrades().getTiresHappyBoost(); }
float CabServices::getSeatsCostMod() { return upgrades().getSeatsCostMod(); }

void CabServices::dodajCaption(const std::string& oid, int x, int y, int kind, int effect,
                               const std::string& text) {
    captionManager->dodaj(oid, x, y, kind, effect, nullptr, text);
}

void CabServices::comboCaption(int index) { captionManager->dodaj("", 750, 570, 5, 3, hud->comboImg[index], ""); }

void CabServices::dodajTipy(int x, int y, float mood, int kindId, float factor, float comboAdd) {
    tips->dodaj(x, y, mood, kindId, factor, comboAdd);
}

void CabServices::heliStart() { heliManager->start(); }
