// An assistant's frame: the wobble, claiming clients and keeping its stops,
// arrivals with their drop-offs and pick-up, and the claim sound.
#include "gameplay/assistant.h"

#include <algorithm>
#include <cmath>

#include "frame/delta_time.h"
#include "frame/global_snd.h"
#include "gameplay/ass_manager.h"
#include "gameplay/auto_router.h"
#include "gameplay/cab_services.h"
#include "gameplay/hud.h"
#include "gameplay/klienci.h"
#include "gameplay/level_figures.h"
#include "gameplay/mapa.h"
#include "gameplay/obiekt.h"
#include "gameplay/route.h"
#include "gameplay/street_paths.h"
#include "gameplay/taxi.h"
#include "gameplay/ulice.h"
#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "platform/random.h"

namespace {

// Multiplier from degrees to radians for the wobble's sine.
constexpr float kDegrees = 3.14159265f / 180.0f;

// An empty id when there is no section, so route finding still gets a start.
std::string sectionId(const TOdcinekDrogi* s) { return s ? s->id : ""; }

}  // namespace

// A random phase from 0 to 90 degrees, so assistants placed together do not wobble in step.
void TAssistant::randomAnim() { currentFrame = platform::rndInt(0, 90); }

// The phase advances 6 degrees per unit of frameDelta, truncated to int. xs varies 0.85 by ±1% and
// ys by ±2% a quarter turn apart. yoff is 0.5·m clamped to ±0.375; for example, at phase 90 m is
// 1, which gives 0.5, clamped to 0.375.
void TAssistant::_updateAnim() {
    currentFrame = int(float(currentFrame) + 6.0f * frameDelta);
    m = std::sin(float(currentFrame) * kDegrees);
    xs = (0.01f * m + 1.0f) * 0.85f;
    ys = 0.85f * (0.02f * std::sin(float(currentFrame + 90) * kDegrees) + 1.0f);
    yoff = std::clamp(0.5f * m, -0.375f, 0.375f);
}

void TAssistant::update() {
    if (!aktywny) return;
    _updateAnim();
    // An assistant placed without a section retries the lookup each frame.
    if (!aktualnyOdcinek && ulice) aktualnyOdcinek = ulice->znajdzOdcinek(std::to_string(road));
    uaktualnijZadania();
    wykonajRuch();
    // i advances only when no passenger was erased, so the passenger that slides into slot i is
    // not skipped.
    for (size_t i = 0; i < listaPasazerow.size();) {
        TKlient* k = listaPasazerow[i];
        if (k->updateInCab()) {
            listaPasazerow.erase(listaPasazerow.begin() + long(i));
            if (klienci) klienci->release(k);
        } else {
            ++i;
        }
    }
}

int TAssistant::uaktualnijZadania() {
    if (mapa && assManager) {
        for (const auto& b : mapa->listaObiektow) {
            // Walks a copy of each building's waiting clients, claiming every one that this slot
            // serves.
            waitingSeen_.assign(b->klienci.begin(), b->klienci.end());
            for (TKlient* k : waitingSeen_) assManager->sprawdzKlienta(k, typ, 1);
        }
    }
    stopsSeen_.assign(listaZadan.begin(), listaZadan.end());
    // Walks a copy because usunZadanie erases from listaZadan and sprawdzCzyMaZadanieWysadzenia
    // may append to it. A stop stays when its client is null, riding, or still claimed by this
    // slot with no bedzieZabranyPrzez; any other stop goes.
    for (const ZadaniePtr& s : stopsSeen_) {
        auto* sa = dynamic_cast<TZadanieA*>(s.get());
        TKlient* k = sa ? sa->klient : nullptr;
        bool riding = k && std::find(listaPasazerow.begin(), listaPasazerow.end(), k) != listaPasazerow.end();
        if (!k || riding || (!k->bedzieZabranyPrzez && k->zabieraAsystent == typ)) continue;
        usunZadanie(s);
        sprawdzCzyMaZadanieWysadzenia();
        ustawKierunekPoczatkowy();
    }
    stopsSeen_.clear();  // the stops removed go now
    // A new current stop is always the front one. The route runs from the current section and
    // place to its building and is published to streetPathsASS. The return value is 1 when a stop
    // was just chosen, 1 when idle with no stops, and 0 while a stop is in progress.
    if (!aktualneZadanie && !listaZadan.empty()) {
        aktualneZadanie = listaZadan.front();
        droga = aktualneZadanie->obiekt
                    ? findRoute(RoadPosition(sectionId(aktualnyOdcinek), pos), *aktualneZadanie->obiekt).sections
                    : std::vector<int>{};
        if (streetPathsASS) {
            streetPathsASS->clearPaths(typ);
            streetPathsASS->addPath(typ, droga, pos, nullptr, aktualneZadanie->obiekt);
        }
        ustawKierunekPoczatkowy();
        return 1;
    }
    return !aktualneZadanie && listaZadan.empty();
}

// Removing a stop never strands a rider: the caller adds back any missing
// drop-off with sprawdzCzyMaZadanieWysadzenia.
void TAssistant::usunZadanie(const ZadaniePtr& stop) {
    // Erase-remove drops every copy of the pointer, not just the first.
    listaZadan.erase(std::remove(listaZadan.begin(), listaZadan.end(), stop), listaZadan.end());
    if (aktualneZadanie == stop) aktualneZadanie = nullptr;
}

void TAssistant::sprawdzCzyMaZadanieWysadzenia() {
    // Walks a copy, since dodajZadanie re-enters uaktualnijZadania.
    std::vector<TKlient*> riding = listaPasazerow;
    for (TKlient* p : riding)
        if (p->punktDocelowy && !czyZadanieJestNaLiscie(p->punktDocelowy)) dodajZadanie(p);
    if (!aktualneZadanie) uaktualnijZadania();
}

// False for a null building, one without tdo, or an empty id.
bool TAssistant::drivesTo(const TObiekt* dest) const {
    if (!dest || !dest->tdo || dest->tdo->real_id.empty()) return false;
    const std::string& kind = dest->tdo->real_id;
    return kind == budynekDocelowy[0] || kind == budynekDocelowy[1];
}

void TAssistant::appendStop(TObiekt* at, TKlient* k) {
    auto stop = std::make_shared<TZadanieA>();
    stop->obiekt = at;
    // The id records the position at append time; the planner may reorder the list afterwards.
    stop->id = int(listaZadan.size());
    stop->klient = k;
    listaZadan.push_back(stop);
}

void TAssistant::appendDropOff(TKlient* k) {
    // For example, two shuttle clients bound for the same airport share one drop-off stop, while
    // the limousine gets one stop per client.
    if (typ == kLimo || !czyZadanieJestNaLiscie(k->punktDocelowy)) appendStop(k->punktDocelowy, k);
}

ListaZadan TAssistant::stopsFor(const TKlient* k) const {
    ListaZadan mine;
    for (const ZadaniePtr& s : listaZadan) {
        auto* sa = dynamic_cast<TZadanieA*>(s.get());
        if (sa && sa->klient == k) mine.push_back(s);
    }
    return mine;
}

// Clears bedzieZabranyPrzez, queues her drop-off, replans the whole list, then picks the current
// stop again.
void TAssistant::dodajZadanie(TKlient* k) {
    k->bedzieZabranyPrzez = nullptr;
    appendStop(k->punktDocelowy, k);
    platform::diagnosticf("ass typ %d zadan: %d\n", typ, int(listaZadan.size()));
    if (assManager) assManager->planner.znajdzOptymalnaDlaAsystenta(typ, listaZadan);
    uaktualnijZadania();
}

// Returns the first stop at the same building, or null.
ZadaniePtr TAssistant::czyZadanieJestNaLiscie(const TObiekt* b) const {
    for (const ZadaniePtr& s : listaZadan)
        if (sameBuilding(s->obiekt, b)) return s;
    return nullptr;
}

void TAssistant::playPickSound() {
    uint32_t now = platform::millis();
    // A sound within 499 ms of the last one, in either direction, stays silent. Otherwise one of
    // the slot's three sounds is picked at random.
    if (std::abs(int64_t(now) - int64_t(lastPickUpSoundTime)) <= 499 || soundsPicking.empty()) return;
    lastPickUpSoundTime = now;
    const std::string& id = soundsPicking[size_t(platform::rndInt(0, int(soundsPicking.size()) - 1))];
    if (globalSnd) globalSnd->playDzwiek(id, 1.0f);
}

void TAssistant::przeliczZadaniaPoPowerUpie(TObiekt*) {
    platform::diagnosticf("przeliczam dla %d - lista zadan: %d\n", typ, int(listaZadan.size()));
    // Replans the current list only while active.
    if (aktywny && assManager) assManager->planner.znajdzOptymalnaDlaAsystenta(typ, listaZadan);
}

void TAssistant::dropOff(TKlient* p) {
    // p->punktDocelowy must be set; dropOffs only passes passengers whose destination matched the
    // stop.
    TObiekt* d = p->punktDocelowy;
    d->klienciWysadzeni++;
    float mood = p->stanEmocjonalny;
    DropRating rating = rateDropOff(mood);
    if (rating.trailKind >= 0) d->emitters(rating.trailKind, rating.trailPoints);
    levelFigures.countDropOff(mood, TLevelFigures::Deliverer::assistant);
    // Tips are doubled at a hot spot.
    float factor = cabServices->checkHotSpot(d) ? 2.0f : 1.0f;
    cabServices->dodajTipy(d->x, d->y, mood, p->typ ? p->typ->id : 0, factor, 0);
    listaPasazerow.erase(std::remove(listaPasazerow.begin(), listaPasazerow.end(), p), listaPasazerow.end());
}

// Every passenger bound for the stop gets out; returns the fares.
int TAssistant::dropOffs(const TObiekt* stop) {
    int sum = 0;
    std::string lastKind;
    // Walks a copy, because dropOff erases the passenger from listaPasazerow.
    std::vector<TKlient*> riding = listaPasazerow;
    for (TKlient* p : riding) {
        if (!sameBuilding(p->punktDocelowy, stop)) continue;
        TObiekt* d = p->punktDocelowy;
        lastKind = d->tdo ? d->tdo->real_id : "";
        dropOff(p);
        int fare = int(p->podajZysk(1));
        if (hud) hud->farePaid(fare);
        sum += fare;
        cabServices->dodajCaption(stop->map_id, int(x), int(y - 30), 2, 1, "");
        std::string counter = destinationCounter(d);
        if (!counter.empty()) cabServices->countDestination(counter);
        if (typ == kLimo) cabServices->countDestination("zabraniLimuzyna");
        if (klienci) klienci->release(p);
    }
    // A total caption appears only when some fare was nonzero. The airplane sound depends only on
    // the last passenger dropped.
    if (sum != 0) cabServices->dodajCaption("", int(x), int(y - 70), 4, 4, "$" + std::to_string(sum));
    if (lastKind == "s3airport" && globalSnd) globalSnd->play_airplane();
    return sum;
}

bool TAssistant::boards(const TKlient* c) const {
    if (typ == kLimo) return c->typ && c->typ->id == kLimoClient;
    return drivesTo(c->punktDocelowy);
}

void TAssistant::board(TObiekt* at) {
    // Only the front waiting client is considered. When the vehicle is full or she is not of this
    // slot's kind, nothing changes and dotarlDo stays set. The caller must make sure klienci is
    // not empty.
    TKlient* c = at->klienci.front();
    if (int(listaPasazerow.size()) >= iloscMiejsc || !boards(c)) return;
    listaPasazerow.push_back(c);
    levelFigures.countPickup(c->stanEmocjonalny);
    waitingClients.erase(std::remove(waitingClients.begin(), waitingClients.end(), c), waitingClients.end());
    at->klienci.erase(at->klienci.begin());
    c->switch_ = 0;
    dotarlDo = nullptr;
    cabServices->dodajCaption(at->map_id, int(x), int(y - 30), 1, 1, "");
}

// A client claimed here who is still waiting keeps her pick-up in the plan,
// so the vehicle comes back for her once it has room.
void TAssistant::keepClaimPlanned(TKlient* k) {
    // This applies only to this slot's own claim that is still waiting here and has no pick-up
    // stop left at her building.
    if (!k || k->zabieraAsystent != typ || k->bedzieZabranyPrzez) return;
    if (std::find(waitingClients.begin(), waitingClients.end(), k) == waitingClients.end()) return;
    for (const ZadaniePtr& s : stopsFor(k))
        if (sameBuilding(s->obiekt, k->obiekt)) return;
    appendStop(k->obiekt, k);
    if (!czyZadanieJestNaLiscie(k->punktDocelowy)) appendStop(k->punktDocelowy, k);
    if (assManager) assManager->planner.znajdzOptymalnaDlaAsystenta(typ, listaZadan);
}

// The route is used up at the current stop: drop-offs, then the pick-up.
void TAssistant::arrive() {
    // The front stop is removed only on arrival at a building (dotarlDo); its client is remembered
    // for keepClaimPlanned.
    TObiekt* stop = aktualneZadanie->obiekt;
    dropOffs(stop);
    size_t before = listaPasazerow.size();
    TKlient* claimed = nullptr;
    if (dotarlDo) {
        if (!listaZadan.empty()) {
            if (auto* sa = dynamic_cast<TZadanieA*>(listaZadan.front().get())) claimed = sa->klient;
            listaZadan.erase(listaZadan.begin());
        }
        if (!dotarlDo->klienci.empty()) board(dotarlDo);
    }
    aktualneZadanie = nullptr;
    // Drop-offs are checked again only when someone boarded.
    if (listaPasazerow.size() > before) sprawdzCzyMaZadanieWysadzenia();
    keepClaimPlanned(claimed);
}
