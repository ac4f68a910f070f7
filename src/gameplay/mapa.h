// The map of the current level: background picture, buildings, decor
// placements and the cache of found routes.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "frame/tsc.h"
#include "gameplay/obiekt.h"
#include "gameplay/route.h"
#include "platform/draw.h"

class TDekor {
public:
    int x = 0, y = 0;
    int id = 0;  // 1-based index into the stage's ground or decoration images
    int active = 0;
};

class TMapa {
public:
    platform::Image bgImg;
    int offset_y = 0;
    RouteCache znalezioneDrogi;
    std::vector<TDekor> pozycjeDekorow;
    std::vector<TDekor> pozycjeGround;
    std::vector<std::unique_ptr<TObiekt>> listaObiektow;
    std::vector<std::unique_ptr<TObiektNaMapie>> listaObiektowNaMapie;

    virtual ~TMapa() = default;
    void wgrajUlice(const TSCDoc& doc);
    TObiekt* dodajObiekt(const std::string& mapId, int ax, int ay, int street, float position);
    TObiekt* znajdzObiekt(const std::string& mapId) const;
    TObiektNaMapie* znajdzObiektNaMapie(const std::string& mapId) const;
    void wgrajUlozenieDekorow(const TSCDoc& doc);
    // Queues the selected cab's route display.
    void rysujUlice() const;

    // Empties every list, as the level clear does.
    void clear();
};

extern TMapa* mapa;
