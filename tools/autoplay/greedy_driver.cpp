// The greedy dispatch: passengers first, then the closest waiting client,
// refuelling before the tank runs dry.
#include "greedy_driver.h"

#include <cmath>

#include "gameplay/auto_router.h"
#include "gameplay/cab_services.h"
#include "gameplay/klienci.h"
#include "gameplay/klient.h"
#include "gameplay/mapa.h"
#include "gameplay/obiekt.h"
#include "gameplay/taxi.h"

namespace {
// Below this share of the tank the cab heads home before taking anyone new:
// a full tank lasts close to a minute of driving, the far corner of a town
// is about fifteen seconds away.
constexpr float kLowFuelShare = 0.35f;

TObiekt* headquarters() {
    for (const auto& b : mapa->listaObiektow)
        if (TAutoRouter::isHq(b.get())) return b.get();
    return nullptr;
}

bool someoneRidesTo(const TTaxi& cab, const TObiekt* b) {
    for (const TKlient* p : cab.klienci)
        if (p->punktDocelowy == b) return true;
    return false;
}

// Seats spoken for: passengers, and the pick-up stops on the way.
int seatsTaken(const TTaxi& cab) {
    int taken = int(cab.klienci.size());
    for (const ZadaniePtr& z : cab.nastepneZadania)
        if (!TAutoRouter::isHq(z->obiekt) && !someoneRidesTo(cab, z->obiekt)) ++taken;
    return taken;
}

TObiekt* nearestWaitingClient(const TTaxi& cab) {
    TObiekt* best = nullptr;
    float bestDistance = 0;
    for (const TKlient* k : waitingClients) {
        TObiekt* b = k->obiekt;
        if (!b || cab.maObiektNaTrasie(b)) continue;
        float d = std::hypot(float(b->x) - cab.x, float(b->y) - cab.y);
        if (!best || d < bestDistance) best = b, bestDistance = d;
    }
    return best;
}
}  // namespace

void dispatchGreedily(TTaxi& cab) {
    for (const TKlient* p : cab.klienci)
        if (p->punktDocelowy && !cab.maObiektNaTrasie(p->punktDocelowy)) cab.dodajZadanie(p->punktDocelowy);

    TObiekt* hq = headquarters();
    if (hq && cab.fuel < kLowFuelShare * cabServices->getTankCapacity()) {
        if (!cab.maObiektNaTrasie(hq)) cab.dodajZadanie(hq);
        return;
    }
    if (seatsTaken(cab) >= maxPassengers || int(cab.nastepneZadania.size()) >= maxStops) return;
    if (TObiekt* b = nearestWaitingClient(cab)) cab.dodajZadanie(b);
}
