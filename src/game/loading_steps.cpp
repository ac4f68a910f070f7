// What each loading step loads, in order.
#include "game/loading_steps.h"

#include "frame/combo_particles.h"
#include "frame/global_snd.h"
#include "frame/loading_screen.h"
#include "frame/mouse.h"
#include "frame/program.h"
#include "frame/song_manager.h"
#include "frame/sparks.h"
#include "frame/texts.h"
#include "frame/weather.h"
#include "frame/zbuffer.h"
#include "frontend/credits_screen.h"
#include "frontend/map_popup.h"
#include "frontend/map_screen.h"
#include "frontend/options_screen.h"
#include "frontend/profile_dialogs.h"
#include "frontend/shop_screen.h"
#include "frontend/stage_score.h"
#include "frontend/stats_screen.h"
#include "frontend/title_screen.h"
#include "gameplay/award_popup.h"
#include "gameplay/cab_def.h"
#include "gameplay/captions.h"
#include "gameplay/ass_manager.h"
#include "gameplay/heli.h"
#include "gameplay/help_box.h"
#include "gameplay/help_tips.h"
#include "gameplay/power_ups.h"
#include "gameplay/hud.h"
#include "gameplay/in_game_menu.h"
#include "gameplay/in_game_options.h"
#include "gameplay/klienci.h"
#include "gameplay/miasto.h"
#include "gameplay/paths.h"
#include "gameplay/taxi_manager.h"
#include "gameplay/tips.h"
#include "gameplay/tips_panel.h"
#include "gameplay/yes_or_no.h"
#include "player/upgrade_manager.h"
#include "platform/display.h"
#include "platform/draw.h"

namespace {
// Draws the loading screen once; the numbered calls in runLoadingSteps mark each step the player
// sees pass.
void step() { loadingScreen->draw(); }

void loadCursors() {
    mouse->loadCursor(0, BDIR + "gfx/gui/mouse.png", 4, 4);
    mouse->loadCursor(1, BDIR + "gfx/refueling.png", 3, 1);
    mouse->loadOutline(0, BDIR + "gfx/gui/mouse_outline.png", 4, 4);
    mouse->loadPickImages();
}

// The catalogue with the shop screen that sells it.
void setupUpgrades() {
    upgradeManager->loadCatalogue(BDIR + "data/upgrades.tsc", BDIR + "data/texts.txt");
    shopScreen->setup();
}

void loadMapAndMusic() {
    mapPopUp->setup();
    mapScreen->setup();
    creditsScreen2->setup();
    helpBox->setup();
    songManager->loadSong("sfx/menu.ogg", 1);
    songManager->loadSong("sfx/vantru-gplay2b.ogg", 1);
    songManager->loadSong("sfx/vantru-gplay2b-end.ogg", 0);
    loadComboParticleImages();
}

void loadTitleAndParticles() {
    inGameMenu->wgrajGfx();
    loadParticleImage(0, BDIR + "gfx/particle-1.png");
    loadParticleImage(1, BDIR + "gfx/particle-2.png");
    loadParticleImage(2, BDIR + "gfx/particles/nutka.png");
    titleScreen->wgrajGfx();
}

// Both options forms show the screen mode the full-screen hot key switches to.
void loadOptionsForms() {
    // titleScreen->res is created only by titleScreen->wgrajGfx, so this call must stay after
    // loadTitleAndParticles or the options form gets an empty pointer.
    optionsScreen->wgrajGUI(titleScreen->res);
    inGameOptions->wgrajGUI(miasto->resources);
    // The hook reaches both forms, so it is installed only after both have loaded their GUIs just
    // above.
    fullScreenCaptionHook = [](const std::string& caption) {
        optionsScreen->setScreenCaption(caption);
        inGameOptions->setScreenCaption(caption);
    };
}

void loadGreeting() {
    pauseFont = loadBitmapFontFile(BDIR + "gfx/fonts/whitesmall_22.fnt");
    // Alignment is set only when the font file loaded; a missing font leaves pauseFont null
    // without stopping the remaining steps.
    if (pauseFont) pauseFont->setAlign(platform::TextAlign::centre);
    auto texts = loadTextFile(BDIR + "data/texts.txt");
    helloText = getText(*texts, 487);
    // The system pointer is hidden only at the end, after the game's own cursors were loaded in
    // step 2.
    platform::showSystemPointer(false);
}
}  // namespace

// Runs the loading steps in a fixed order, drawing the loading screen between groups of loads;
// later loads may read what earlier ones made, as loadOptionsForms reads the title screen's
// resource list created in step 10.
void runLoadingSteps() {
    step();  // 1
    // Alpha blending is set once here, before every later load and every later loading-screen
    // draw.
    platform::setBlend(platform::BLEND_ALPHA);
    loadCursors();
    step();  // 2
    creditsScreen->setup();
    optionsScreen->wgrajGfx();
    inGameOptions->wgrajGfx();
    step();  // 3
    klienci->wgrajDefinicje();
    setupUpgrades();
    step();  // 4
    zBuffer->setup(15);
    TCabDef::loadDefs();
    taxiManager->wczytajGfx();
    step();  // 5
    miasto->wgrajGfx();
    paths->wgrajGfx();
    klienci->wgrajObrazki();
    captionManager->wgrajGfx();
    step();  // 6
    tips->wgrajGfx();
    hud->wgrajGfx();
    powerUpButtons->wczytajPowerUps();
    stageScore->setup();
    helpTips->setup();
    step();  // 7
    yesOrNo->setup();
    assManager->setupManager();
    step();  // 8
    loadWeatherImages();
    heliManager->setup();
    stats->setup();
    dajAward->setup();
    tipsPanel->setup();
    step();  // 9
    loadMapAndMusic();
    step();  // 10
    loadTitleAndParticles();
    loadOptionsForms();
    step();  // 11
    profileDialogs->wczytajGUI();
    step();  // 12
    // step is handed over so the sound setup can draw the loading screen itself partway through
    // its own loads.
    globalSnd->setup(step);  // 13 and 14
    loadGreeting();
    step();  // 15
}
