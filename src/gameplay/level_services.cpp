// The steps on the city that more than one place asks for.
#include "gameplay/level_services.h"

#include "gameplay/hud.h"
#include "gameplay/taxi_manager.h"
#include "player/upgrade_manager.h"

LevelServices levelServices;

std::function<int(const std::string&, const std::string&, int)> messagePopUp;

void LevelServices::setCabFuel(float fuel) {
    if (TTaxi* cab = playerTaxi()) cab->fuel = fuel;
}

void LevelServices::checkPowerUps() {
    if (hud) hud->checkPowerUps();
}

void LevelServices::restoreShopCopies() {
    if (upgradeManager) upgradeManager->restoreSnapshots();
}
