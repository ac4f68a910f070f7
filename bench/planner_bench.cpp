// The stop planner on the first town: six queued stops (720 orders), three
// of them with a waiting client and two passengers aboard, route lengths
// answered from the warm route cache as in play.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <vector>

#include "frame/global_snd.h"
#include "frame/options.h"
#include "gameplay/auto_router.h"
#include "gameplay/hud.h"
#include "gameplay/klienci.h"
#include "gameplay/long_stop_order.h"
#include "gameplay/mapa.h"
#include "gameplay/miasto.h"
#include "gameplay/route.h"
#include "gameplay/street_loader.h"
#include "gameplay/taxi_manager.h"
#include "gameplay/ulice.h"
#include "platform/clock.h"

namespace {

struct TownWithCab {
    TownWithCab() {
        std::filesystem::current_path(VANTRO_GAME_DIR);
        platform::useSteppedClock(100000);
        streetLoader = &loader;
        ulice = &sections;
        mapa = &map;
        managerObiektow = &kinds;
        miasto = &city;
        klienci = &clients;
        taxiManager = &cabs;
        hud = &display;
        options = &settings;
        settings.soundVol = 0;
        globalSnd = &sound;
        kinds.wgrajDefinicjeObiektow();
        city.wgrajMape("town1.tsc");
        clients.wgrajDefinicje();
        const auto& buildings = map.listaObiektow;
        TObiekt* start = buildings.front().get();
        cab = cabs.dodajTaxi(1, std::stoi(start->odcinek), start->pos, 1);
        cabs.wybranaTaxowa = cab;
        for (size_t i = 1; i <= 6 && i < buildings.size(); ++i) {
            auto stop = std::make_shared<TZadanie>();
            stop->obiekt = buildings[i].get();
            cab->nastepneZadania.push_back(stop);
            if (i % 2 == 1) clients.dodajKlienta(buildings[i]->map_id, buildings[(i + 3) % buildings.size()]->map_id, int(i));
        }
        for (size_t i = 0; i < 2; ++i) {
            TKlient* k = waitingClients.front();
            k->obiekt->klienci.erase(k->obiekt->klienci.begin());
            waitingClients.erase(waitingClients.begin());
            cab->klienci.push_back(k);
        }
    }
    TStreetLoader loader;
    TUlice sections;
    TMapa map;
    TManagerObiektow kinds;
    TMiasto city;
    TKlienci clients;
    TTaxiManager cabs;
    THUD display;
    TOptions settings;
    TGlobalSnd sound;  // silent
    TTaxi* cab = nullptr;
};

TownWithCab& town() {
    static TownWithCab t;
    return t;
}

void BM_PlanSixStops(benchmark::State& state) {
    TownWithCab& t = town();
    for (auto _ : state) {
        TAutoRouter* planner = &t.cab->planner();
        planner->znajdzOptymalna(t.cab->nastepneZadania, "");
        benchmark::DoNotOptimize(planner->maxZysk);
    }
    state.counters["stops"] = double(t.cab->nastepneZadania.size());
}
BENCHMARK(BM_PlanSixStops)->Unit(benchmark::kMicrosecond);

// For scale: every order of the same six stops, each only summed over a
// length table made beforehand, the shortest kept.
void BM_PlainSearchOverLengthTable(benchmark::State& state) {
    TownWithCab& t = town();
    std::vector<TObiekt*> stops;
    for (const auto& s : t.cab->nastepneZadania) stops.push_back(s->obiekt);
    size_t n = stops.size();
    std::vector<float> fromCab(n), between(n * n);
    for (size_t i = 0; i < n; ++i) {
        fromCab[i] = findRoute(t.cab->roadPosition(), *stops[i]).length;
        for (size_t j = 0; j < n; ++j) between[i * n + j] = findRoute(*stops[i], *stops[j]).length;
    }
    for (auto _ : state) {
        std::vector<int> order(n), p(n, 0);
        for (size_t i = 0; i < n; ++i) order[i] = int(i);
        float best = 1e30f;
        auto score = [&] {
            float sum = fromCab[size_t(order[0])];
            for (size_t i = 1; i < n; ++i) sum += between[size_t(order[i - 1]) * n + size_t(order[i])];
            best = std::min(best, sum);
        };
        score();
        for (size_t i = 1; i < n;) {
            if (p[i] < int(i)) {
                std::swap(order[i % 2 ? size_t(p[i]) : 0], order[i]);
                score();
                ++p[i];
                i = 1;
            } else {
                p[i++] = 0;
            }
        }
        benchmark::DoNotOptimize(best);
    }
}
BENCHMARK(BM_PlainSearchOverLengthTable)->Unit(benchmark::kMicrosecond);

// n different buildings of the town, picked at random.
std::vector<TObiekt*> pickStops(TownWithCab& t, size_t n, std::mt19937& pick) {
    const auto& buildings = t.map.listaObiektow;
    std::vector<TObiekt*> stops;
    while (stops.size() < n) {
        TObiekt* b = buildings[pick() % buildings.size()].get();
        if (std::find(stops.begin(), stops.end(), b) == stops.end()) stops.push_back(b);
    }
    return stops;
}

// Random sets of n buildings of the town, with the drive between every two
// of them (row 0 from the cab's position, row 1 + i from stop i).
struct RandomStops {
    RandomStops(TownWithCab& t, size_t n, std::mt19937& pick) : n(n), stops(pickStops(t, n, pick)), legs((n + 1) * n) {
        for (size_t i = 0; i < n; ++i) {
            legs[i] = findRoute(t.cab->roadPosition(), *stops[i]).length;
            for (size_t j = 0; j < n; ++j) legs[(i + 1) * n + j] = findRoute(*stops[i], *stops[j]).length;
        }
    }
    float leg(int from, int to) const { return legs[size_t(from + 1) * n + size_t(to)]; }
    float driven(const std::vector<int>& order) const {
        float sum = 0;
        for (size_t i = 0; i < order.size(); ++i) sum += leg(i ? order[i - 1] : -1, order[i]);
        return sum;
    }
    float shortest() const {
        std::vector<int> order(n);
        for (size_t i = 0; i < n; ++i) order[i] = int(i);
        float least = 1e30f;
        do least = std::min(least, driven(order));
        while (std::next_permutation(order.begin(), order.end()));
        return least;
    }
    size_t n;
    std::vector<TObiekt*> stops;
    std::vector<float> legs;
};

// Shares of sets matched, and mean and worst excess, in percent.
struct Excess {
    int sets = 0, matched = 0;
    double sum = 0, worst = 0;
    void add(double percent) {
        ++sets;
        matched += percent < 1e-4;
        sum += percent;
        worst = std::max(worst, percent);
    }
    void report(benchmark::State& state, const std::string& prefix) const {
        state.counters[prefix + "matched%"] = 100.0 * matched / sets;
        state.counters[prefix + "meanExcess%"] = sum / sets;
        state.counters[prefix + "maxExcess%"] = worst;
    }
};

// How far the long-queue rule's drive is from the shortest of every order,
// on random sets of 8 and 9 buildings driven from the cab's position, by
// length alone: of the insertion order ("insert") and of the rule's best.
void BM_LongQueueRuleAgainstEveryOrder(benchmark::State& state) {
    TownWithCab& t = town();
    size_t n = size_t(state.range(0));
    std::mt19937 pick{unsigned(n)};
    Excess inserted, improved;
    for (auto _ : state) {
        for (int round = 0; round < 40; ++round) {
            RandomStops set(t, n, pick);
            auto leg = [&](int from, int to) { return set.leg(from, to); };
            double shortest = set.shortest();
            auto excess = [&](float length) { return 100.0 * (double(length) / shortest - 1.0); };
            inserted.add(excess(set.driven(long_stop_order::cheapestInsertion(int(n), leg))));
            auto shorter = [&](const std::vector<int>& order) { return -set.driven(order); };
            improved.add(excess(-long_stop_order::search(int(n), leg, shorter)));
        }
    }
    inserted.report(state, "insert ");
    improved.report(state, "");
}
BENCHMARK(BM_LongQueueRuleAgainstEveryOrder)->Arg(8)->Arg(9)->Iterations(5)->Unit(benchmark::kMillisecond);

// An assistant of four seats at the cab's place with three passengers
// bound for stops of its queue.
struct AssistantAtCab : CabServices {
    explicit AssistantAtCab(TownWithCab& t) : was(cabServices) {
        const TObiekt& door = *t.map.listaObiektow.front();
        at = AssistantState{door.odcinek, door.pos, 4, {}};
        cabServices = this;
    }
    ~AssistantAtCab() override { cabServices = was; }
    bool assistant(int, AssistantState& out) override {
        out = at;
        return true;
    }
    void updateTasks(int) override {}
    // Three new passengers, from the town's buildings to stops of the set.
    void board(TownWithCab& t, const std::vector<TObiekt*>& stops, std::mt19937& pick) {
        const auto& buildings = t.map.listaObiektow;
        at.listaPasazerow.clear();
        for (int i = 0; i < 3; ++i) {
            t.clients.dodajKlienta(buildings[pick() % buildings.size()]->map_id, stops[pick() % stops.size()]->map_id, 1);
            TKlient* k = waitingClients.back();
            waitingClients.pop_back();
            auto& there = k->obiekt->klienci;
            there.erase(std::find(there.begin(), there.end(), k));
            at.listaPasazerow.push_back(k);
        }
    }
    CabServices* was;
    AssistantState at;
};

ListaZadan queueOf(const std::vector<TObiekt*>& buildings) {
    ListaZadan queue;
    for (TObiekt* b : buildings) {
        queue.push_back(std::make_shared<TZadanie>());
        queue.back()->obiekt = b;
    }
    return queue;
}

// The planner's own long-queue rule against every order scored by the same
// simulated drive: the share of sets where it keeps the best order (profit,
// then length), where it gives up profit, and its length excess where the
// profit is the same.
void BM_LongQueuePlanAgainstEveryOrder(benchmark::State& state) {
    TownWithCab& t = town();
    AssistantAtCab seat(t);
    size_t n = size_t(state.range(0));
    std::mt19937 pick{unsigned(n) + 100};
    Excess length;
    int sets = 0, lessProfit = 0;
    for (auto _ : state) {
        for (int round = 0; round < 40; ++round) {
            const std::vector<TObiekt*> stops = pickStops(t, n, pick);
            seat.board(t, stops, pick);
            ListaZadan queue = queueOf(stops);
            TAutoRouter planner;
            planner.znajdzOptymalnaDlaAsystenta(0, queue);
            float profit = planner.maxZysk;
            int tens = planner.maxDlugosc;
            // Every order on the same planner: only a strictly better one
            // replaces the order the rule kept.
            std::sort(queue.begin(), queue.end());
            do {
                planner.path = queue;
                planner.zbadajTraseAsystenta(0);
            } while (std::next_permutation(queue.begin(), queue.end()));
            ++sets;
            if (planner.maxZysk > profit)
                ++lessProfit;
            else
                length.add(100.0 * (double(tens) / double(planner.maxDlugosc) - 1.0));
        }
    }
    length.report(state, "");
    state.counters["lessProfit%"] = 100.0 * lessProfit / sets;
}
BENCHMARK(BM_LongQueuePlanAgainstEveryOrder)->Arg(8)->Arg(9)->Iterations(1)->Unit(benchmark::kMillisecond);

// One planning of a long queue: twelve of the town's thirteen buildings.
void BM_PlanTwelveStopsForAnAssistant(benchmark::State& state) {
    TownWithCab& t = town();
    AssistantAtCab seat(t);
    std::mt19937 pick{12};
    const std::vector<TObiekt*> stops = pickStops(t, 12, pick);
    seat.board(t, stops, pick);
    for (auto _ : state) {
        ListaZadan queue = queueOf(stops);
        TAutoRouter planner;
        planner.znajdzOptymalnaDlaAsystenta(0, queue);
        benchmark::DoNotOptimize(planner.maxZysk);
    }
}
BENCHMARK(BM_PlanTwelveStopsForAnAssistant)->Unit(benchmark::kMicrosecond);

}  // namespace
