// Planning the order of an assistant's stops: the same search as the cab's,
// with the assistant's seats, no fuel and no fixed first stop.
#include <algorithm>
#include <cstdio>

#include "gameplay/auto_router.h"
#include "gameplay/klient.h"
#include "gameplay/long_stop_order.h"
#include "gameplay/obiekt.h"
#include "gameplay/route_lengths.h"
#include "gameplay/taxi_manager.h"
#include "platform/diagnostics.h"

namespace {

bool bound(const TKlient* k, const TZadanie& s) {
    // A passenger is bound for a stop when sameBuilding matches its punktDocelowy with the stop's
    // building.
    return sameBuilding(k->punktDocelowy, s.obiekt);
}

// The result is truncated toward zero: a fare of 12.7 with tips of 5 gives 7.
int netLoss(float fare, const TKlient* k) { return int(fare - float(k->podajTipsy())); }

}  // namespace

// A stop at the headquarters is worth the fuel the player's cab lacks.
int TAutoRouter::hqValue(const TZadanie& left, bool last) const {
    const TTaxi* player = playerTaxi();
    // Any other stop, or a missing player cab, adds nothing.
    if (!isHq(left.obiekt) || !player) return 0;
    float missing = cabServices->getTankCapacity() - player->fuel;
    // With a tank of 100, fuel 70 and combo 3, a mid-route stop adds 3 * 30 * 2 = 180; as the last
    // stop it adds 60.
    return int((last ? 1.0f : float(player->combo)) * missing * 2.0f);
}

// Ages the passengers by a leg and drops those bound for the stop; returns
// the profit.
int TAutoRouter::assistantDropOffs(const TZadanie& s, int legLength, bool countBoarding) {
    int profit = 0;
    // i advances only when nobody was erased, since erase shifts the next passenger into slot i.
    for (size_t i = 0; i < pasazeryInCab.size();) {
        TKlient* k = pasazeryInCab[i];
        // Every passenger aboard ages by the leg, whether or not they leave here.
        k->updateInAutoRouter(legLength);
        if (!bound(k, s)) {
            ++i;
            continue;
        }
        profit += int(fareOf(k) + float(k->podajTipsy()));
        // Passengers of KIND_NO_FARE add a flat 60 on top of fare and tips.
        if (k->typ && k->typ->id == KIND_NO_FARE) profit += 60;
        pasazeryInCab.erase(pasazeryInCab.begin() + long(i));
        // Each counted drop-off adds the length driven so far; the final pass calls with false.
        if (countBoarding) wsiadanie += dlugosc;
    }
    return profit;
}

void TAutoRouter::assistantPickUps(const TZadanie& at, int legLength) {
    if (!at.obiekt) return;
    for (TKlient* k : at.obiekt->klienci) {
        // A client already aboard, marked dead, or over the seat count is left behind and costs
        // 100 at once.
        if (!k->aInCab && !k->aDead && int(pasazeryInCab.size()) < assistantNow.iloscMiejsc) {
            pasazeryInCab.push_back(k);
            // A client left behind at an earlier stop is taken off pasazery when picked up here.
            pasazery.erase(std::remove(pasazery.begin(), pasazery.end(), k), pasazery.end());
            k->aInCab = 1;
            // dlugosc already includes the next leg, so subtracting it records the length driven
            // up to this stop.
            wsiadanie += dlugosc - float(legLength);
        } else {
            pasazery.push_back(k);
            zysk -= 100;
        }
    }
}

void TAutoRouter::zbadajTraseAsystenta(int) {
    // Each order starts from the assistant's real load, so every carried client and every stop is
    // prepared again before the drive.
    pasazeryInCab.clear();
    pasazery.clear();
    zysk = dlugosc = wsiadanie = 0;
    for (TKlient* k : assistantNow.listaPasazerow) {
        pasazeryInCab.push_back(k);
        k->prepareForAutoRouter();
    }
    for (const ZadaniePtr& s : path) s->reset4Autorouting();

    float first = legLength(nullptr, path[0]->obiekt);
    dlugosc += first;
    zysk += float(assistantDropOffs(*path[0], int(first), true));
    float h = first;
    // Pick-ups at stop i - 1 happen only here, after the leg to stop i is known, so riders
    // boarding there age by that leg before the drop-offs at stop i.
    for (size_t i = 1; i < path.size(); ++i) {
        const TZadanie& prev = *path[i - 1];
        h = legLength(prev.obiekt, path[i]->obiekt);
        dlugosc += h;
        zysk += float(hqValue(prev, false));
        assistantPickUps(prev, int(h));
        updateAssistantLeftPeople(int(h));
        zysk += float(assistantDropOffs(*path[i], int(h), true));
    }
    // The final stop gets its pick-ups and waiting clients aged by the last leg length, then a
    // drop-off pass that adds no boarding measure.
    const TZadanie& last = *path.back();
    zysk += float(hqValue(last, true));
    assistantPickUps(last, int(h));
    updateAssistantLeftPeople(int(h));
    zysk += float(assistantDropOffs(last, int(h), false));
    // Anyone left behind or still aboard at the end costs fare minus tips.
    for (TKlient* k : pasazery) zysk -= float(netLoss(fareOf(k), k));
    for (TKlient* k : pasazeryInCab) zysk -= float(netLoss(fareOf(k), k));
    // Length is scored in truncated tens: 347 becomes 34; profit is truncated toward zero.
    dlugosc = float(int(dlugosc / 10));
    zysk = float(int(zysk));
    takeIfBetter();
}

void TAutoRouter::updateAssistantLeftPeople(int legLength) {
    for (size_t i = 0; i < pasazery.size();) {
        TKlient* k = pasazery[i];
        k->updateInAutoRouter(legLength);
        // Once the ageing sets aDead, the client leaves the list and its net loss is charged once.
        if (k->aDead) {
            pasazery.erase(pasazery.begin() + long(i));
            zysk -= float(netLoss(fareOf(k), k));
        } else {
            ++i;
        }
    }
}

// A queue too long to try every order of: a few starting orders, each
// improved by small changes while the simulated drive ranks them higher;
// every order driven is also weighed against the best of all.
void TAutoRouter::planLongQueue(int index, ListaZadan& stops) {
    int n = int(stops.size());
    startPlanning(n);
    // A fixed copy lets leg and drive index the queue's own order while path is overwritten.
    const ListaZadan queued = stops;
    path = queued;
    startLegTable(n);
    // Index -1 stands for the start position.
    auto leg = [&](int from, int to) {
        return legLength(from < 0 ? nullptr : queued[size_t(from)]->obiekt, queued[size_t(to)]->obiekt);
    };
    auto drive = [&](const std::vector<int>& order) {
        for (size_t i = 0; i < order.size(); ++i) path[i] = queued[size_t(order[i])];
        zbadajTraseAsystenta(index);
        // The drive both records a better order through takeIfBetter and returns its rank for the
        // search to compare.
        return rankOfTried();
    };
    long_stop_order::search(n, leg, drive);
    // The queue is rewritten from bestPath.
    stops.assign(bestPath.begin(), bestPath.begin() + n);
    path.clear();
}

void TAutoRouter::znajdzOptymalnaDlaAsystenta(int index, ListaZadan& stops) {
    int n = int(stops.size());
    // Without an assistant state from cabServices, nothing changes.
    if (!cabServices->assistant(index, assistantNow)) return;
    platform::diagnosticf("badany asystent: %d ===========\n", index);
    start = RoadPosition(assistantNow.odcinek, assistantNow.pos);
    // Long queues take the faster rule, and updateTasks follows it.
    if (n > maxStopsSearched) {
        planLongQueue(index, stops);
        cabServices->updateTasks(index);
        return;
    }
    startPlanning(n);
    // Assistants never get a sticky destination.
    stickyDest.clear();
    if (n > 1) {
        lista = stops;
        path.assign(lista.begin(), lista.end());
        QuickPermAsystent(n, index);
        if (accepted) {
            stops.assign(bestPath.begin(), bestPath.begin() + n);
            cabServices->updateTasks(index);
        }
        lista.clear();
    }
    path.clear();
}
