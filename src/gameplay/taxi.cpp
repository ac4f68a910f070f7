// The cab's stops, passengers' drop-offs, fuel, combo meter, driver mood and
// horn, and its per-frame update.
#include "frame/combo_particles.h"
#include "frame/global_snd.h"
#include "gameplay/hud.h"
#include "gameplay/taxi.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "frame/delta_time.h"
#include "frame/mouse.h"
#include "gameplay/auto_router.h"
#include "gameplay/cab_services.h"
#include "gameplay/klienci.h"
#include "gameplay/obiekt.h"
#include "gameplay/paths.h"
#include "gameplay/route.h"
#include "gameplay/street_paths.h"
#include "gameplay/taxi_manager.h"
#include "gameplay/ulice.h"
#include "platform/clock.h"
#include "platform/random.h"

// These globals are shared by every cab. fuelLowLevel is recomputed as half the tank on each
// update. fuelLowWarned is a latch, so the low-fuel sound plays once until refuelling rises above
// the level. nextHornTime is in milliseconds.
int fuelLowLevel = 0;
int fuelLowWarned = 0;
uint32_t nextHornTime = 0;

namespace {

std::string upper(std::string s) {
    // The cast to unsigned char keeps toupper defined for characters with negative values.
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

// Building kinds are compared after uppercasing, so "s3zoo" also counts. A building without tdo
// gives the empty text.
std::string destinationCounter(const TObiekt* d) {
    std::string kind = d->tdo ? upper(d->tdo->real_id) : "";
    if (kind == "BASEBALL" || kind == "S3FOOTBALL") return "zabraniNaMecz";
    if (kind == "S3AIRPORT") return "zabraniNaLotnisko";
    if (kind == "S3ZOO") return "zabraniDoZoo";
    return "";
}

// Happy gives row 0, trail kind 0 with 20 points and tip base 20. On time gives row 1, trail 1
// with 10 points and base 10. Late gives row 2 with no trail and base 0. Any other mood gives row
// -1 (no caption text) and no trail. The moods are compared exactly against the constants.
DropRating rateDropOff(float mood) {
    if (mood == MOOD_HAPPY) return {0, 0, 20, 20};
    if (mood == MOOD_ONTIME || mood == MOOD_LATE)
        return mood == MOOD_ONTIME ? DropRating{1, 1, 10, 10} : DropRating{2, -1, 0, 0};
    return {-1, -1, 0, 0};
}

// Every cab starts with a full tank, so cabServices must exist before a cab is made.
TTaxi::TTaxi() { fuel = cabServices->getTankCapacity(); }

TTaxi::~TTaxi() = default;

TAutoRouter& TTaxi::planner() {
    // The planner is created on first use and lives as long as the cab.
    if (!stopPlanner) stopPlanner = std::make_unique<TAutoRouter>(this);
    return *stopPlanner;
}

// Level 1 keeps all points, levels 2 and 3 keep 0.9, level 4 keeps 0.8 and level 5 keeps 0.7; any
// other level gives 0.
float TTaxi::comboFactor(int level) {
    switch (level) {
        case 1: return 1.0f;
        case 2:
        case 3: return 0.9f;
        case 4: return 0.8f;
        case 5: return 0.7f;
        default: return 0.0f;
    }
}

void TTaxi::comboKillerAdd(float points) {
    float f = comboFactor(combo);
    // A factor of 0, for levels outside 1 to 5, counts the points in full. Example: combo 2 and 20
    // points add 18.
    comboKiller += points * (f == 0.0f ? 1.0f : f);
    // Example: at combo 5, a meter of 150 plus 7 reaches 157 and is set to 155.
    if (comboKiller > 155) comboKiller = float(combo * 31);
    globalSnd->play_meter();
}

void TTaxi::updateZadowolenie() {
    // An empty cab shows mood 0 with fuel at or above the low level and 3 below it. Otherwise the
    // passengers' mean mood is tested against the bounds in order, and the first bound it reaches
    // wins.
    if (klienci.empty()) {
        zadowolenie = fuel >= float(fuelLowLevel) ? 0 : 3;
        return;
    }
    float sum = 0;
    for (const TKlient* k : klienci) sum += k->stanEmocjonalny;
    float m = sum / float(klienci.size());
    if (m <= MOOD_LATE) zadowolenie = 4;
    else if (m <= 0.5f) zadowolenie = 3;
    else if (m <= MOOD_ONTIME) zadowolenie = 1;
    else zadowolenie = 2;
}

void TTaxi::addFuel(float amount) {
    // The amount is scaled by the frame time and capped at the tank capacity.
    fuel = std::min(fuel + amount * frameDelta, cabServices->getTankCapacity());
}

// Holding the button on the cab with the refuelling pointer fills the tank.
// Returns true when the cab refuelled in this frame and so stands still.
bool TTaxi::handRefuel() {
    if (!mouse || !mouse->leftHolded() || mouse->id != 1) return false;
    float capacity = cabServices->getTankCapacity();
    // This runs before the distance test, so an empty tank is marked as filled by hand even when
    // the pointer is far from the cab.
    if (fuel == 0.0f) levelFigures.markEmptyTankFilledByHand();
    // The pointer must be within 60 pixels of a point 16 above the cab's position.
    if (std::hypot(float(mouse->x) - x, float(mouse->y) - (y - 16)) >= 60) return false;
    mouse->tankowanie = 1;
    // Each unit of frame time fills 0.2% of the tank, so a 100-unit tank gains 0.2.
    fuel += capacity * 0.002f * frameDelta;
    globalSnd->play_tankowanie();
    if (fuel > float(fuelLowLevel)) fuelLowWarned = 0;
    if (fuel > capacity) {
        fuel = capacity;
        globalSnd->tankowanie_stop();
        mouse->setCursor(0);
    }
    mouse->resetAddOn = 0;
    byloLeftHolded = 0;
    return true;
}

void TTaxi::updateCombo() {
    // The meter decays by 0.025 per unit of frame time and never drops below 0. A meter of 65
    // gives level 3.
    comboKiller = std::max(0.0f, comboKiller - 0.025f * frameDelta);
    int old = combo;
    combo = comboLevel(comboKiller);
    int caption = -1;
    // Caption i is picked when the level rises past i + 1. A jump from 1 to 4 qualifies captions
    // 0, 1 and 2, and the last one, 2, is shown. A falling level shows none.
    for (int i = 0; i < 4; ++i)
        if (old < i + 2 && combo > i + 1) caption = i;
    if (caption >= 0) cabServices->comboCaption(caption);
}

void TTaxi::updateFuel() {
    // Without a current stop, no fuel burns and the engine sound is left as it is.
    if (!aktualneZadanie) return;
    fuelLowLevel = int(cabServices->getTankCapacity() / 2);
    if (fuel > 0) fuel -= cabServices->getEngineFuelUsage() * frameDelta;
    if (fuel < float(fuelLowLevel) && !fuelLowWarned) {
        fuelLowWarned = 1;
        globalSnd->play_fuel_low();
    }
    // The first drop below zero clamps to 0. After that fuel > 0 is false, so the no-fuel sound
    // and the fuelEnded time happen only once.
    if (fuel < 0) {
        fuel = 0;
        globalSnd->play_no_fuel();
        if (fuelEnded == 0) fuelEnded = platform::millis();
    }
    if (engineOff()) globalSnd->silnik_stop();
    else globalSnd->play_silnik();
}

bool TTaxi::engineOff() const {
    return fuel == 0.0f || (hud->timeIsUp() && hud->czyDostarczonoWszystkich());
}

void TTaxi::update() {
    // The low level is set before updateZadowolenie, which compares fuel against it.
    fuelLowLevel = int(cabServices->getTankCapacity() / 2);
    updateZadowolenie();
    bool refuelled = handRefuel();
    // Releasing the button ends refuelling: the cursor, the flag and the sound are reset.
    if (mouse && !mouse->leftHolded() && mouse->tankowanie) {
        mouse->setCursor(0);
        mouse->tankowanie = 0;
        globalSnd->tankowanie_stop();
    }
    if (mouse) {
        float mx = float(mouse->x), my = float(mouse->y);
        // The cab counts as selected when the pointer is in a 46-by-22 pixel box ending at the
        // cab's y.
        selected = x - 22 < mx && mx < x + 24 && y - 22 < my && my < y;
        if (selected) mouse->onOverInfo = 1;
    }
    updateCombo();
    updateFuel();
    // Stops and movement run only with fuel and while the refuel pointer is not active. In a frame
    // that refuelled, the cab does not move.
    if (fuel > 0 && !(mouse && mouse->id == 1)) {
        uaktualnijZadania();
        if (!refuelled) wykonajRuch();
    }
    for (size_t i = 0; i < klienci.size();) {
        TKlient* k = klienci[i];
        // After an erase the index is not advanced, because the next passenger has moved into slot
        // i.
        if (k->updateInCab()) {
            klienci.erase(klienci.begin() + long(i));
            if (::klienci) ::klienci->release(k);
        } else {
            ++i;
        }
    }
    // The horn timer is one global shared by all cabs, so any cab's update may sound it and
    // restart it.
    if (platform::millis() > nextHornTime) playHorn();
    levelFigures.countCombo(combo);
}

int TTaxi::wysadzPasazera(TKlient* p) {
    TObiekt* d = p->punktDocelowy;
    d->klienciWysadzeni++;
    float mood = p->stanEmocjonalny;
    DropRating rating = rateDropOff(mood);
    std::string text = p->typ && rating.row >= 0 ? p->typ->getDropOffTxt(rating.row) : "";
    if (rating.trailKind >= 0) d->emitters(rating.trailKind, rating.trailPoints);
    levelFigures.countDropOff(mood, TLevelFigures::Deliverer::playerCab);
    // The tip's combo share uses the player cab's combo level, or this cab's level when there is
    // no player cab.
    const TTaxi* player = playerTaxi() ? playerTaxi() : this;
    float comboAdd = rating.tipBase * comboFactor(player->combo);
    std::string counter = destinationCounter(d);
    if (!counter.empty()) cabServices->countDestination(counter);
    // A hot-spot destination doubles the tip factor.
    float factor = cabServices->checkHotSpot(d) ? 2.0f : 1.0f;
    cabServices->dodajTipy(d->x, d->y, mood, p->typ ? p->typ->id : 0, factor, comboAdd);
    klienci.erase(std::remove(klienci.begin(), klienci.end(), p), klienci.end());
    cabServices->dodajCaption(d->map_id, int(x), int(y - 30), 1, 1, text);
    // The fare is read and truncated to int before wysiadka and release, and p is not used after
    // release.
    int fare = int(p->podajZysk(1));
    p->wysiadka();
    globalSnd->play_Wysiadka();
    if (::klienci) ::klienci->release(p);
    return fare;
}

// A cab with no current section reports an empty id.
RoadPosition TTaxi::roadPosition() const { return {aktualnyOdcinek ? aktualnyOdcinek->id : "", pos}; }

int TTaxi::uaktualnijZadania() {
    // Returns 0 only while a stop is in progress. Otherwise the front of the queue becomes the
    // current stop without leaving the queue, its route and trails are found, and the direction is
    // set. With an empty queue the trails are only replanned.
    if (aktualneZadanie) return 0;
    if (!nastepneZadania.empty()) {
        aktualneZadanie = nastepneZadania.front();
        droga = aktualneZadanie->obiekt ? findRoute(roadPosition(), *aktualneZadanie->obiekt).sections
                                        : std::vector<int>{};
        wyznaczDroge();
        ustawKierunekPoczatkowy();
        return 1;
    }
    wyznaczDroge();
    return 1;
}

void TTaxi::wyznaczDroge() {
    // Only the player cab draws trails. Each queued stop gets a route chained from the previous
    // stop's building, and the first route starts from the cab itself. A stop without a building
    // is skipped without moving prev or the colour.
    if (playerTaxi() != this) return;
    if (paths) paths->wyczyscDrogeDoCelu();
    if (streetPaths) streetPaths->clearPaths();
    int tx = pobierzTX(), ty = pobierzTY();
    TObiekt* prev = nullptr;
    int colour = 0;
    for (const ZadaniePtr& z : nastepneZadania) {
        if (!z->obiekt) continue;
        const Route& route = findRoute(prev ? RoadPosition(*prev) : roadPosition(), *z->obiekt);
        if (paths) paths->oznaczDrogeDoCelu(route.sections, tx, ty, prev, z->obiekt, colour);
        if (streetPaths) streetPaths->addPath(route.sections, prev, z->obiekt, colour);
        if (paths) TStopSign::uaktualnijPozycje();
        prev = z->obiekt;
        // The colour index rises per stop and stays at 7 from the eighth stop on.
        colour = std::min(colour + 1, 7);
    }
}

void TTaxi::dodajPunkt(int px, int py) { spawnPointParticle(float(px), float(py)); }

int TTaxi::dodajZadanie(TObiekt* b) {
    // The point particle and the sound play even when the stop is refused.
    dodajPunkt(mouse ? mouse->x : 0, mouse ? mouse->y : 0);
    globalSnd->play_dodajZadanie();
    // A stop is refused for a null building, a full queue of 6, or a building already queued.
    if (!b || int(nastepneZadania.size()) >= maxStops || czyZadanieJestNaLiscie(b)) return 0;
    auto z = std::make_shared<TZadanie>();
    z->obiekt = b;
    // The id is the stop's place in the queue when it was added.
    z->id = int(nastepneZadania.size());
    b->ileStopow++;
    nastepneZadania.push_back(z);
    oznaczKlientow(b);
    // The stop order is replanned after each addition.
    planner().znajdzOptymalna(nastepneZadania, "");
    return 1;
}

void TTaxi::oznaczKlientow(TObiekt* b) {
    for (TKlient* k : b->klienci) {
        // The building's waiting clients are claimed by this cab, and any assistant's claim is
        // cleared to -1.
        k->bedzieZabranyPrzez = this;
        k->zabieraAsystent = -1;
    }
}

// Only the queue is searched; maObiektNaTrasie also checks the current stop.
ZadaniePtr TTaxi::czyZadanieJestNaLiscie(TObiekt* b) const {
    for (const ZadaniePtr& z : nastepneZadania)
        if (z->obiekt == b) return z;
    return nullptr;
}

int TTaxi::maObiektNaTrasie(TObiekt* b) const {
    return (aktualneZadanie && aktualneZadanie->obiekt == b) || czyZadanieJestNaLiscie(b) != nullptr;
}

void TTaxi::przeliczZadaniaPoPowerUpie(TObiekt* b) {
    // Keeps only stops whose buildings still have clients and clears the current stop. b is then
    // added through dodajZadanie, which may still refuse it.
    ListaZadan kept;
    for (const ZadaniePtr& z : nastepneZadania)
        if (z->obiekt && !z->obiekt->klienci.empty()) kept.push_back(z);
    nastepneZadania = kept;
    aktualneZadanie = nullptr;
    dodajZadanie(b);
}

void TTaxi::wyczysc() {
    // Only the references are dropped; the passengers are not released here.
    nastepneZadania.clear();
    klienci.clear();
    aktualneZadanie = nullptr;
}

// Static: the one shared horn time is set to 5 to 10 seconds from now.
void TTaxi::reset() { nextHornTime = platform::millis() + uint32_t(platform::rndInt(5000, 10000)); }

// Sets time to 2 to 6 seconds from now.
void TTaxi::setTranzitTime() { time = platform::millis() + uint32_t(platform::rndInt(2000, 6000)); }

void TTaxi::playHorn() {
    globalSnd->play_klakson();
    reset();
}
