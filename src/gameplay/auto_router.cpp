// Planning the order of the cab's stops: every order searched by a simulated
// drive; the best order is written back to the queue.
#include "gameplay/auto_router.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

#include "gameplay/cab_services.h"
#include "gameplay/klient.h"
#include "gameplay/obiekt.h"
#include "gameplay/quick_perm.h"
#include "gameplay/route_lengths.h"
#include "gameplay/taxi.h"
#include "gameplay/ulice.h"
#include "platform/diagnostics.h"

// A null building or one without tdo never counts as the headquarters.
bool TAutoRouter::isHq(const TObiekt* b) { return b && b->tdo && b->tdo->real_id == "THQ"; }

float TAutoRouter::eatFuel(int length) const {
    // Fuel grows linearly with length: a usage of 1.9 over a length of 38 gives 19.
    return cabServices->getEngineFuelUsage() * float(length) / 3.8f;
}

// Copies path.size() entries, so path must be no longer than bestPath's maxStopsPlanned slots.
void TAutoRouter::skopiujTrase() { std::copy(path.begin(), path.end(), bestPath.begin()); }

// The first order that qualifies is kept whatever its score, so a queue is
// never refilled from an empty best order; after it only a strictly better
// order replaces the best, so the earliest of equal orders stays.
void TAutoRouter::takeIfBetter() {
    // Tuples compare left to right and the lengths are negated, so at equal profit the shorter
    // drive ranks higher: (50, -30) beats (50, -40).
    bool better = rankOfTried() > Rank{maxZysk, -float(maxDlugosc), -float(maxWsiadanie)};
    if (accepted && !better) return;
    accepted = true;
    maxZysk = zysk;
    maxDlugosc = int(dlugosc);
    maxWsiadanie = int(wsiadanie);
    skopiujTrase();
}

void TAutoRouter::startLegTable(int n) {
    // Only the first maxStopsSearched stops get table slots; legs touching other buildings are
    // measured anew in legLength.
    legEndCount = std::min(n, maxStopsSearched);
    for (int i = 0; i < legEndCount; ++i) legEnds[size_t(i)] = path[size_t(i)]->obiekt;
    // NaN marks a leg not yet measured, so a real length of 0 is still cached.
    legTable.fill(std::numeric_limits<float>::quiet_NaN());
    fares.clear();
}

float TAutoRouter::fareOf(const TKlient* k) {
    for (const auto& [client, fare] : fares)
        if (client == k) return fare;
    // A linear search: each client gets one entry per planning, and startLegTable empties the
    // list.
    fares.emplace_back(k, k->podajZysk(2));
    return fares.back().second;
}

float TAutoRouter::legLength(TObiekt* from, TObiekt* to) {
    auto indexOf = [this](const TObiekt* b) {
        for (int i = 0; i < legEndCount; ++i)
            if (legEnds[size_t(i)] == b) return i;
        return -1;
    };
    // A null start is row 0 and stop i is row i + 1, so a from-building not in the table also
    // yields row 0; the next check tells it from the null start. From stop 2 to stop 0 reads slot
    // 3 * maxStopsSearched + 0.
    int row = from ? indexOf(from) + 1 : 0, column = indexOf(to);
    if ((from && row == 0) || column < 0) return lengthFrom(from, to);
    float& known = legTable[size_t(row * maxStopsSearched + column)];
    if (std::isnan(known)) known = lengthFrom(from, to);
    return known;
}

float TAutoRouter::lengthFrom(const TObiekt* from, const TObiekt* to) const {
    return routeLengths->dlugosc(from ? RoadPosition(*from) : start, to);
}

void TAutoRouter::QuickPermAsystent(int n, int index) {
    startLegTable(n);
    // The callback scores path as it stands, with the same index passed through to
    // zbadajTraseAsystenta.
    quickPerm(path, n, p, [this, index] { zbadajTraseAsystenta(index); });
}

// The search keeps what scoring every order in QuickPerm order would keep.
void TAutoRouter::planCab(const TTaxi& cab) {
    startLegTable(iloscStopow);
    const StopOrderSearch::Result& found = cabSearch.run(*this, cab, stickyDest);
    if (!found.found) return;
    // found.order holds positions in path, which still has the stops in queue order, so bestPath
    // is rebuilt from them.
    accepted = true;
    maxZysk = found.zysk;
    maxDlugosc = found.dlugosc;
    maxWsiadanie = found.wsiadanie;
    for (int i = 0; i < iloscStopow; ++i) bestPath[size_t(i)] = path[size_t(found.order[size_t(i)])];
}

void TAutoRouter::startPlanning(int n) {
    iloscStopow = n;
    std::fill(bestPath.begin(), bestPath.begin() + n, nullptr);
    maxZysk = -10000;
    maxDlugosc = 10000;
    maxWsiadanie = 10000;
    // With accepted false, takeIfBetter keeps the first order it sees whatever these start values
    // are.
    accepted = false;
}

void TAutoRouter::znajdzOptymalna(ListaZadan& stops, const std::string& fixedFirst) {
    TTaxi* cab = owner;
    int n = int(stops.size());
    // With no cab or more than maxStopsSearched stops the queue stays as it was.
    if (!cab || n > maxStopsSearched) return;
    startPlanning(n);
    start = cab->roadPosition();

    stickyDest = fixedFirst;
    // An explicit fixedFirst wins; otherwise the current target becomes the sticky destination
    // only when it lies within 190 units of the cab.
    if (fixedFirst.empty() && cab->aktualneZadanie && cab->aktualneZadanie->obiekt) {
        const TObiekt* b = cab->aktualneZadanie->obiekt;
        float distance = std::hypot(float(b->x) - cab->cab.x, float(b->y) - cab->cab.y);
        platform::diagnosticf("jestem tu\ndetla: %g\n", double(distance));
        if (distance < 190) stickyDest = b->map_id;
    }
    // One stop has one order, so nothing is searched; path is still cleared below.
    if (n > 1) {
        lista = stops;
        path.assign(lista.begin(), lista.end());
        planCab(*cab);
        if (accepted) {
            stops.assign(bestPath.begin(), bestPath.begin() + n);
            std::string chosen = "wybrano: ";
            for (const ZadaniePtr& s : stops) {
                if (s->obiekt && s->obiekt->tdo) chosen += s->obiekt->tdo->real_id;
                chosen += ", ";
            }
            platform::diagnostic(chosen + "\n");
            // The current task is dropped before uaktualnijZadania, and only when an order was
            // kept.
            cab->aktualneZadanie = nullptr;
            cab->uaktualnijZadania();
        }
        // lista and path hold the queue only while one planning runs.
        lista.clear();
    }
    path.clear();
}
