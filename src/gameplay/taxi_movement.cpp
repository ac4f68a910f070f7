// Moving the cab along the lanes: the first direction of a route, one frame's
// advance, drop-offs in passing, arrival, hand-over between road sections,
// and the heading and facing the drawing uses.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "frame/delta_time.h"
#include "frame/global_snd.h"
#include "gameplay/auto_router.h"
#include "gameplay/cab_services.h"
#include "gameplay/hud.h"
#include "gameplay/klienci.h"
#include "gameplay/lane_movement.h"
#include "gameplay/obiekt.h"
#include "gameplay/street_loader.h"
#include "gameplay/street_paths.h"
#include "gameplay/taxi.h"
#include "gameplay/ulice.h"
#include "platform/diagnostics.h"

using lanes::streetOf;

namespace {

TStreetPath* cabTrail(TTaxi&, const std::string& streetId) {
    return streetPaths ? streetPaths->getPath(streetId) : nullptr;
}

}  // namespace

// An empty route leaves speed and heading as they were; otherwise speed restarts at 1 and the lane
// helper chooses the first direction toward the current stop's object, or gets null when there is
// no current stop.
void TTaxi::ustawKierunekPoczatkowy() {
    if (droga.empty()) return;
    speed = 1.0f;
    lanes::setInitialDirection(*this, aktualneZadanie ? aktualneZadanie->obiekt : nullptr);
}

void TTaxi::obliczDT() {
    // The step length is 2 × engine speed × turbo × frame delta. For example, an engine speed of
    // 1.5 with turbo on and a delta of 1 gives 2 × 1.5 × 2 × 1 = 6 units this frame.
    turbo = cabServices->turboActive() ? 2.0f : 1.0f;
    lanes::step(*this, 2.0f * cabServices->getEngineSpeed() * turbo * frameDelta);
}

int TTaxi::checkDestReached(float target) const { return lanes::destReached(*this, target); }

void TTaxi::uaktualnijKierunek(const TStreet* current, const TStreet* next) { lanes::turnInto(*this, current, next); }

// Drops every passenger whose destination the cab passed in this frame.
TTaxi::Drops TTaxi::dropOffsInPassing() {
    Drops drops;
    // Walked by index, with no copy of the list: a passenger who gets out
    // leaves the list, and the next one moves into its place.
    for (size_t i = 0; i < klienci.size();) {
        TKlient* p = klienci[i];
        TObiekt* d = p->punktDocelowy;
        // A passenger stays in the cab, and the index moves on, when they have no destination, the
        // cab has no current section, the destination is on another section, or this frame's step
        // did not reach its position.
        if (!d || !aktualnyOdcinek || d->odcinek != aktualnyOdcinek->id || !checkDestReached(d->pos)) {
            ++i;
            continue;
        }
        // The kind is read before the drop. The last dropped passenger's kind is what
        // replanAfterDropOff compares with the airport id.
        std::string kind = d->tdo ? d->tdo->real_id : "";
        drops.sum += wysadzPasazera(p);
        drops.any = true;
        drops.lastKind = kind;
        // If the passenger still sits at index i, the index steps past them. Otherwise the next
        // passenger has already moved into slot i, and advancing would skip them.
        if (i < klienci.size() && klienci[i] == p) ++i;
    }
    return drops;
}

void TTaxi::showFares(int sum) {
    // Frames with no fare touch neither the HUD nor the captions.
    if (sum == 0) return;
    hud->farePaid(sum);
    cabServices->dodajCaption("", int(x), int(y - 70), 4, 4, "$" + std::to_string(sum));
}

void TTaxi::arriveAtHq() {
    fuel = cabServices->getTankCapacity();
    globalSnd->play_stacja_benzynowa();
    dotarlDo = nullptr;
    fuelLowWarned = 0;
    levelFigures.markGasStationStop();
}

// Every passenger bound for the building the cab stands at gets out.
bool TTaxi::dropOffsAtArrival() {
    // The loop walks a copy of the list, because wysadzPasazera takes the passenger out of
    // klienci. The caller has already checked that dotarlDo is not null.
    std::vector<TKlient*> riding = klienci;
    int sum = 0;
    bool any = false;
    for (TKlient* p : riding) {
        // The match is on map_id, so a passenger whose destination has the same map id as the
        // reached stop gets out here.
        if (!p->punktDocelowy || p->punktDocelowy->map_id != dotarlDo->map_id) continue;
        sum += wysadzPasazera(p);
        any = true;
    }
    showFares(sum);
    return any;
}

void TTaxi::replanAfterDropOff(const std::string& lastKind) {
    // The queued stops are re-planned with an empty second argument. The airplane sound depends
    // only on the last drop made in passing; arrival drops leave lastKind empty.
    planner().znajdzOptymalna(nastepneZadania, "");
    if (lastKind == "s3airport") globalSnd->play_airplane();
}

void TTaxi::wykonajRuch() {
    // Without a current stop and section nothing moves this frame.
    if (!aktualneZadanie || !aktualnyOdcinek) return;
    const TStreet* street = streetOf(aktualnyOdcinek);
    // The piece is taken before obliczDT moves the cab, and sectionChange receives it at the end
    // of the frame.
    lanes::HeldPiece piece = lanes::holdPiece(street ? cabTrail(*this, street->id) : nullptr);
    obliczDT();

    // The tip accumulator restarts each frame from comboKiller. Tips raised through raiseTipLevel
    // during this frame add to it.
    _remComboKiller = comboKiller;
    Drops passing = dropOffsInPassing();
    showFares(passing.sum);

    bool arrived = false;
    TObiekt* stop = aktualneZadanie->obiekt;
    // On arrival the stop's ileStopow count drops by one. pobierzNastepnyOdcinek then removes the
    // stop from the queue and may board a waiting client, which clears dotarlDo again.
    if (stop && stop->odcinek == aktualnyOdcinek->id && checkDestReached(stop->pos)) {
        dotarlDo = stop;
        stop->ileStopow--;
        pobierzNastepnyOdcinek();
        arrived = true;
    }
    bool droppedHere = false;
    // If a client boarded, dotarlDo is already null, so no arrival drop-offs run in that frame. At
    // the stop with the id "THQ" the cab refuels instead of dropping anyone.
    if (dotarlDo) {
        if (dotarlDo->tdo && dotarlDo->tdo->real_id == "THQ") arriveAtHq();
        else droppedHere = dropOffsAtArrival();
    }
    if (passing.any || droppedHere) replanAfterDropOff(passing.lastKind);

    // No hand-over is tried in a frame with an arrival. After a hand-over the lane offsets dx and
    // dy are zeroed before the cab is placed on the new lane.
    bool handedOver = !arrived && lanes::sectionChange(*this, piece, cabTrail);
    if (handedOver) dx = dy = 0;
    lanes::placeOnLane(*this, handedOver);
}

void TTaxi::pobierzNastepnyOdcinek() {
    // When lanes::handOver returns true, none of the stop bookkeeping below runs.
    if (lanes::handOver(*this)) return;
    if (!aktualneZadanie) return;
    showFares(dropOffsInPassing().sum);
    if (dotarlDo) {
        // The front of the queued stops is taken to be the stop just reached. Only one client
        // boards per arrival, and only while the cab has a free seat.
        if (!nastepneZadania.empty()) nastepneZadania.erase(nastepneZadania.begin());
        if (!dotarlDo->klienci.empty() && int(klienci.size()) < maxPassengers) boardWaitingClient();
    }
    // With no current stop, wykonajRuch returns early until a new stop is set.
    aktualneZadanie = nullptr;
}

void TTaxi::boardWaitingClient() {
    TObiekt* stop = dotarlDo;
    // The first client queued at the stop boards. They leave the stop's queue, the cabServices
    // list and waitingClients.
    TKlient* k = stop->klienci.front();
    stop->klienci.erase(stop->klienci.begin());
    k->switch_ = 0;
    cabServices->checkMagicMusic();
    bool wasEmpty = klienci.empty();
    klienci.push_back(k);
    cabServices->usunKlienta(k);

    // A row below 0, or a client with no type, gives an empty caption.
    int row = levelFigures.countPickup(k->stanEmocjonalny);
    std::string text = row >= 0 && k->typ ? k->typ->getPickUpTxt(row) : "";

    waitingClients.erase(std::remove(waitingClients.begin(), waitingClients.end(), k), waitingClients.end());
    dotarlDo = nullptr;
    cabServices->dodajCaption(stop->map_id, int(x), int(y - 30), 1, 1, text);
    globalSnd->play_Wsiadka();
    if (int(klienci.size()) == maxPassengers) globalSnd->play_cabFull();
    // The transit timer starts only when the first passenger enters an empty cab.
    if (wasEmpty) setTranzitTime();
}
