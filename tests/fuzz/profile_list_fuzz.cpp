// Fuzz target for the player list: whatever bytes stand in it, an intact
// player that the list names, or every intact player of a list that is
// damaged, stays listed, and the list left behind reads back the same.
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

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::freopen("/dev/null", "w", stdout);
    const char* tmp = std::getenv("TMPDIR");
    folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/profile_list_fuzz." + std::to_string(getpid());
    upgradeManager = &owned;
    return 0;
}

// Whether the list names Ola under a key p<N>; a list that does not load is
// rebuilt from the files, and so names everyone.
bool namesOla(const std::string& list) {
    const TSCDoc doc = CreateTSCFile();
    try {
        LoadTSCFile(doc, list);
    } catch (const DataError&) {
        return true;
    }
    for (const TTSCKey* key : GetTSCKeyList(doc, "profiles"))
        if (GetTSCHighestKey(doc, "profiles", "p") > 0 && key->Name.size() > 1 &&
            (key->Name[0] == 'p' || key->Name[0] == 'P') && GetTSCString(doc, "profiles", key->Name) == "Ola")
            return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(VANTRO_FIXTURES "/profiles/profile-Ala.txt", folder + "/profile-Ola.txt");
    std::ofstream(folder + "/profiles.txt", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const bool named = namesOla(folder + "/profiles.txt");
    TProfiles store;
    store.profilesUrl = folder;
    store.wczytajListe();
    if (named && std::find(store.lista.begin(), store.lista.end(), "Ola") == store.lista.end()) std::abort();
    TProfiles again;
    again.profilesUrl = folder;
    again.wczytajListe();
    if (again.lista != store.lista) std::abort();  // what the game wrote reads back the same
    profile = nullptr;
    return 0;
}
