// Creation of the global instances, in the order the rest of the game relies on.
#include "frame/globals.h"

#include "frame/loading_screen.h"
#include "frame/mouse.h"
#include "frame/options.h"
#include "frame/zbuffer.h"
#include "frontend/map_popup.h"
#include "frontend/map_screen.h"
#include "frontend/profile.h"
#include "frontend/stage_score.h"
#include "frontend/title_screen.h"
#include "gameplay/auto_router.h"
#include "gameplay/hud.h"
#include "gameplay/hud_services.h"
#include "gameplay/in_game_menu.h"
#include "gameplay/klienci.h"
#include "gameplay/level_sequencer.h"
#include "gameplay/mapa.h"
#include "gameplay/miasto.h"
#include "gameplay/obiekt.h"
#include "gameplay/paths.h"
#include "gameplay/route.h"
#include "gameplay/street_loader.h"
#include "gameplay/street_paths.h"
#include "gameplay/taxi_manager.h"
#include "gameplay/ulice.h"

namespace {
// The heads-up display's day caption comes from the world map.
class MapHudServices : public HudServices {
public:
    std::string levelTxtData(int stageId, int day) override { return mapScreen->getLevelTxtData(stageId, day); }
};
MapHudServices mapHudServices;
}  // namespace

void createGlobals() {
    miasto = new TMiasto();
    taxiManager = new TTaxiManager();
    ulice = new TUlice();
    klienci = new TKlienci();
    managerObiektow = new TManagerObiektow();
    mouse = new TMouse();
    hud = new THUD();
    mouse->summaryShowing = [] { return hud->czyRysowacLevelSummary != 0; };
    mapa = new TMapa();
    paths = new TPaths();
    zBuffer = new TZBuffer();
    levelSequencer = new TLevelSequencer();
    inGameMenu = new TInGameMenu();
    titleScreen = new TTitleScreen();
    mapScreen = new TMapScreen();
    stageScore = new TStageScore();
    mapPopUp = new TMapPopUp();
    hudServices = &mapHudServices;
    profile = new TProfile();  // the current profile, until the profile list exists
    profiles = new TProfiles();
    options = new TOptions();
    freshAutoRouter();
    streetLoader = new TStreetLoader();
    streetPaths = new TStreetPaths();
    roadPosition = new TRoadPosition();
    loadingScreen = new TLoadingScreen();
}

void loadDefinitions() {
    levelSequencer->wczytajUstawienia();
    managerObiektow->wgrajDefinicjeObiektow();
}
