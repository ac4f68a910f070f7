// Loading a level's map: streets, buildings placed on them, decor placements.
#include <cstdio>

#include "gameplay/mapa.h"
#include "gameplay/miasto.h"
#include "gameplay/street_loader.h"
#include "platform/diagnostics.h"

// Returns null, with a diagnostic, when the map has no entry for mapId, when the entry has no
// known kind, or when no street has the id `street`. Otherwise the new building is kept in
// listaObiektow, and the returned pointer stays valid while that list holds it. (ax, ay) is the
// anchor point: the picture's top-left is the anchor minus the kind's offset (ox, oy), and its far
// corner adds the picture's size.
TObiekt* TMapa::dodajObiekt(const std::string& mapId, int ax, int ay, int street, float position) {
    TObiektNaMapie* entry = znajdzObiektNaMapie(mapId);
    if (!entry || !entry->tdo) {
        platform::diagnosticf("Building %s has no %s; skipped\n", mapId.c_str(),
                    entry ? "known kind" : "map entry");
        return nullptr;
    }
    // Streets are looked up by their number written as a string, and that string becomes both
    // `street` and `odcinek`.
    std::string streetId = std::to_string(street);
    TStreet* s = streetLoader ? streetLoader->getByID(streetId) : nullptr;
    if (!s) {
        platform::diagnosticf("Building %s stands on street %s, which the map lacks; skipped\n",
                    mapId.c_str(), streetId.c_str());
        return nullptr;
    }
    const TDefinicjaObiektu& d = *entry->tdo;
    auto o = std::make_unique<TObiekt>();
    o->map_id = mapId;
    o->x = ax;
    o->y = ay;
    // For example, ax 100, ox 20 and a picture 64 wide give xp 80 and xk 144.
    o->xp = ax - d.ox;
    o->yp = ay - d.oy;
    o->xk = o->xp + platform::imageWidth(d.img);
    o->yk = o->yp + platform::imageHeight(d.img);
    o->cxp = o->xp + d.cxh;
    o->cyp = o->yp + d.cyh;
    o->pickUp = entry->pickUp;
    o->dropOff = entry->dropOff;
    o->tdo = entry->tdo;
    o->street = o->odcinek = streetId;
    o->_street = s;
    o->pos = position;
    listaObiektow.push_back(std::move(o));
    return listaObiektow.back().get();
}

void TMapa::wgrajUlice(const TSCDoc& doc) {
    // The loader is emptied first, so the previous level's streets are gone before this map's are
    // read.
    streetLoader->clearStreets();
    streetLoader->loadStreets(doc);
}

namespace {

// x, y and a 1-based picture id; an id the stage has no picture for is dropped.
void readPlacements(const TSCDoc& doc, const char* count, const char* key, size_t pictures,
                    const char* what, std::vector<TDekor>& out) {
    out.clear();
    // The count key and the d<i> or g<i> keys are read from the "bg" section.
    int n = GetTSCCount(doc, "bg", count, 100000);
    for (int i = 1; i <= n; ++i) {
        std::string name = key + std::to_string(i);
        TDekor d;
        d.x = GetTSCPixel(doc, "bg", name, 0);
        d.y = GetTSCPixel(doc, "bg", name, 1);
        d.id = GetTSCInt(doc, "bg", name, 2);
        // Ids count from 1, so with 3 pictures an id of 0 or 4 is dropped. With no city, pictures
        // is 0 and every placement is dropped.
        if (d.id < 1 || size_t(d.id) > pictures) {
            platform::diagnosticf("The %s placement %s names picture %d; the stage has %zu; skipped\n", what,
                        name.c_str(), d.id, pictures);
            continue;
        }
        out.push_back(d);
    }
}

}  // namespace

void TMapa::wgrajUlozenieDekorow(const TSCDoc& doc) {
    // This must run after the stage's pictures are loaded, because their counts set which picture
    // ids are accepted.
    readPlacements(doc, "qd", "d", miasto ? miasto->dekory.size() : 0, "decor", pozycjeDekorow);
    readPlacements(doc, "qg", "g", miasto ? miasto->ground.size() : 0, "ground", pozycjeGround);
}
