// Running power-ups: their start, each frame by kind, the building picks,
// giving back, and the profile's queries about them.
#include "gameplay/power_ups.h"

#include <algorithm>

#include "frame/global_snd.h"
#include "frame/mouse.h"
#include "frame/sparks.h"
#include "gameplay/ass_manager.h"
#include "gameplay/klienci.h"
#include "gameplay/level_figures.h"
#include "gameplay/mapa.h"
#include "gameplay/obiekt.h"
#include "gameplay/taxi_manager.h"
#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "platform/input.h"
#include "platform/random.h"
#include "player/upgrade_item.h"
#include "player/upgrade_manager.h"

// Set by the building picks. `endLevel` clears both, and the hot spot building is also cleared
// when its timer runs out.
TActivePowerUps* activePowerUps = nullptr;
TObiekt* hotSpotBuilding = nullptr;
TObiekt* propagandaBuilding = nullptr;

namespace {

// One time unit; 30 units are 15000 ms of marker fade.
constexpr int kUnitMs = 500;
constexpr int kAdditive = 4;

// The pick flags are global, so any power-up of a building kind counts as pending while its kind's
// flag is set.
bool pickPending(const TPowerUp& p) {
    return (p.kind() == PU_PROPAGANDA && propagandaPickMode) || (p.kind() == PU_HOT_SPOT && hotSpotPickMode);
}

// Raw pointers of the list as it stands: a power-up may leave it while they are walked.
std::vector<TPowerUp*> snapshot(const PowerUpList& list) {
    // Raw pointers, so that the list can shrink during the walk. Callers check `listed` before
    // each use.
    std::vector<TPowerUp*> out;
    for (const auto& p : list) out.push_back(p.get());
    return out;
}

bool listed(const PowerUpList& list, const TPowerUp* p) {
    return std::any_of(list.begin(), list.end(), [p](const auto& q) { return q.get() == p; });
}

// Erasing destroys the power-up through its owning pointer. Nothing of it may be touched
// afterwards, which is why `update` returns straight after this call.
void removeFrom(PowerUpList& list, const TPowerUp* p) {
    list.erase(std::remove_if(list.begin(), list.end(), [p](const auto& q) { return q.get() == p; }), list.end());
}

// The first power-up of the kind in the current player's list.
TPowerUp* firstOfKind(int kind) {
    if (!activePowerUps) return nullptr;
    for (auto& p : activePowerUps->lista)
        if (p->kind() == kind) return p.get();
    return nullptr;
}

void pickSparks(float x, float y) {
    // 25 sparks, each with one of the first two particle images, random colour channels from 150
    // to 255 and a drift of up to ±0.35 on each axis. A spark that is not created is skipped.
    for (int i = 0; i < 25; ++i) {
        TSpark* s = TSpark::Create(particleImages[size_t(platform::rndInt(0, 1))], x, y, 1.0f, 300,
                                   platform::rndInt(150, 255), platform::rndInt(150, 255), platform::rndInt(150, 255),
                                   kAdditive, 0);
        if (!s) continue;
        s->setVelocity(float(platform::rnd(-0.35, 0.35)), float(platform::rnd(-0.35, 0.35)));
        s->sparkType = 2;
    }
}

// The 30 units and the marker fade are both timed from the pick, not from the click on the button.
void startTimer(TPowerUp* p) {
    p->maxTimeUnits = 30;
    p->time = p->pomTime = platform::millis();
    p->maxPomTime = 30 * kUnitMs;
}

// A building pick: the right button gives the power-up back, a left press on
// a building starts it there.
void pick(TPowerUp* p, int& flag, void (*set)(TObiekt*, TPowerUp*)) {
    // The right button is checked first and gives the power-up back, which destroys `p`, so the
    // function returns at once. The mouse is cleared and flushed so that the press does not carry
    // into the next frame. With neither button held over a building, the pick stays pending for
    // the next frame.
    TObiekt* b = managerObiektow ? managerObiektow->znajdzWskazanyObiekt() : nullptr;
    if (mouse && mouse->rightHolded) {
        flag = 0;
        mouse->rightPressed = mouse->rightHolded = 0;
        platform::flushMouse();
        p->getMeBack();
        return;
    }
    if (b && mouse && mouse->leftHolded()) {
        set(b, p);
        mouse->reset();
    }
}

}  // namespace

int TPowerUp::kind() const { return upgradeItem ? upgradeItem->id : 0; }

// Power-ups acting on a building only enter pick mode here; their timer starts at the pick. Ice
// cream's -1 makes `maxPomTime` negative, and `markerAlpha` then stays at 1. Music and turbo get
// 30 units, which is 15000 ms.
void TPowerUp::reset() {
    switch (kind()) {
        case PU_PROPAGANDA: propagandaPickMode = 1; break;
        case PU_HOT_SPOT: hotSpotPickMode = 1; break;
        case PU_MAGIC_MUSIC:
            maxTimeUnits = 30;
            checkKlienciWTaxi();
            break;
        case PU_ICE_CREAM: reset_specialCall(); break;
        case PU_TURBO: maxTimeUnits = 30; break;
        default: break;
    }
    time = pomTime = platform::millis();
    maxPomTime = maxTimeUnits * kUnitMs;
}

// Returns whether the power-up is still listed. A pending pick does only the pick, which may give
// it back. Ice cream and gas act once and leave the list in the same frame. A `maxTimeUnits` of -1
// never ends.
bool TPowerUp::update(PowerUpList& list) {
    int k = kind();
    if (k == PU_HOT_SPOT && hotSpotPickMode) {
        update_hotSpotPick();
        return listed(list, this);
    }
    if (k == PU_PROPAGANDA && propagandaPickMode) {
        update_propagandaPick();
        return listed(list, this);
    }
    if (k == PU_ICE_CREAM || k == PU_GAS) {
        if (k == PU_ICE_CREAM) update_specialTreat();
        else update_gas_tank();
        removeFrom(list, this);
        return false;
    }
    if (maxTimeUnits == -1) return true;
    uint32_t now = platform::millis();
    // At most one unit per frame, and the next unit comes 500 ms after this frame. A late frame
    // therefore delays the count rather than catching up.
    if (now > time) {
        ++timeUnits;
        time = now + kUnitMs;
        if (k == PU_MAGIC_MUSIC) upgrade_magicMusic();
    }
    // Propaganda redirects clients on every running frame, not only once per unit.
    if (k == PU_PROPAGANDA) update_propaganda();
    // It ends on the first unit past `maxTimeUnits`. The hot spot building is cleared when that
    // power-up ends.
    if (timeUnits <= maxTimeUnits) return true;
    if (k == PU_HOT_SPOT) hotSpotBuilding = nullptr;
    removeFrom(list, this);
    return false;
}

void TPowerUp::update_gas_tank() {
    // Fills the player cab to the tank capacity; without an upgrade manager the fuel is left as it
    // is.
    if (TTaxi* cab = playerTaxi()) cab->fuel = upgradeManager ? upgradeManager->getTankCapacity() : cab->fuel;
    fuelLowWarned = 0;
    if (globalSnd) globalSnd->play_powerUp_gas();
}

// Sets `czasOczekiwania` to 0 for every client waiting at any building of the map.
void TPowerUp::update_specialTreat() {
    if (!mapa) return;
    for (const auto& b : mapa->listaObiektow)
        for (TKlient* k : b->klienci) k->czasOczekiwania = 0;
}

// Waiting clients have their birth time moved. A lost one moves later by `patience[1]` seconds, a
// late one by `patience[0]` seconds (with 20 s, `narodzony` grows by 20000), and an on-time one is
// set to now. Clients without a type are skipped.
void TPowerUp::reset_specialCall() {
    maxTimeUnits = -1;
    uint32_t now = platform::millis();
    for (TKlient* k : waitingClients) {
        if (!k->typ) continue;
        if (k->stanEmocjonalny == MOOD_LOST) k->narodzony += uint32_t(k->typ->patience[1] * 1000);
        else if (k->stanEmocjonalny == MOOD_LATE) k->narodzony += uint32_t(k->typ->patience[0] * 1000);
        else if (k->stanEmocjonalny == MOOD_ONTIME) k->narodzony = now;
    }
}

// Each client in the player cab has `czasOczekiwania` set from its type's in-car patience by mood.
// Clients without a type are skipped.
void TPowerUp::checkKlienciWTaxi() {
    TTaxi* cab = playerTaxi();
    if (!cab) return;
    for (TKlient* k : cab->klienci) {
        if (!k->typ) continue;
        if (k->stanEmocjonalny == MOOD_LOST) k->czasOczekiwania = k->typ->patienceInCar[1];
        else if (k->stanEmocjonalny == MOOD_LATE) k->czasOczekiwania = k->typ->patienceInCar[0];
        else if (k->stanEmocjonalny == MOOD_ONTIME) k->czasOczekiwania = 0;
    }
}

// One rising spark above the cab per time unit.
void TPowerUp::upgrade_magicMusic() {
    TTaxi* cab = playerTaxi();
    if (!cab) return;
    TSpark* s = TSpark::Create(particleImages[2], cab->x + float(platform::rnd(-10, 10)),
                               cab->y + float(platform::rnd(-20, -15)), 1.0f, 100, 255, 255, 255, kAdditive, 1);
    if (s) s->setVelocity(0, -float(platform::rnd(0.3, 0.5)));
}

// Every client not already bound for the chosen building, riding in the
// player's cab or waiting, is sent there; the assistants re-claim and re-plan.
void TPowerUp::update_propaganda() {
    TObiekt* target = propagandaBuilding;
    if (!target) return;
    bool cabChanged = false;
    TTaxi* cab = playerTaxi();
    if (cab)
        for (TKlient* k : cab->klienci)
            if (k->obiekt != target && k->punktDocelowy != target) {
                // Clients already at the target, or already bound for it, are left alone. This
                // also means later frames do no work for clients already redirected.
                k->punktDocelowy = target;
                cabChanged = true;
            }
    bool marked[4] = {false, false, false, false};
    for (TKlient* k : waitingClients) {
        if (k->obiekt == target || k->punktDocelowy == target) continue;
        // Only assistant indices 0 to 3 are handled; any other claim is simply dropped below.
        if (k->zabieraAsystent >= 0 && k->zabieraAsystent < 4 && assManager) {
            // Her own stops go, not the buildings': another client's pick-up
            // or drop-off there stays in the plan.
            TAssistant& a = assManager->asystenci[size_t(k->zabieraAsystent)];
            for (const ZadaniePtr& s : a.stopsFor(k)) a.usunZadanie(s);
            marked[k->zabieraAsystent] = true;
        }
        k->punktDocelowy = target;
        k->zabieraAsystent = -1;
        // The client is offered to assistants in order 0 to 3 until one will take it. Only the
        // assistant that claims it is marked for re-planning.
        for (int i = 0; i < 4 && assManager; ++i) {
            if (k->bedzieZabranyPrzez) continue;
            assManager->sprawdzKlienta(k, i, 0);
            if (k->zabieraAsystent != i) continue;
            marked[i] = true;
            platform::diagnosticf("bedzie przelicz %d : %u\n", i, platform::millis());
        }
    }
    // `cab` is not null here, because `cabChanged` is set only inside the cab's loop.
    if (cabChanged) cab->przeliczZadaniaPoPowerUpie(target);
    for (int j = 0; j < 4 && assManager; ++j) {
        if (!marked[j]) continue;
        TAssistant& a = assManager->asystenci[size_t(j)];
        a.sprawdzCzyMaZadanieWysadzenia();
        a.przeliczZadaniaPoPowerUpie(target);
    }
}

void TPowerUp::update_hotSpotPick() { pick(this, hotSpotPickMode, setHotSpot); }

void TPowerUp::update_propagandaPick() { pick(this, propagandaPickMode, setPropaganda); }

void TPowerUp::getMeBack() {
    // The item is kept before `turnOff`, because `turnOff` destroys this object.
    TUpgradeItem* item = upgradeItem;
    if (activePowerUps) activePowerUps->turnOff(this);  // this is gone from here on
    if (!powerUpButtons || !upgradeManager) return;
    for (auto& button : powerUpButtons->powerUps) {
        if (button->upgradeItem != item) continue;
        // Every button of the same item gets one unit back and lights again.
        button->rules.giveBack(upgradeManager->pwrUps[button->rules.n]);
    }
}

// Every power-up waiting for a pick is given back with its unit refunded. Both pick modes then end
// and the cursor is reset.
void TPowerUp::getBack() {
    if (activePowerUps)
        for (TPowerUp* p : snapshot(activePowerUps->lista))
            if (pickPending(*p)) p->getMeBack();
    hotSpotPickMode = propagandaPickMode = 0;
    if (mouse) mouse->setCursor(0);
}

void TPowerUp::setHotSpot(TObiekt* b, TPowerUp* p) {
    hotSpotBuilding = b;
    // The hot spot's use is recorded in the level figures at the pick, not at the click on the
    // button.
    levelFigures.markHotSpotUsed();
    hotSpotPickMode = 0;
    startTimer(p);
    pickSparks(float(b->x), float(b->y));
}

void TPowerUp::setPropaganda(TObiekt* b, TPowerUp* p) {
    propagandaBuilding = b;
    propagandaPickMode = 0;
    startTimer(p);
    // The sparks land up to 20 pixels off the building on each axis.
    pickSparks(float(b->x - platform::rndInt(-20, 20)), float(b->y + platform::rndInt(-20, 20)));
}

float TPowerUp::markerAlpha() const {
    // The alpha falls linearly from 1 to 0 over `maxPomTime`: with 15000 ms and 7500 ms elapsed it
    // is 0.5. The signed subtraction makes a `pomTime` later than now give a negative elapsed
    // time, which clamps to 1.
    if (maxPomTime <= 0) return 1.0f;
    float elapsed = float(int64_t(platform::millis()) - int64_t(pomTime));
    return std::clamp(1.0f - elapsed / float(maxPomTime), 0.0f, 1.0f);
}

TPowerUp* TPowerUp::getHotSpotPowerUp() { return firstOfKind(PU_HOT_SPOT); }

TPowerUp* TPowerUp::getPropagandaPowerUp() { return firstOfKind(PU_PROPAGANDA); }

void TActivePowerUps::updatePowerUps() {
    // An update can remove other power-ups as well as itself, so each one is checked against the
    // list before it runs.
    for (TPowerUp* p : snapshot(lista))
        if (listed(lista, p)) p->update(lista);
}

// For a building kind this is the pick flag, so it is 1 only while a pick is pending. Any other
// listed kind gives 1.
int TActivePowerUps::usingPowerUp(int kind) const {
    for (const auto& p : lista) {
        if (p->kind() != kind) continue;
        if (kind == PU_PROPAGANDA) return propagandaPickMode;
        if (kind == PU_HOT_SPOT) return hotSpotPickMode;
        return 1;
    }
    return 0;
}

bool TActivePowerUps::holds(int kind) const {
    return std::any_of(lista.begin(), lista.end(), [kind](const auto& p) { return p->kind() == kind; });
}

// Both building queries answer nothing while either pick is pending.
TObiekt* TActivePowerUps::checkHotSpot() const {
    if (hotSpotPickMode || propagandaPickMode) return nullptr;
    return holds(PU_HOT_SPOT) ? hotSpotBuilding : nullptr;
}

int TActivePowerUps::checkPropaganda() const {
    if (hotSpotPickMode || propagandaPickMode) return 0;
    return holds(PU_PROPAGANDA);
}

void TActivePowerUps::checkMagicMusic() {
    for (auto& p : lista)
        if (p->kind() == PU_MAGIC_MUSIC) p->checkKlienciWTaxi();
}

void TActivePowerUps::turnOff(const TPowerUp* p) { removeFrom(lista, p); }

// A power-up still waiting for a pick gets its unit back; any running one is dropped without a
// refund. The pick flags and both buildings are cleared afterwards, because `pickPending` reads
// the flags.
void TActivePowerUps::endLevel() {
    for (TPowerUp* p : snapshot(lista)) {
        if (pickPending(*p)) p->getMeBack();
        else turnOff(p);
    }
    hotSpotPickMode = propagandaPickMode = 0;
    hotSpotBuilding = propagandaBuilding = nullptr;
}
