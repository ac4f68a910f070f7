// The do-nothing level services, except the map clear, whose owners exist.
#include "gameplay/level_services.h"

#include "gameplay/mapa.h"
#include "gameplay/street_loader.h"
#include "gameplay/ulice.h"

namespace {
LevelServices defaultServices;
}

LevelServices* levelServices = &defaultServices;

void LevelServices::clearMap() {
    if (mapa) mapa->clear();
    if (streetLoader) streetLoader->clearStreets();
    if (ulice) ulice->wyczysc();
}
