// The level's calls outside the city, each done with the game's own subsystem.
#include "gameplay/level_effects.h"

#include "frame/delta_time.h"
#include "frame/form.h"
#include "frame/global_snd.h"
#include "frame/letterbox.h"
#include "frame/mouse.h"
#include "frame/play_log.h"
#include "frame/song_manager.h"
#include "gameplay/award_popup.h"
#include "gameplay/klienci.h"
#include "gameplay/miasto.h"
#include "gameplay/shop.h"
#include "gameplay/taxi_manager.h"
#include "gameplay/yes_or_no.h"
#include "platform/display.h"
#include "player/profile.h"

namespace {
LevelEffects gameEffects;
}

LevelEffects* levelEffects = &gameEffects;
std::function<void()> creditsRoll;

void LevelEffects::loadMap(const std::string& file) { miasto->wgrajMape(file); }

void LevelEffects::loadClients(const TSCDoc& doc, const std::string& group,
                               const std::vector<std::string>& randomClients) {
    klienci->dostepni = randomClients;
    klienci->wgrajSekwencje(doc, group);
}

void LevelEffects::loadCabs(const TSCDoc& doc, const std::string& group) {
    taxiManager->wczytajTaxi(doc, group);
    taxiManager->resetTaxi();
}

void LevelEffects::playMusic(const std::string& file, int slot) { songManager->setPlayed(file, slot); }
void LevelEffects::stopMusic(int slot) { songManager->stopChn(slot); }
void LevelEffects::stopAllMusic() { songManager->stopAllChn(); }
void LevelEffects::stopMagicMusic() { globalSnd->stopMagicMusic(); }
void LevelEffects::playSound(const std::string& id) { globalSnd->playDzwiek(id, 1.0f); }
void LevelEffects::startEngine() { globalSnd->play_silnik(); }
void LevelEffects::stopEngine() { globalSnd->silnik_stop(); }

// Leaving the shop hands the bought assistants to the level; the first day,
// which has no shop, hands none.
void LevelEffects::runShop() {
    if (shop) shop->mainLoop();
}

void LevelEffects::runCredits() {
    if (creditsRoll) creditsRoll();
}

bool LevelEffects::askYesOrNo(int text) { return yesOrNo->mainLoop(text, 1) == 1; }

// Without the pop-up (tools, tests) a defined award is simply added to the player's.
void LevelEffects::giveAward(int id) {
    if (dajAward)
        dajAward->mainLoop(id);
    else if (profile && TAward::getAwardById(id))
        profile->addAward(id);
}

// Without the pop-up (tools, tests) there is nothing to show.
void LevelEffects::showAward(int id) {
    if (dajAward) dajAward->show(id);
}

void LevelEffects::saveProfile(const std::string& name) {
    if (profiles) profiles->zapisz(name);
}

void LevelEffects::createPlayLog(int reason) { ::createPlayLog(reason); }

float LevelEffects::beginFrame() {
    updateDelta();
    mouse->fetchState(0);
    return frameDelta;
}

void LevelEffects::endFrame(bool drawn) {
    mouse->updateAddOn();
    if (!drawn) return;
    mouse->Draw(1.0f, 1.0f);
    platform::present();
    clsLetterbox();
}

int LevelEffects::menuClick() {
    for (int id = 1; id <= 6; ++id)
        if (miasto->form->Button(std::to_string(id))->click) return id;
    return 0;
}

bool LevelEffects::rightPressed() {
    return mouse->rightPressed && !hotSpotPickMode && !propagandaPickMode;
}
