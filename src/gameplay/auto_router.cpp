// Planning the order of the cab's stops: every order in QuickPerm order, each
// scored by a simulated drive; the best order is written back to the queue.
#include "gameplay/auto_router.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

#include "gameplay/cab_services.h"
#include "gameplay/klient.h"
#include "gameplay/obiekt.h"
#include "gameplay/road_position_guard.h"
#include "gameplay/route_lengths.h"
#include "gameplay/taxi_manager.h"
#include "gameplay/ulice.h"
#include "platform/diagnostics.h"

TAutoRouter* autoRouter = nullptr;

TAutoRouter* freshAutoRouter() {
    static std::unique_ptr<TAutoRouter> current;
    current = std::make_unique<TAutoRouter>();
    autoRouter = current.get();
    return autoRouter;
}

namespace {

TTaxi* selectedCab() { return taxiManager ? taxiManager->wybranaTaxowa : nullptr; }

void eraseFrom(std::vector<TKlient*>& list, TKlient* k) {
    list.erase(std::remove(list.begin(), list.end(), k), list.end());
}

bool isHq(const TObiekt* b) { return b && b->tdo && b->tdo->real_id == "THQ"; }

}  // namespace

bool TAutoRouter::sameBuilding(const TObiekt* a, const TObiekt* b) {
    return a == b || a->map_id == b->map_id;
}

float TAutoRouter::eatFuel(int length) const {
    return cabServices->getEngineFuelUsage() * float(length) / 3.8f;
}

int TAutoRouter::fuelPenalty(float fuel) {
    if (fuel > 1.0f || penalized) return 0;
    penalized = 1;
    return 150;
}

float TAutoRouter::increaseComboMeter(int mood, int meter) {
    static const float share[6] = {0, 1.0f, 0.9f, 0.9f, 0.8f, 0.7f};
    if (mood != 1 || meter < 1 || meter > 5) return 0;
    return 20 * share[meter];
}

int TAutoRouter::getComboValue(int meter) { return std::min(meter, 155) / 30 + 1; }

int TAutoRouter::tipsValue(const TKlient* k, int meter) { return k->podajTipsy() * getComboValue(meter); }

int TAutoRouter::sprawdzPoprawnosc() const {
    return stickyDest.empty() || (!path.empty() && path[0]->obiekt && path[0]->obiekt->map_id == stickyDest);
}

void TAutoRouter::skopiujTrase() { std::copy(path.begin(), path.end(), bestPath.begin()); }

void TAutoRouter::checkRefueling(const TZadanie& s) {
    if (isHq(s.obiekt) && fuelio > 0) fuelio = cabServices->getTankCapacity();
}

void TAutoRouter::checkDropOff(const TZadanie& s, int legLength) {
    for (size_t i = 0; i < pasazeryInCab.size();) {
        TKlient* k = pasazeryInCab[i];
        k->updateInAutoRouter(legLength);
        if (k->punktDocelowy && s.obiekt && sameBuilding(k->punktDocelowy, s.obiekt)) {
            comboMeter = increaseComboMeter(int(k->stanEmocjonalny), int(comboMeter));
            zysk += fareOf(k) + float(tipsValue(k, int(comboMeter)));
            if (k->typ && k->typ->id == KIND_NO_FARE) zysk += 60;
            pasazeryInCab.erase(pasazeryInCab.begin() + long(i));
        } else {
            ++i;
        }
    }
}

void TAutoRouter::checkPickUp(const TZadanie& s, int legLength) {
    if (!s.obiekt) return;
    for (TKlient* k : s.obiekt->klienci) {
        if (!k->aInCab && !k->aDead && int(pasazeryInCab.size()) < 3) {
            pasazeryInCab.push_back(k);
            eraseFrom(pasazery, k);
            k->aInCab = 1;
            wsiadanie += dlugosc - float(legLength);
        } else {
            pasazery.push_back(k);
            zysk -= 100;
        }
    }
}

void TAutoRouter::updateLeftPeople(int legLength) {
    for (size_t i = 0; i < pasazery.size();) {
        TKlient* k = pasazery[i];
        k->updateInAutoRouter(legLength);
        if (k->aDead) {
            pasazery.erase(pasazery.begin() + long(i));
            zysk -= fareOf(k) - float(tipsValue(k, int(comboMeter)));
        } else {
            ++i;
        }
    }
}

void TAutoRouter::zbadajTrase() {
    TTaxi* cab = selectedCab();
    pasazeryInCab.clear();
    pasazery.clear();
    zysk = dlugosc = wsiadanie = comboMeter = 0;
    penalized = 0;
    fuelio = cab->fuel;
    for (TKlient* k : cab->klienci) {
        pasazeryInCab.push_back(k);
        k->prepareForAutoRouter();
    }
    for (const ZadaniePtr& s : path) s->reset4Autorouting();

    TObiekt* from = nullptr;
    for (const ZadaniePtr& s : path) {
        float leg = legLength(from, s->obiekt);
        int L = int(leg);
        dlugosc += leg;
        fuelio -= eatFuel(L);
        zysk -= float(fuelPenalty(fuelio));
        checkRefueling(*s);
        checkDropOff(*s, L);
        checkPickUp(*s, L);
        updateLeftPeople(L);
        from = s->obiekt;
    }
    for (TKlient* k : pasazery) zysk -= fareOf(k) - float(tipsValue(k, int(comboMeter)));
    for (TKlient* k : pasazeryInCab) zysk -= fareOf(k) - float(tipsValue(k, int(comboMeter)));
    dlugosc = float(int(dlugosc / 10));
    zysk = float(int(zysk));
    takeIfBetter();
}

// The first order that qualifies is kept whatever its score, so a queue is
// never refilled from an empty best order; after it only a strictly better
// order replaces the best, so the earliest of equal orders stays.
void TAutoRouter::takeIfBetter() {
    bool better = zysk > maxZysk || (zysk == maxZysk && dlugosc < float(maxDlugosc)) ||
                  (zysk == maxZysk && dlugosc == float(maxDlugosc) && wsiadanie < float(maxWsiadanie));
    if (accepted && !better) return;
    accepted = true;
    maxZysk = zysk;
    maxDlugosc = int(dlugosc);
    maxWsiadanie = int(wsiadanie);
    skopiujTrase();
}

// The counting QuickPerm: the current order first, then each next order by
// one swap, every one of the n! orders once.
void TAutoRouter::startLegTable(int n) {
    legEndCount = std::min(n, maxStopsSearched);
    for (int i = 0; i < legEndCount; ++i) legEnds[size_t(i)] = path[size_t(i)]->obiekt;
    legTable.fill(std::numeric_limits<float>::quiet_NaN());
    fares.clear();
}

float TAutoRouter::fareOf(const TKlient* k) {
    for (const auto& [client, fare] : fares)
        if (client == k) return fare;
    fares.emplace_back(k, k->podajZysk(2));
    return fares.back().second;
}

float TAutoRouter::legLength(TObiekt* from, TObiekt* to) {
    auto indexOf = [this](const TObiekt* b) {
        for (int i = 0; i < legEndCount; ++i)
            if (legEnds[size_t(i)] == b) return i;
        return -1;
    };
    int row = from ? indexOf(from) + 1 : 0, column = indexOf(to);
    if (row < 0 || column < 0) return routeLengths->dlugosc(from, to);
    float& known = legTable[size_t(row * maxStopsSearched + column)];
    if (std::isnan(known)) known = routeLengths->dlugosc(from, to);
    return known;
}

template <typename Score>
void TAutoRouter::enumerate(int n, bool checkSticky, Score score) {
    startLegTable(n);
    std::fill(p.begin(), p.begin() + n, 0);
    if (!checkSticky || sprawdzPoprawnosc()) score();
    for (;;) {
        int i = 1;
        while (i < n && p[i] >= i) p[i++] = 0;
        if (i >= n) return;
        int j = i % 2 == 1 ? p[i] : 0;
        std::swap(path[j], path[i]);
        if (!checkSticky || sprawdzPoprawnosc()) score();
        ++p[i];
    }
}

void TAutoRouter::QuickPerm(int n) {
    enumerate(n, true, [this] { zbadajTrase(); });
}

void TAutoRouter::QuickPermAsystent(int n, int index) {
    enumerate(n, false, [this, index] { zbadajTraseAsystenta(index); });
}

void TAutoRouter::startPlanning(int n) {
    iloscStopow = n;
    std::fill(bestPath.begin(), bestPath.begin() + n, nullptr);
    maxZysk = -10000;
    maxDlugosc = 10000;
    maxWsiadanie = 10000;
    accepted = false;
}

void TAutoRouter::znajdzOptymalna(const std::string&, ListaZadan& stops, const std::string& fixedFirst) {
    TTaxi* cab = selectedCab();
    int n = int(stops.size());
    if (!cab || n > maxStopsSearched) return;
    startPlanning(n);
    RoadPositionAt start(cab->aktualnyOdcinek ? cab->aktualnyOdcinek->id : "", cab->pos);

    stickyDest = fixedFirst;
    if (fixedFirst.empty() && cab->aktualneZadanie && cab->aktualneZadanie->obiekt) {
        const TObiekt* b = cab->aktualneZadanie->obiekt;
        float distance = std::hypot(float(b->x) - cab->cab.x, float(b->y) - cab->cab.y);
        platform::diagnosticf("jestem tu\ndetla: %g\n", double(distance));
        if (distance < 190) stickyDest = b->map_id;
    }
    if (n > 1) {
        lista = stops;
        path.assign(lista.begin(), lista.end());
        QuickPerm(n);
        if (accepted) {
            stops.assign(bestPath.begin(), bestPath.begin() + n);
            platform::diagnosticf("wybrano: ");
            for (const ZadaniePtr& s : stops)
                platform::diagnosticf("%s, ", s->obiekt && s->obiekt->tdo ? s->obiekt->tdo->real_id.c_str() : "");
            platform::diagnosticf("\n");
            cab->aktualneZadanie = nullptr;
            cab->uaktualnijZadania();
        }
        lista.clear();
    }
    path.clear();
}
