// Fuzz target for the map reader: any text that parses as a data file gives
// streets and decor placements or a DataError, never a hang on a damaged count or an overflow.
#include <cstdint>
#include <cstdio>
#include <string>

#include "frame/tsc.h"
#include "gameplay/mapa.h"
#include "gameplay/street_loader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::freopen("/dev/null", "w", stdout);  // missing-key lines, by the thousand
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TSCDoc doc = CreateTSCFile();
    try {
        doc->LoadFromText(std::string(reinterpret_cast<const char*>(data), size));
        doc->url = "data/maps/fuzz.tsc";
        TStreetLoader loader;
        loader.loadStreets(doc);
        for (const auto& street : loader.streets) loader.calcPosX(street->intID, 0.5f, 0);
        TMapa placements;
        placements.wgrajUlozenieDekorow(doc);
    } catch (const DataError&) {
    }
    return 0;
}
