// Fuzz target for the player list: whatever bytes stand in it, an intact
// player's file keeps that player listed, and the list left behind loads again.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "player/profile.h"
#include "player/upgrade_manager.h"

namespace {

std::string folder;
TUpgradeManager owned;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::freopen("/dev/null", "w", stdout);
    const char* tmp = std::getenv("TMPDIR");
    folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/profile_list_fuzz." + std::to_string(getpid());
    upgradeManager = &owned;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(VANTRO_FIXTURES "/profiles/profile-Ala.txt", folder + "/profile-Ola.txt");
    std::ofstream(folder + "/profiles.txt", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    TProfiles store;
    store.profilesUrl = folder;
    store.wczytajListe();
    if (std::find(store.lista.begin(), store.lista.end(), "Ola") == store.lista.end()) std::abort();
    TProfiles again;
    again.profilesUrl = folder;
    again.wczytajListe();
    if (again.lista != store.lista) std::abort();  // what the game wrote reads back the same
    profile = nullptr;
    return 0;
}
