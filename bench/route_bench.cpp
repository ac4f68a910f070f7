// Route search on the first town: every ordered pair of buildings with a
// cold cache, beside a plain Dijkstra over the same sections for scale.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <queue>
#include <unordered_map>

#include "gameplay/mapa.h"
#include "gameplay/miasto.h"
#include "gameplay/route.h"
#include "gameplay/street_loader.h"
#include "gameplay/ulice.h"

namespace {

struct FirstTown {
    FirstTown() {
        std::filesystem::current_path(VANTRO_GAME_DIR);
        streetLoader = &loader;
        ulice = &sections;
        mapa = &map;
        managerObiektow = &kinds;
        miasto = &city;
        kinds.wgrajDefinicjeObiektow();
        city.wgrajMape("town1.tsc");
    }
    TStreetLoader loader;
    TUlice sections;
    TMapa map;
    TManagerObiektow kinds;
    TMiasto city;
};

FirstTown& town() {
    static FirstTown t;
    return t;
}

// The map's list of found routes is emptied at the start of every iteration, so each pair is
// searched afresh; without this, every iteration after the first would only read back routes found
// earlier.
void BM_FindRouteAllPairsColdCache(benchmark::State& state) {
    FirstTown& t = town();
    for (auto _ : state) {
        t.map.znalezioneDrogi.clear();
        for (const auto& from : t.map.listaObiektow)
            for (const auto& to : t.map.listaObiektow) benchmark::DoNotOptimize(&findRoute(*from, *to));
    }
    // The count is the square of the building count, and each building paired with itself is
    // included: 40 buildings would give 1,600 pairs.
    state.counters["pairs"] = double(t.map.listaObiektow.size() * t.map.listaObiektow.size());
}
BENCHMARK(BM_FindRouteAllPairsColdCache)->Unit(benchmark::kMillisecond);

// Shortest section sequence by whole section lengths, no position corrections.
int dijkstra(const std::string& from, const std::string& to) {
    // Holds the shortest length found so far for each section id; the start section's own length
    // is never added, only the length of each section entered after it.
    std::unordered_map<std::string, int> best;
    using Item = std::pair<int, const TOdcinekDrogi*>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    const TOdcinekDrogi* start = ulice->znajdzOdcinek(from);
    best[from] = 0;
    open.push({0, start});
    while (!open.empty()) {
        auto [d, o] = open.top();
        open.pop();
        if (o->id == to) return d;
        // Entries made stale by a shorter later push are skipped here instead of being removed
        // from the heap.
        if (d > best[o->id]) continue;
        for (const std::string& id : *o->listaLacznikow) {
            const TOdcinekDrogi* n = ulice->znajdzOdcinek(id);
            int via = d + n->dlugosc;
            auto it = best.find(id);
            // Example: from A, linking to B (length 5) and C (length 3), with C linking to B
            // (length 1): B is first set to 5, then lowered to 4 through C.
            if (it == best.end() || via < it->second) best[id] = via, open.push({via, n});
        }
    }
    // Reached only when the heap empties without the target section ever being popped.
    return kNoRouteLength;
}

// Each building is reduced to its section id, so the same sections as in the search above are
// compared.
void BM_PlainDijkstraAllPairs(benchmark::State& state) {
    FirstTown& t = town();
    for (auto _ : state)
        for (const auto& from : t.map.listaObiektow)
            for (const auto& to : t.map.listaObiektow) benchmark::DoNotOptimize(dijkstra(from->odcinek, to->odcinek));
}
BENCHMARK(BM_PlainDijkstraAllPairs)->Unit(benchmark::kMillisecond);

}  // namespace
