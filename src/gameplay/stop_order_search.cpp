// The cab planner's depth-first search through every order of the stops,
// with the simulated drive of each beginning kept per depth.
#include "gameplay/stop_order_search.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "gameplay/auto_router.h"
#include "gameplay/cab_services.h"
#include "gameplay/klient.h"
#include "gameplay/obiekt.h"
#include "gameplay/quick_perm.h"
#include "gameplay/taxi.h"

namespace {

// The simulated combo meter starts at 0 in every order and a drop-off at a
// meter of 0 leaves it there, so every tip estimate is at this combo level.
static_assert(TAutoRouter::increaseComboMeter(1, 0) == 0);
constexpr int tipsLevel = TAutoRouter::getComboValue(0);

// The float sums of a drive stray less than this from the exact sums the
// bound works with: a few dozen roundings of sums far below 100,000.
constexpr double slack = 0.25;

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

constexpr unsigned bit(int s) { return 1u << s; }

}  // namespace

const StopOrderSearch::Result& StopOrderSearch::run(TAutoRouter& planner, const TTaxi& cab, const std::string& sticky) {
    n = std::min(int(planner.path.size()), maxStops);
    firstAllowed = hq = 0;
    for (int i = 0; i < n; ++i) {
        TObiekt* b = planner.path[size_t(i)]->obiekt;
        stops[size_t(i)] = b;
        if (sticky.empty() || (b && b->map_id == sticky)) firstAllowed |= bit(i);
        if (TAutoRouter::isHq(b)) hq |= bit(i);
    }
    tank = cabServices->getTankCapacity();
    measureLegs(planner);
    gatherClients(cab);
    startFrames(cab);
    best = Result{};
    walk(0, -1, bit(n) - 1);
    return best;
}

// Every leg an order can drive, and for each start the stops nearest first,
// so that good orders are met early and leave more beginnings out.
void StopOrderSearch::measureLegs(TAutoRouter& planner) {
    for (int from = -1; from < n; ++from) {
        int* row = &nearest[size_t((from + 1) * n)];
        for (int to = 0; to < n; ++to) {
            row[to] = to;
            Leg& l = legs[size_t((from + 1) * n + to)];
            l = Leg{INFINITY, 0, 0};
            if (to == from || (from < 0 && !(firstAllowed & bit(to)))) continue;
            l.length = planner.legLength(from < 0 ? nullptr : stops[size_t(from)], stops[size_t(to)]);
            l.L = int(l.length);
            l.fuel = planner.eatFuel(l.L);
        }
        // Insertion sort: a handful of stops, and no buffer to allocate.
        for (int i = 1; i < n; ++i)
            for (int j = i; j > 0 && leg(from, row[j]).length < leg(from, row[j - 1]).length; --j)
                std::swap(row[j], row[j - 1]);
    }
    for (int to = 0; to < n; ++to) {
        shortestLegTo[size_t(to)] = INFINITY;
        for (int from = 0; from < n; ++from)
            if (from != to) shortestLegTo[size_t(to)] = std::min(shortestLegTo[size_t(to)], leg(from, to).length);
    }
}

int StopOrderSearch::indexOf(TKlient* k) {
    auto at = std::find(clients.begin(), clients.end(), k);
    if (at != clients.end()) return int(at - clients.begin());
    clients.push_back(k);
    return int(clients.size()) - 1;
}

// Each client the drive can meet once, with what stays fixed during the
// search worked out now.
void StopOrderSearch::gatherClients(const TTaxi& cab) {
    clients.assign(cab.klienci.begin(), cab.klienci.end());
    facts.assign(clients.size(), Facts{});
    waiting.clear();
    waitingFrom[0] = 0;
    for (int s = 0; s < n; ++s) {
        if (TObiekt* b = stops[size_t(s)])
            for (TKlient* k : b->klienci) {
                waiting.push_back(indexOf(k));
                facts.resize(clients.size());
                facts[size_t(waiting.back())].waitsAt |= bit(s);
            }
        waitingFrom[size_t(s) + 1] = int(waiting.size());
    }
    for (size_t c = 0; c < clients.size(); ++c) {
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
            if (sameBuilding(k->punktDocelowy, b)) f.dropsAt |= bit(s);
        }
        double tips = double(*std::max_element(f.tips.begin(), f.tips.end()) * tipsLevel);
        f.deliver = double(f.fare) + tips + (f.noFare ? 60 : 0);
        f.giveUp = tips - double(f.fare);
        f.refused = std::max(0.0, f.giveUp - 100);
    }
}

// Depth 0 is the cab as it stands: its fuel and its passengers aboard; a
// client's simulated wait starts from its real one.
void StopOrderSearch::startFrames(const TTaxi& cab) {
    size_t count = clients.size();
    size_t riderRoom = std::max<size_t>(3, cab.klienci.size()), leftRoom = std::max<size_t>(1, waiting.size());
    sims.resize(size_t(n + 1) * count);
    riders.resize(size_t(n + 1) * riderRoom);
    left.resize(size_t(n + 1) * leftRoom);
    for (size_t d = 0; d <= size_t(n); ++d)
        frames[d] = Frame{&totals[d], sims.data() + d * count, riders.data() + d * riderRoom, left.data() + d * leftRoom};
    totals[0] = Totals{0, 0, 0, cab.fuel, 0, false, int(cab.klienci.size()), 0};
    for (size_t c = 0; c < count; ++c) {
        TKlient* k = clients[c];
        k->prepareForAutoRouter();
        sims[c] = Sim{k->aCzas, k->aStan, false, false, c < cab.klienci.size(), 0};
    }
    for (size_t c = 0; c < cab.klienci.size(); ++c) riders[c] = int(c);
}

// A stop is tried next only when the orders that go on with it might still
// win, judged first by this drive's bound and the leg to it, and once driven
// by its own drive's bound.
void StopOrderSearch::walk(int depth, int prev, StopSet remaining) {
    const Frame& here = frames[size_t(depth)];
    double mostHere = NAN;
    const int* next = &nearest[size_t((prev + 1) * n)];
    for (int i = 0; i < n; ++i) {
        int s = next[i];
        if (!(remaining & bit(s)) || (depth == 0 && !(firstAllowed & bit(s)))) continue;
        StopSet rest = remaining & ~bit(s);
        if (best.found) {
            if (std::isnan(mostHere)) mostHere = mostStillEarned(here, remaining);
            if (cannotWin(mostHere, double(here.t->dlugosc) + leg(prev, s).length, rest)) continue;
        }
        order[size_t(depth)] = s;
        drive(depth, prev, s);
        const Frame& there = frames[size_t(depth) + 1];
        if (!rest)
            consider();
        else if (!best.found || !cannotWin(mostStillEarned(there, rest), there.t->dlugosc, rest))
            walk(depth + 1, s, rest);
    }
}

// The drive of depth + 1 stops: the drive of the first depth stops, then the
// leg from prev to s and what happens at s.
void StopOrderSearch::drive(int depth, int prev, int s) {
    const Frame& from = frames[size_t(depth)];
    Frame& to = frames[size_t(depth) + 1];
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
    if (hq & bit(s) && t.fuelio > 0) t.fuelio = tank;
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

// Every client on a list waits out the leg, in list order; those that
// `leaves` takes off the list go, the rest keep their order. Returns the
// new length of the list.
template <typename Leaves>
int StopOrderSearch::waitOut(Frame& f, int* list, int count, int L, Leaves leaves) {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        int c = list[i];
        Sim& k = f.sims[c];
        wait(k, c, L);
        if (!leaves(c, k)) list[kept++] = c;
    }
    return kept;
}

void StopOrderSearch::checkDropOff(Frame& f, int s, int L) {
    Totals& t = *f.t;
    t.riders = waitOut(f, f.riders, t.riders, L, [&](int c, Sim& k) {
        const Facts& fc = facts[size_t(c)];
        if (!(fc.dropsAt & bit(s))) return false;
        k.aboard = false;
        t.comboMeter = TAutoRouter::increaseComboMeter(fc.realMood, int(t.comboMeter));
        t.zysk += fc.fare + float(tipsValue(c, k, t.comboMeter));
        if (fc.noFare) t.zysk += 60;
        return true;
    });
}

void StopOrderSearch::checkPickUp(Frame& f, int s, int L) {
    Totals& t = *f.t;
    for (int w = waitingFrom[size_t(s)]; w < waitingFrom[size_t(s) + 1]; ++w) {
        int c = waiting[size_t(w)];
        Sim& k = f.sims[c];
        if (!k.inCab && !k.dead && t.riders < 3) {
            f.riders[t.riders++] = c;
            t.left = int(std::remove(f.left, f.left + t.left, c) - f.left);
            k.inCab = k.aboard = true;
            k.refusals = 0;
            t.wsiadanie += t.dlugosc - float(L);
        } else {
            f.left[t.left++] = c;
            ++k.refusals;
            t.zysk -= 100;
        }
    }
}

void StopOrderSearch::updateLeftPeople(Frame& f, int L) {
    Totals& t = *f.t;
    t.left = waitOut(f, f.left, t.left, L, [&](int c, Sim& k) {
        if (!k.dead) return false;
        --k.refusals;
        t.zysk -= lostFare(c, k, t.comboMeter);
        return true;
    });
}

// Every order that goes on through the remaining stops from a drive that
// can earn at most `most` and has driven `driven` scores below the best, or
// as much and drives farther: the length adds at least the shortest leg into
// each remaining stop.
bool StopOrderSearch::cannotWin(double most, double driven, StopSet remaining) const {
    double profit = std::trunc(most + slack);
    if (profit != double(best.zysk)) return profit < double(best.zysk);
    return driven + leastStillDriven(remaining) - slack >= 10.0 * (best.dlugosc + 1);
}

// The most any order going on from a drive can earn: its profit so far and
// the most each client can still change it, forgiving the fuel and taking
// each delivery at the best tips. A client aboard is delivered or given up
// at the end; each time the cab comes to the building a client waits at,
// the client boards, or costs a hundred and is given up later; each time it
// was left behind it is given up once.
double StopOrderSearch::mostStillEarned(const Frame& f, StopSet remaining) const {
    double most = f.t->zysk;
    for (size_t c = 0; c < clients.size(); ++c) {
        const Sim& k = f.sims[c];
        const Facts& x = facts[c];
        double ride = x.dropsAt & remaining ? std::max(x.deliver, x.giveUp) : x.giveUp;
        double held = k.refusals * x.giveUp;
        if (k.aboard) most += ride;
        int visits = x.waitsAt & remaining ? std::popcount(x.waitsAt & remaining) : 0;
        if (!visits)
            most += held;
        else if (!k.inCab && !k.dead)  // boards at one of the visits, or is refused
            most += std::max(ride, held + x.giveUp - 100) + (visits - 1) * x.refused;
        else
            most += held + visits * (x.giveUp - 100);
    }
    return most;
}

// Each remaining stop is reached by a leg from another stop.
double StopOrderSearch::leastStillDriven(StopSet remaining) const {
    double least = 0;
    for (int s = 0; s < n; ++s)
        if (remaining & bit(s)) least += shortestLegTo[size_t(s)];
    return least;
}

// A whole order: the clients left over cost their fare less their tips; the
// order is kept when the plain walk would keep it. Lengths never fall below
// zero, so neither does the boarding measure, and comparing it with the best
// one truncated is comparing the two truncated.
void StopOrderSearch::consider() {
    const Frame& f = frames[size_t(n)];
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
