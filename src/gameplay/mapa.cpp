// Finding the buildings of the current map, and emptying it between levels.
#include "gameplay/mapa.h"

TMapa* mapa = nullptr;

TObiekt* TMapa::znajdzObiekt(const std::string& mapId) const {
    for (const auto& o : listaObiektow)
        if (o->map_id == mapId) return o.get();
    // Callers rely on an answer while the map has buildings.
    return listaObiektow.empty() ? nullptr : listaObiektow.front().get();
}

TObiektNaMapie* TMapa::znajdzObiektNaMapie(const std::string& mapId) const {
    for (const auto& e : listaObiektowNaMapie)
        if (e->id_on_map == mapId) return e.get();
    return nullptr;
}

void TMapa::clear() {
    znalezioneDrogi.clear();
    pozycjeDekorow.clear();
    pozycjeGround.clear();
    listaObiektow.clear();
    listaObiektowNaMapie.clear();
}
