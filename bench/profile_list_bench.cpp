// Loading the profile list at start-up with 50 players of 98 day records
// each: every listed progress file is read to check it, then the active one
// is loaded; and the star totals the list dialog shows for all of them.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "player/profile.h"
#include "player/upgrade_manager.h"

namespace {

constexpr int kPlayers = 50;
constexpr int kDays = 98;

// A folder of 50 progress files, each with 98 days over seven 14-day stages.
std::string makeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "profile-bench-XXXXXX").string();
    const std::string folder = mkdtemp(pattern.data());
    TProfiles writer;
    writer.profilesUrl = folder;
    profiles = &writer;
    for (int n = 0; n < kPlayers; ++n) {
        writer.stworzNowy("player" + std::to_string(n));
        for (int d = 0; d < kDays; ++d) profile->zapiszLevel(1 + d / 14, 1 + d % 14, 1000 + d, d % 5, 0);
        profile->awardy.resize(20);
        writer.zapisz("");
    }
    writer.zapiszListe();
    profiles = nullptr;
    profile = nullptr;
    return folder;
}

void BM_LoadProfileList(benchmark::State& state) {
    TUpgradeManager owned;
    upgradeManager = &owned;
    const std::string folder = makeFolder();
    for (auto _ : state) {
        TProfiles store;
        store.profilesUrl = folder;
        profiles = &store;
        store.wczytajListe();
        benchmark::DoNotOptimize(store.wybrany);
    }
    profiles = nullptr;
    profile = nullptr;
    upgradeManager = nullptr;  // the next benchmark's players must not reach this one's catalogue
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadProfileList)->Unit(benchmark::kMillisecond);

void BM_StarTotalsOfEveryPlayer(benchmark::State& state) {
    const std::string folder = makeFolder();
    TProfiles store;
    store.profilesUrl = folder;
    for (auto _ : state) {
        int stars = 0;
        for (int n = 0; n < kPlayers; ++n) stars += store.wgrajGwiazdy("player" + std::to_string(n));
        benchmark::DoNotOptimize(stars);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StarTotalsOfEveryPlayer)->Unit(benchmark::kMillisecond);

}  // namespace
