// The cab's outside services: captions, coins and the helicopter by the
// game's own managers, the rest the header's default answers.
#include "gameplay/cab_services.h"

#include "gameplay/captions.h"
#include "gameplay/heli.h"
#include "gameplay/hud.h"
#include "gameplay/tips.h"

namespace {
CabServices defaults;
}

CabServices* cabServices = &defaults;

void CabServices::dodajCaption(const std::string& oid, int x, int y, int kind, int effect,
                               const std::string& text) {
    captionManager->dodaj(oid, x, y, kind, effect, nullptr, text);
}

void CabServices::comboCaption(int index) { captionManager->dodaj("", 750, 570, 5, 3, hud->comboImg[index], ""); }

void CabServices::dodajTipy(int x, int y, float mood, int kindId, float factor, float comboAdd) {
    tips->dodaj(x, y, mood, kindId, factor, comboAdd);
}

void CabServices::heliStart() { heliManager->start(); }
