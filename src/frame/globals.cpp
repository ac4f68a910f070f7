// Creation of the global instances, in the order the rest of the game relies on.
#include "frame/globals.h"

#include "frame/loading_screen.h"
#include "frame/mouse.h"
#include "frame/options.h"
#include "frame/zbuffer.h"
#include "frontend/map_screen.h"
#include "frontend/options_screen.h"
#include "frontend/profile.h"
#include "frontend/title_screen.h"
#include "gameplay/auto_router.h"
#include "gameplay/help_box.h"
#include "gameplay/help_tips.h"
#include "gameplay/hud.h"
#include "gameplay/in_game_menu.h"
#include "gameplay/in_game_options.h"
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
#include "gameplay/tips_panel.h"
#include "gameplay/ulice.h"
#include "gameplay/yes_or_no.h"

// The objects are created in this order; the globals used below must already exist when each one
// is used.
void createGlobals() {
    miasto = new TMiasto();
    taxiManager = new TTaxiManager();
    ulice = new TUlice();
    klienci = new TKlienci();
    managerObiektow = new TManagerObiektow();
    mouse = new TMouse();
    hud = new THUD();
    // The lambda reads the global hud on each call instead of capturing it, so it sees whatever
    // hud points to then.
    mouse->summaryShowing = [] { return hud->czyRysowacLevelSummary != 0; };
    mapa = new TMapa();
    paths = new TPaths();
    zBuffer = new TZBuffer();
    levelSequencer = new TLevelSequencer();
    inGameMenu = new TInGameMenu();
    titleScreen = new TTitleScreen();
    mapScreen = new TMapScreen();
    // Later replaced once the profile list exists.
    profile = new TProfile();  // the current profile, until the profile list exists
    options = new TOptions();
    optionsScreen = new TOptionsScreen();
    inGameOptions = new TInGameOptions();
    freshAutoRouter();
    streetLoader = new TStreetLoader();
    streetPaths = new TStreetPaths();
    roadPosition = new TRoadPosition();
    helpTips = new THelpTips();
    yesOrNo = new TYesOrNo();
    tipsPanel = new TTipsPanel();
    helpBox = new THelpBox();
    loadingScreen = new TLoadingScreen();
}

// Runs after createGlobals, since it uses levelSequencer and managerObiektow; the settings load
// before the object definitions.
void loadDefinitions() {
    levelSequencer->wczytajUstawienia();
    managerObiektow->wgrajDefinicjeObiektow();
}
