// The level's steps on the city, each done with the game's own subsystems.
#include "gameplay/level_services.h"

#include "frame/combo_particles.h"
#include "frame/emitters.h"
#include "frame/form.h"
#include "frame/mouse.h"
#include "frame/sparks.h"
#include "frame/weather.h"
#include "frame/zbuffer.h"
#include "gameplay/ass_manager.h"
#include "gameplay/captions.h"
#include "gameplay/heli.h"
#include "gameplay/help_box.h"
#include "gameplay/help_tip.h"
#include "gameplay/help_tips.h"
#include "gameplay/hud.h"
#include "gameplay/in_game_options.h"
#include "gameplay/klienci.h"
#include "gameplay/mapa.h"
#include "gameplay/miasto.h"
#include "gameplay/paths.h"
#include "gameplay/power_ups.h"
#include "gameplay/street_loader.h"
#include "gameplay/street_paths.h"
#include "gameplay/taxi_manager.h"
#include "gameplay/tips.h"
#include "gameplay/tips_panel.h"
#include "gameplay/ulice.h"
#include "player/upgrade_manager.h"

LevelServices levelServices;

void LevelServices::clearCaptions() { captionManager->clear(); }
void LevelServices::clearTips() { tips->clear(); }
void LevelServices::clearHeliPackages() { heliManager->clear(); }
void LevelServices::clearWeather() { weatherList.clear(); }
void LevelServices::clearTrails() { streetPaths->clearPaths(); }

void LevelServices::clearMap() {
    mapa->clear();
    streetLoader->clearStreets();
    ulice->wyczysc();
}

void LevelServices::clearClients() { klienci->wyczysc(); }
void LevelServices::clearCabs() { taxiManager->wyczyscTaxowki(); }
void LevelServices::clearRouteDisplay() {
    paths->linia.reset();
    paths->wyczyscDrogeDoCelu();
}

void LevelServices::loadLevelEndForm() { hud->loadLevelEndForm(); }
void LevelServices::resetFuelWarning() { fuelLowWarned = 0; }

void LevelServices::setCabFuel(float fuel) {
    if (taxiManager->wybranaTaxowa) taxiManager->wybranaTaxowa->fuel = fuel;
}

void LevelServices::addCabCombo() {
    if (taxiManager->wybranaTaxowa) taxiManager->wybranaTaxowa->combo++;
}

void LevelServices::checkPowerUps() {
    if (hud) hud->checkPowerUps();
}

std::function<int(const std::string&, const std::string&, int)> messagePopUp;

void LevelServices::restoreShopCopies() {
    if (upgradeManager) upgradeManager->restoreSnapshots();
}

void LevelServices::updatePlay() {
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

void LevelServices::giveBackPickedPowerUp() { TPowerUp::getBack(); }
void LevelServices::removeAssistants() {
    if (assManager) assManager->usunAsystentow();
}
void LevelServices::setAssistant(int slot) {
    if (assManager) assManager->ustawAsystenta(slot, slot + 1);
}

void LevelServices::updateTip() {
    if (hud->actTip) hud->actTip->update();
}

void LevelServices::dropTipCoin() { tips->dodaj(400, 450, 1.0f, 1, 1.0f, 0); }
void LevelServices::startHelicopter() { heliManager->start(); }

void LevelServices::updateBuildings() { miasto->updateAllObiekty(); }

void LevelServices::setMagnet(bool on) {
    if (on) mouse->setMagnes();
    else mouse->setMagnesOff();
}

// The waiting list goes with the buildings' lists, so no client is left half-removed.
void LevelServices::clearWaitingClients() {
    for (auto& b : mapa->listaObiektow) b->klienci.clear();
    waitingClients.clear();
}

void LevelServices::updateParticles() {
    updateComboParticles();
    updateEmitters();
}

void LevelServices::updateScene() {
    streetPaths->updatePaths();
    miasto->outlinePointerOverBuilding();
    klienci->updateLooks();
    taxiManager->updateLooks();
    hud->updateLooks();
}

void LevelServices::updateMenuForm() { miasto->form->Update(); }

void LevelServices::resetMenuForm() { miasto->form->reset(); }

void LevelServices::setMenuFormAlpha(float alpha) { miasto->form->setGlobalAlpha(alpha); }
void LevelServices::drawMenuForm() const { miasto->form->Draw(); }

void LevelServices::runHelpTips() { helpTips->mainLoop(); }
void LevelServices::runTipsPanel() { tipsPanel->mainLoop(); }
void LevelServices::runInGameOptions() { inGameOptions->pokaz(); }

void LevelServices::spawnCountdown(int index) { spawnTextParticle(index, 400, 300); }

void LevelServices::drawMap() const {
    miasto->drawBackground();
    miasto->rysujDekoryZwykle();
    mapa->rysujUlice();
}

void LevelServices::queueWorld() const {
    streetPaths->drawAll();
    miasto->rysujObiekty();
    TPowerUp::drawHotSpot(TPowerUp::getHotSpotPowerUp());
    TPowerUp::drawPropaganda(TPowerUp::getPropagandaPowerUp());
    drawWeather();
    klienci->rysujWszystkich();
    taxiManager->rysujWszystkie();
}

void LevelServices::queueOverHud() const {
    captionManager->drawAll();
    tips->rysujWszystkie();
    if (assManager) assManager->draw();
    drawComboParticles();
    heliManager->drawPackages();
}

void LevelServices::drawQueue() const {
    zBuffer->sortAllLayers();
    zBuffer->drawAllLayers();
}

void LevelServices::drawOverQueue() const {
    heliManager->draw();
    helpBox->draw();
}

void LevelServices::updateHelpBox() { helpBox->update(); }

void LevelServices::runRightClickHelp() {
    if (messagePopUp) messagePopUp(hud->txtRightClickTitle, hud->txtRightClick, 1);
}

