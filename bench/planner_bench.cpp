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

// How often taking each stop where it lengthens the drive least (the rule
// for an assistant's long queue) misses the shortest order of all, on
// random sets of 8 and 9 buildings of the town driven from the cab's
// position: the share of sets it matches and its mean and worst excess
// length in percent.
void BM_InsertionAgainstEveryOrder(benchmark::State& state) {
    TownWithCab& t = town();
    const auto& buildings = t.map.listaObiektow;
    size_t n = size_t(state.range(0));
    std::mt19937 pick{unsigned(n)};
    int sets = 0, matched = 0;
    double excessSum = 0, excessMax = 0;
    for (auto _ : state) {
        for (int round = 0; round < 40; ++round) {
            std::vector<TObiekt*> stops;
            while (stops.size() < n) {
                TObiekt* b = buildings[pick() % buildings.size()].get();
                if (std::find(stops.begin(), stops.end(), b) == stops.end()) stops.push_back(b);
            }
            // Row 0 starts at the cab, row 1 + i at stop i.
            std::vector<float> legs((n + 1) * n);
            for (size_t i = 0; i < n; ++i) {
                legs[i] = findRoute(t.cab->roadPosition(), *stops[i]).length;
                for (size_t j = 0; j < n; ++j) legs[(i + 1) * n + j] = findRoute(*stops[i], *stops[j]).length;
            }
            auto leg = [&](int from, int to) { return legs[size_t(from + 1) * n + size_t(to)]; };
            auto driven = [&](const std::vector<int>& order) {
                float sum = 0;
                for (size_t i = 0; i < order.size(); ++i) sum += leg(i ? order[i - 1] : -1, order[i]);
                return sum;
            };
            std::vector<int> inserted;
            for (int s = 0; s < int(n); ++s) {
                size_t at = 0;
                float least = 0;
                for (size_t i = 0; i <= inserted.size(); ++i) {
                    int before = i ? inserted[i - 1] : -1;
                    float added = leg(before, s);
                    if (i < inserted.size()) added += leg(s, inserted[i]) - leg(before, inserted[i]);
                    if (i == 0 || added < least) at = i, least = added;
                }
                inserted.insert(inserted.begin() + long(at), s);
            }
            std::vector<int> order(n);
            for (size_t i = 0; i < n; ++i) order[i] = int(i);
            float shortest = 1e30f;
            do shortest = std::min(shortest, driven(order));
            while (std::next_permutation(order.begin(), order.end()));
            double excess = 100.0 * (double(driven(inserted)) / double(shortest) - 1.0);
            ++sets;
            matched += excess < 1e-4;
            excessSum += excess;
            excessMax = std::max(excessMax, excess);
        }
    }
    state.counters["matched%"] = 100.0 * matched / sets;
    state.counters["meanExcess%"] = excessSum / sets;
    state.counters["maxExcess%"] = excessMax;
}
BENCHMARK(BM_InsertionAgainstEveryOrder)->Arg(8)->Arg(9)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
