// The level's calls into the rest of the game, each done with the game's own
// subsystems.
#include "gameplay/level_services.h"

#include "frame/combo_particles.h"
#include "frame/delta_time.h"
#include "frame/emitters.h"
#include "frame/form.h"
#include "frame/global_snd.h"
#include "frame/letterbox.h"
#include "frame/mouse.h"
#include "frame/play_log.h"
#include "frame/song_manager.h"
#include "frame/sparks.h"
#include "frame/weather.h"
#include "gameplay/award_popup.h"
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
#include "gameplay/level_sequencer.h"
#include "gameplay/mapa.h"
#include "gameplay/miasto.h"
#include "gameplay/paths.h"
#include "gameplay/power_ups.h"
#include "gameplay/shop.h"
#include "gameplay/street_loader.h"
#include "gameplay/street_paths.h"
#include "gameplay/taxi_manager.h"
#include "gameplay/tips.h"
#include "gameplay/tips_panel.h"
#include "gameplay/ulice.h"
#include "gameplay/yes_or_no.h"
#include "player/profile.h"
#include "player/upgrade_manager.h"
#include "platform/display.h"

namespace {
LevelServices gameServices;
}

LevelServices* levelServices = &gameServices;

void LevelServices::clearCaptions() { captionManager->clear(); }
void LevelServices::clearTips() { tips->clear(); }
void LevelServices::clearHeliPackages() { heliManager->clear(); }
void LevelServices::clearWeather() { weatherList.clear(); }
void LevelServices::stopEngine() { globalSnd->silnik_stop(); }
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
void LevelServices::loadMap(const std::string& file) { miasto->wgrajMape(file); }

void LevelServices::loadClients(const TSCDoc& doc, const std::string& group,
                                const std::vector<std::string>& randomClients) {
    klienci->dostepni = randomClients;
    klienci->wgrajSekwencje(doc, group);
}

void LevelServices::loadCabs(const TSCDoc& doc, const std::string& group) {
    taxiManager->wczytajTaxi(doc, group);
    taxiManager->resetTaxi();
}

void LevelServices::loadLevelEndForm() { hud->loadLevelEndForm(); }
void LevelServices::resetFuelWarning() { fuelLowWarned = 0; }

void LevelServices::playMusic(const std::string& file, int slot) { songManager->setPlayed(file, slot); }
void LevelServices::stopMusic(int slot) { songManager->stopChn(slot); }
void LevelServices::stopAllMusic() { songManager->stopAllChn(); }
void LevelServices::stopMagicMusic() { globalSnd->stopMagicMusic(); }
void LevelServices::playSound(const std::string& id) { globalSnd->playDzwiek(id, 1.0f); }
void LevelServices::startEngine() { globalSnd->play_silnik(); }

void LevelServices::setCabFuel(float fuel) {
    if (taxiManager->wybranaTaxowa) taxiManager->wybranaTaxowa->fuel = fuel;
}

void LevelServices::addCabCombo() {
    if (taxiManager->wybranaTaxowa) taxiManager->wybranaTaxowa->combo++;
}

void LevelServices::createPlayLog(int reason) { ::createPlayLog(reason); }

// Leaving the shop hands the bought assistants to the level; the first day,
// which has no shop, hands none.
void LevelServices::runShop() {
    if (shop) shop->mainLoop();
}

void LevelServices::checkPowerUps() {
    if (hud) hud->checkPowerUps();
}

// Without the pop-up (tools, tests) a defined award is simply added to the player's.
void LevelServices::giveAward(int id) {
    if (dajAward)
        dajAward->mainLoop(id);
    else if (profile && TAward::getAwardById(id))
        profile->addAward(id);
}

std::function<void()> creditsRoll;
std::function<int(const std::string&, const std::string&, int)> messagePopUp;

void LevelServices::runCredits() {
    if (creditsRoll) creditsRoll();
}

void LevelServices::saveProfile(const std::string& name) {
    if (profiles) profiles->zapisz(name);
}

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

int LevelServices::menuClick() {
    for (int id = 1; id <= 6; ++id)
        if (miasto->form->Button(std::to_string(id))->click) return id;
    return 0;
}

void LevelServices::resetMenuForm() { miasto->form->reset(); }

void LevelServices::setMenuFormAlpha(float alpha) { miasto->form->setGlobalAlpha(alpha); }
void LevelServices::drawMenuForm() const { miasto->form->Draw(); }

void LevelServices::runHelpTips() { helpTips->mainLoop(); }
void LevelServices::runTipsPanel() { tipsPanel->mainLoop(); }
bool LevelServices::askYesOrNo(int text) { return yesOrNo->mainLoop(text, 1) == 1; }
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

float LevelServices::beginFrame() {
    updateDelta();
    mouse->fetchState(0);
    return frameDelta;
}

void LevelServices::endFrame(bool drawn) {
    mouse->updateAddOn();
    if (!drawn) return;
    mouse->Draw(1.0f, 1.0f);
    platform::present();
    clsLetterbox();
}

void LevelServices::runRightClickHelp() {
    if (messagePopUp) messagePopUp(hud->txtRightClickTitle, hud->txtRightClick, 1);
}

bool LevelServices::rightPressed() {
    return mouse->rightPressed && !hotSpotPickMode && !propagandaPickMode;
}
