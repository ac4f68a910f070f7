// The cab planner's depth-first search through every order of the stops,
// with the simulated drive of each beginning kept per depth.
#include "gameplay/stop_order_search.h"

#include <algorithm>

#include "gameplay/auto_router.h"
#include "gameplay/cab_services.h"
#include "gameplay/klient.h"
#include "gameplay/obiekt.h"
#include "gameplay/quick_perm.h"
#include "gameplay/taxi.h"

namespace {

int factorial(int n) { return n <= 1 ? 1 : n * factorial(n - 1); }

// The place of an order among all orders of its length in dictionary order.
int dictionaryPlace(const std::array<int, StopOrderSearch::maxStops>& order, int n) {
    int place = 0;
    for (int i = 0; i < n; ++i) {
        int smallerLater = 0;
        for (int j = i + 1; j < n; ++j) smallerLater += order[size_t(j)] < order[size_t(i)];
        place = place * (n - i) + smallerLater;
    }
    return place;
}

// Where each order of n stops stands in the QuickPerm walk, by its place in
// dictionary order; made once for each n.
const std::vector<uint16_t>& quickPermPlaces(int n) {
    static std::array<std::vector<uint16_t>, StopOrderSearch::maxStops + 1> tables;
    std::vector<uint16_t>& table = tables[size_t(n)];
    if (!table.empty()) return table;
    table.resize(size_t(factorial(n)));
    std::array<int, StopOrderSearch::maxStops> order{}, counters{};
    for (int i = 0; i < n; ++i) order[size_t(i)] = i;
    uint16_t visited = 0;
    quickPerm(order, n, counters, [&] { table[size_t(dictionaryPlace(order, n))] = visited++; });
    return table;
}

}  // namespace

const StopOrderSearch::Result& StopOrderSearch::run(TAutoRouter& owner, const TTaxi& cab, const std::string& sticky) {
    planner = &owner;
    n = std::min(int(owner.path.size()), maxStops);
    stops.resize(size_t(n));
    firstAllowed.resize(size_t(n));
    hq.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        TObiekt* b = owner.path[size_t(i)]->obiekt;
        stops[size_t(i)] = b;
        firstAllowed[size_t(i)] = sticky.empty() || (b && b->map_id == sticky);
        hq[size_t(i)] = TAutoRouter::isHq(b);
    }
    tank = cabServices->getTankCapacity();
    legs.resize(size_t((n + 1) * n));
    legKnown.assign(legs.size(), false);
    gatherClients(cab);
    startFrames(cab);
    best = Result{};
    walk(0, -1, 0);
    return best;
}

int StopOrderSearch::indexOf(TKlient* k) {
    auto at = std::find(clients.begin(), clients.end(), k);
    if (at != clients.end()) return int(at - clients.begin());
    clients.push_back(k);
    return int(clients.size()) - 1;
}

// Each client the drive can meet once, with what stays fixed during the
// search worked out now; a client's simulated wait starts from its real one.
void StopOrderSearch::gatherClients(const TTaxi& cab) {
    clients.assign(cab.klienci.begin(), cab.klienci.end());
    waiting.clear();
    waitingFrom.assign(1, 0);
    for (TObiekt* b : stops) {
        if (b)
            for (TKlient* k : b->klienci) waiting.push_back(indexOf(k));
        waitingFrom.push_back(int(waiting.size()));
    }
    size_t count = clients.size();
    facts.resize(count);
    dropsAt.assign(size_t(n) * count, 0);
    for (size_t c = 0; c < count; ++c) {
        const TKlient* k = clients[c];
        Facts& f = facts[c];
        f.fare = k->podajZysk(2);
        for (int row = 0; row < 3; ++row) f.tips[size_t(row)] = k->tipsInRow(row);
        f.realMood = int(k->stanEmocjonalny);
        f.noFare = k->typ && k->typ->id == KIND_NO_FARE;
        f.patience = k->typ->patience;
        f.patienceInCar = k->typ->patienceInCar;
        for (int s = 0; s < n; ++s) {
            TObiekt* b = stops[size_t(s)];
            dropsAt[size_t(s) * count + c] = k->punktDocelowy && b && TAutoRouter::sameBuilding(k->punktDocelowy, b);
        }
    }
}

// Depth 0 is the cab as it stands: its fuel and its passengers aboard.
void StopOrderSearch::startFrames(const TTaxi& cab) {
    size_t count = clients.size();
    riderRoom = std::max(3, int(cab.klienci.size()));
    leftRoom = std::max(1, int(waiting.size()));
    totals.resize(size_t(n + 1));
    sims.resize(size_t(n + 1) * count);
    riders.resize(size_t((n + 1) * riderRoom));
    left.resize(size_t((n + 1) * leftRoom));
    totals[0] = Totals{0, 0, 0, cab.fuel, 0, false, int(cab.klienci.size()), 0};
    for (size_t c = 0; c < count; ++c) {
        TKlient* k = clients[c];
        k->prepareForAutoRouter();
        sims[c] = Sim{k->aCzas, k->aStan, false, false};
    }
    for (size_t c = 0; c < cab.klienci.size(); ++c) riders[c] = int(c);
}

StopOrderSearch::Frame StopOrderSearch::frame(int depth) {
    size_t d = size_t(depth);
    return {&totals[d], &sims[d * clients.size()], &riders[d * size_t(riderRoom)], &left[d * size_t(leftRoom)]};
}

const StopOrderSearch::Leg& StopOrderSearch::leg(int from, int to) {
    size_t at = size_t((from + 1) * n + to);
    if (!legKnown[at]) {
        float length = planner->legLength(from < 0 ? nullptr : stops[size_t(from)], stops[size_t(to)]);
        int L = int(length);
        legs[at] = Leg{length, L, planner->eatFuel(L)};
        legKnown[at] = true;
    }
    return legs[at];
}

void StopOrderSearch::walk(int depth, int prev, unsigned used) {
    if (depth == n) return consider();
    for (int s = 0; s < n; ++s) {
        if (used & (1u << s) || (depth == 0 && !firstAllowed[size_t(s)])) continue;
        order[size_t(depth)] = s;
        drive(depth, prev, s);
        walk(depth + 1, s, used | 1u << s);
    }
}

// The drive of depth + 1 stops: the drive of the first depth stops, then the
// leg from prev to s and what happens at s.
void StopOrderSearch::drive(int depth, int prev, int s) {
    Frame from = frame(depth), to = frame(depth + 1);
    *to.t = *from.t;
    std::copy_n(from.sims, clients.size(), to.sims);
    std::copy_n(from.riders, from.t->riders, to.riders);
    std::copy_n(from.left, from.t->left, to.left);

    const Leg& l = leg(prev, s);
    Totals& t = *to.t;
    t.dlugosc += l.length;
    t.fuelio -= l.fuel;
    if (!(t.fuelio > 1.0f) && !t.penalized) {
        t.penalized = true;
        t.zysk -= 150;
    }
    if (hq[size_t(s)] && t.fuelio > 0) t.fuelio = tank;
    checkDropOff(to, s, l.L);
    checkPickUp(to, s, l.L);
    updateLeftPeople(to, l.L);
}

void StopOrderSearch::wait(Sim& k, int c, int L) const {
    const Facts& f = facts[size_t(c)];
    waitInAutoRouter(k.czas, k.stan, L, k.inCab ? f.patienceInCar : f.patience);
    k.dead = k.stan == MOOD_LOST;
}

int StopOrderSearch::tipsValue(int c, const Sim& k, float comboMeter) const {
    return facts[size_t(c)].tips[size_t(tipsRow(k.stan))] * TAutoRouter::getComboValue(int(comboMeter));
}

float StopOrderSearch::lostFare(int c, const Sim& k, float comboMeter) const {
    return facts[size_t(c)].fare - float(tipsValue(c, k, comboMeter));
}

void StopOrderSearch::checkDropOff(Frame& f, int s, int L) {
    Totals& t = *f.t;
    const uint8_t* dropsHere = &dropsAt[size_t(s) * clients.size()];
    int kept = 0;
    for (int i = 0; i < t.riders; ++i) {
        int c = f.riders[i];
        Sim& k = f.sims[c];
        wait(k, c, L);
        if (!dropsHere[c]) {
            f.riders[kept++] = c;
            continue;
        }
        const Facts& fc = facts[size_t(c)];
        t.comboMeter = TAutoRouter::increaseComboMeter(fc.realMood, int(t.comboMeter));
        t.zysk += fc.fare + float(tipsValue(c, k, t.comboMeter));
        if (fc.noFare) t.zysk += 60;
    }
    t.riders = kept;
}

void StopOrderSearch::checkPickUp(Frame& f, int s, int L) {
    Totals& t = *f.t;
    for (int w = waitingFrom[size_t(s)]; w < waitingFrom[size_t(s) + 1]; ++w) {
        int c = waiting[size_t(w)];
        Sim& k = f.sims[c];
        if (!k.inCab && !k.dead && t.riders < 3) {
            f.riders[t.riders++] = c;
            t.left = int(std::remove(f.left, f.left + t.left, c) - f.left);
            k.inCab = true;
            t.wsiadanie += t.dlugosc - float(L);
        } else {
            f.left[t.left++] = c;
            t.zysk -= 100;
        }
    }
}

void StopOrderSearch::updateLeftPeople(Frame& f, int L) {
    Totals& t = *f.t;
    int kept = 0;
    for (int i = 0; i < t.left; ++i) {
        int c = f.left[i];
        Sim& k = f.sims[c];
        wait(k, c, L);
        if (k.dead)
            t.zysk -= lostFare(c, k, t.comboMeter);
        else
            f.left[kept++] = c;
    }
    t.left = kept;
}

// A whole order: the clients left over cost their fare less their tips; the
// order is kept when the plain walk would keep it. Lengths never fall below
// zero, so neither does the boarding measure, and comparing it with the best
// one truncated is comparing the two truncated.
void StopOrderSearch::consider() {
    Frame f = frame(n);
    float zysk = f.t->zysk;
    for (int i = 0; i < f.t->left; ++i) zysk -= lostFare(f.left[i], f.sims[f.left[i]], f.t->comboMeter);
    for (int i = 0; i < f.t->riders; ++i) zysk -= lostFare(f.riders[i], f.sims[f.riders[i]], f.t->comboMeter);
    zysk = float(int(zysk));
    int dlugosc = int(f.t->dlugosc / 10);
    int wsiadanie = int(f.t->wsiadanie);
    if (best.found) {
        if (zysk != best.zysk) {
            if (zysk < best.zysk) return;
        } else if (dlugosc != best.dlugosc) {
            if (dlugosc > best.dlugosc) return;
        } else if (wsiadanie != best.wsiadanie) {
            if (wsiadanie > best.wsiadanie) return;
        } else if (quickPermPlace() > bestPlace) {
            return;
        }
    }
    best.found = true;
    best.zysk = zysk;
    best.dlugosc = dlugosc;
    best.wsiadanie = wsiadanie;
    best.order = order;
    bestPlace = quickPermPlace();
}

int StopOrderSearch::quickPermPlace() const { return quickPermPlaces(n)[size_t(dictionaryPlace(order, n))]; }
