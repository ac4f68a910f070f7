// Creation of the global instances, in the order the rest of the game relies on.
#include "frame/globals.h"

#include "frame/loading_screen.h"
#include "frame/mouse.h"
#include "frame/options.h"
#include "frame/program.h"
#include "frame/zbuffer.h"
#include "frontend/map_screen.h"
#include "frontend/profile_dialogs.h"
#include "frontend/title_screen.h"
#include "gameplay/auto_router.h"
#include "gameplay/hud.h"
#include "gameplay/in_game_menu.h"
#include "gameplay/klienci.h"
#include "gameplay/level_sequencer.h"
#include "gameplay/level_services.h"
#include "gameplay/mapa.h"
#include "gameplay/miasto.h"
#include "gameplay/obiekt.h"
#include "gameplay/paths.h"
#include "gameplay/route.h"
#include "gameplay/street_loader.h"
#include "gameplay/street_paths.h"
#include "gameplay/taxi_manager.h"
#include "gameplay/ulice.h"
#include "player/award_list.h"
#include "player/profile.h"
#include "player/upgrade_manager.h"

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
    profiles = new TProfiles();
    profileDialogs = new TProfileDialogs();
    upgradeManager = new TUpgradeManager();
    options = new TOptions();
    freshAutoRouter();
    streetLoader = new TStreetLoader();
    streetPaths = new TStreetPaths();
    roadPosition = new TRoadPosition();
    loadingScreen = new TLoadingScreen();
}

namespace {

// What the profile reads of the campaign, the world map and the level's end.
void linkProfiles() {
    profileLinks.weeks = &levelSequencer->weeks;
    profileLinks.stageDays = [](int stageId) {
        const TStage* stage = levelSequencer->getStageById(stageId);
        return stage ? stage->maxLevels : 0;
    };
    profileLinks.levelEndFlags = [] { return LevelEndFlags{hud->manualFilling, hud->amazingCatch, hud->bylNiezadowolony}; };
    profileLinks.giveAward = [](int id) { levelServices->giveAward(id); };
}

}  // namespace

void loadDefinitions() {
    levelSequencer->wczytajUstawienia();
    managerObiektow->wgrajDefinicjeObiektow();
    TAwards::_setupAwards(BDIR + "data/awards.tsc", BDIR + "data/texts.txt");
    upgradeManager->loadCatalogue(BDIR + "data/upgrades.tsc", BDIR + "data/texts.txt");
    linkProfiles();
    profiles->profilesUrl = profilesUrl;
    profiles->wczytajListe();
}
