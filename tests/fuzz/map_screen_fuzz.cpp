// Fuzz target for the world map's stage list: any bytes give a map with at
// least one stage, no more than the file holds, or a DataError; never a hang
// on a damaged count or an out-of-range conversion.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "frame/tsc.h"
#include "frontend/map_screen.h"
#include "fuzz_input.h"

// The map reads its captions from the program folder's texts.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::freopen("/dev/null", "w", stdout);  // missing-key lines, by the thousand
    if (chdir(VANTRO_GAME_DIR) != 0) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = writeFuzzInput("map_screen_fuzz", data, size);
    TMapScreen map;
    try {
        map.loadStages(path);
    } catch (const DataError&) {
        return 0;
    }
    const TSCDoc doc = CreateTSCFile();
    LoadTSCFile(doc, path);
    const size_t held = size_t(GetTSCHighestGroup(doc, "stages", "stage"));
    if (map.mapStages.empty() || map.mapStages.size() > held) std::abort();
    return 0;
}
