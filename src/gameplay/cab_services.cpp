// The default answers of the cab's outside services: the modifiers of the
// owned upgrades, a plain cab's while no player's upgrades are loaded.
#include "gameplay/cab_services.h"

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
