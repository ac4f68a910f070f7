// Loading the city: the corner marks and the in-level menu once at start-up;
// for each level the stage's decor pictures, the map document with its
// streets, buildings and decor placements, the weather and the map type.
#include "gameplay/miasto.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "frame/form.h"
#include "frame/program.h"
#include "frame/resources.h"
#include "gameplay/mapa.h"
#include "gameplay/obiekt.h"
#include "platform/diagnostics.h"
#include "platform/named_in.h"

TMiasto* miasto = nullptr;

// "SKITOWN-W" is tested first because such names also begin "SKITOWN". For example, "skitown-w2"
// gives 2 and "Skitown1" gives 1.
int mapTypeOf(const std::string& mapName) {
    std::string upper = mapName;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    if (upper.starts_with("SKITOWN-W")) return 2;
    return upper.starts_with("SKITOWN") ? 1 : 0;
}

void TMiasto::wgrajGfx() {
    // Each set frames a rectangle from inside: the handles sit on the picture's outer corner.
    for (int i = 0; i < 4; ++i) {
        std::string n = std::to_string(i + 1) + ".png";
        selectorBlue[i] = platform::loadImage(BDIR + "gfx/selector-blue-" + n);
        selectorRed[i] = platform::loadImage(BDIR + "gfx/selector-red-" + n);
        for (platform::Image* img : {&selectorBlue[i], &selectorRed[i]})
            platform::setImageHandle(*img, i % 2 ? float(platform::imageWidth(*img)) : 0.0f,
                                     i / 2 ? float(platform::imageHeight(*img)) : 0.0f);
    }
    resources = TResources::Create(BDIR + "data/gui/main-menu-res.txt");
    form = TForm::Create(BDIR + "data/gui/ingame-menu-cfg.txt", resources);
    form->requireButtons({"1", "2", "3", "4", "5", "6"});
}

// Reads "data/stage-<n>.tsc" and loads its pictures from "gfx/stage-<n>/". Key d<i> names a decor
// picture and d<i>h gives its handle. Both lists are emptied and refilled in key order, so a
// placement's 1-based id i picks the entry at index i-1.
void TMiasto::wgrajGfxTla(int stage) {
    std::string name = "stage-" + std::to_string(stage);
    TSCDoc doc = CreateTSCFile();
    LoadTSCFile(doc, "data/" + name + ".tsc");
    platform::NamedIn named(doc->url);
    std::string folder = "gfx/" + name + "/";
    dekory.clear();
    int k = GetTSCCount(doc, "stage", "decors", 1000);
    for (int i = 1; i <= k; ++i) {
        std::string key = "d" + std::to_string(i);
        platform::Image img = platform::loadImage(folder + GetTSCString(doc, "stage", key));
        platform::setImageHandle(img, GetTSCPosition(doc, "stage", key + "h", 0),
                                 GetTSCPosition(doc, "stage", key + "h", 1));
        dekory.push_back(img);
    }
    ground.clear();
    int g = GetTSCCount(doc, "stage", "ground", 1000);
    for (int i = 1; i <= g; ++i)
        ground.push_back(platform::loadImage(folder + GetTSCString(doc, "stage", "g" + std::to_string(i))));
}

// The order of the steps matters. The stage's pictures come before the decor placements, which are
// checked against their counts. The streets come before the buildings, which each look up their
// street. Each weather value is the time in ms between bursts.
void TMiasto::wgrajMape(const std::string& name) {
    TSCDoc doc = CreateTSCFile();
    LoadTSCFile(doc, "data/maps/" + name);
    platform::NamedIn named(doc->url);
    // Stages count from 1: a stage below names no stage file, and the map is at fault.
    wgrajGfxTla(int(GetTSCNumberIn(doc, "city", "stage", 1, 1000)));
    // The town's own picture: without it the day would play on black.
    mapa->bgImg = platform::loadImage(GetTSCString(doc, "city", "map"));
    if (!mapa->bgImg) RefuseTSCKey(doc, "city", "map", 0, "a picture that cannot be read");
    // The vertical offset starts at 0 for each loaded map.
    mapa->offset_y = 0;
    mapa->wgrajUlice(doc);
    wgrajObiekty(doc);
    mapa->wgrajUlozenieDekorow(doc);
    raining = GetTSCNumber(doc, "city", "raining");
    snowing = GetTSCNumber(doc, "city", "snowing");
    leaves = GetTSCNumber(doc, "city", "leaves");
    sandStorm = GetTSCNumber(doc, "city", "sandStorm");
    bubles = GetTSCNumber(doc, "city", "bubles");
    mapType = mapTypeOf(name);
}

// Each record names a kind (real_id) and an id on this map. A record of an unknown kind is skipped
// before anything is stored. A kind's picture is loaded only when it has none yet. The entry is
// stored before dodajObiekt runs, because dodajObiekt finds it by id. The id is copied first,
// because `e` is moved away.
void TMiasto::wgrajObiekty(const TSCDoc& doc) {
    mapa->listaObiektowNaMapie.clear();
    ForEachTSCRecord(doc, "city::buildings", "quantity", 10000, "no_", [&](const std::string& path) {
        auto e = std::make_unique<TObiektNaMapie>();
        e->real_id = GetTSCString(doc, path, "real_id");
        e->id_on_map = GetTSCString(doc, path, "id_on_map");
        e->caption = GetTSCString(doc, path, "caption");
        e->pickUp = GetTSCInt(doc, path, "pickUp");
        e->dropOff = GetTSCInt(doc, path, "dropOff");
        e->tdo = managerObiektow ? managerObiektow->znajdzObiekt(e->real_id) : nullptr;
        if (!e->tdo) {
            platform::diagnosticf("Building %s is of the unknown kind \"%s\"; skipped\n", e->id_on_map.c_str(),
                        e->real_id.c_str());
            return;
        }
        if (!e->tdo->img) e->tdo->wgrajGrafike();
        std::string id = e->id_on_map;
        mapa->listaObiektowNaMapie.push_back(std::move(e));
        // The first value of roadPos is the street number and the second is the place along it.
        mapa->dodajObiekt(id, GetTSCPixel(doc, path, "ax"), GetTSCPixel(doc, path, "ay"),
                          GetTSCInt(doc, path, "roadPos", 0), GetTSCLanePlace(doc, path, "roadPos", 1));
    });
}
