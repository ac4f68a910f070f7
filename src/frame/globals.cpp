// Creation of the global instances, in the order the rest of the game relies on.
#include "frame/globals.h"

#include "frame/loading_screen.h"
#include "frame/mouse.h"
#include "frame/options.h"
#include "frame/zbuffer.h"
#include "frontend/title_screen.h"
#include "gameplay/mapa.h"
#include "gameplay/miasto.h"
#include "gameplay/obiekt.h"
#include "gameplay/route.h"
#include "gameplay/street_loader.h"
#include "gameplay/ulice.h"

void createGlobals() {
    miasto = new TMiasto();
    ulice = new TUlice();
    managerObiektow = new TManagerObiektow();
    mouse = new TMouse();
    mapa = new TMapa();
    zBuffer = new TZBuffer();
    titleScreen = new TTitleScreen();
    options = new TOptions();
    streetLoader = new TStreetLoader();
    roadPosition = new TRoadPosition();
    loadingScreen = new TLoadingScreen();
}

void loadDefinitions() {
    managerObiektow->wgrajDefinicjeObiektow();
}
