// The stop planner on the first town: six queued stops (720 orders), three
// of them with a waiting client and two passengers aboard, route lengths
// answered from the warm route cache as in play.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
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

}  // namespace
