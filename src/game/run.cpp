// Program entry, start-up in its fixed order, and the two ways the program ends.
#include "frame/program.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "frame/branding.h"
#include "frame/delta_time.h"
#include "frame/fonts.h"
#include "frame/global_snd.h"
#include "frame/globals.h"
#include "frame/letterbox.h"
#include "frame/loading_screen.h"
#include "frame/loading_steps.h"
#include "frame/logo_intro.h"
#include "frame/mouse.h"
#include "frame/options.h"
#include "frame/play_log.h"
#include "frame/playlog_sender.h"
#include "frame/song_manager.h"
#include "frame/title_loop.h"
#include "frontend/title_screen.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/sound.h"

std::string BDIR;
const std::string versionText = "v. 1.03";
int developerMode = 0;
std::string helloText;
int pauseScreenActive = 0;

namespace {
std::string getBaseDir() { return ""; }

void registerExitHook() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    std::atexit(onProgramExit);
}

void startPlatform() {
    initLetterboxUnit();
    platform::openAudio();
}

void createFrameServices() {
    songManager = new TSongManager();
    globalSnd = new TGlobalSnd();
    BDIR = getBaseDir();
    platform::seedRandom(platform::millis());
    branding = new TBranding();
    playlogSender = new TPlaylogSender();
    playlogSender->init("", "", "");
    platform::setWindowTitle("Vantro " + versionText);
    std::cout << "BDIR : " << BDIR << std::endl;
    frameTimer = new TDeltaTime(60);
}

// The renderer's current image font until a label or button sets its own.
void setDefaultImageFont() {
    auto glyphs = platform::loadBitmapFont(BDIR + "gfx/fonts/whitesmall_15.fnt");
    if (glyphs) setImageFont(std::make_shared<TImageFont>(glyphs));
}

void openDataAndDisplay() {
    developerMode = platform::fileType("cheats.txt") != platform::FileType::none ? 1 : 0;
    setupDataFolders();
    registerExitHook();
    options->Load();
    openScreen();
    setDefaultImageFont();
    loadDefinitions();
    platform::setWindowIcon(BDIR + "gfx/icon.png");
    platform::centerWindow();
}

void playStartScreens() {
    branding->setup();
    branding->mainLoop();
    loadingScreen->setup();
    runLogoIntro();
    loadingScreen->fadeMeUp();
    runLoadingSteps();
}

void enterTitle() {
    songManager->setPlayed("sfx/menu.ogg", 0);
    titleScreen->flash = int(platform::millis());
    loadingScreen->fadeMeDown();
    platform::setPresentHook(appEventHook);
    titleScreen->reset();
    platform::flushKeys();
    platform::flushMouse();
}
}  // namespace

void openScreen() {
    setGraphicsMode(800, 600, fullScreen ? 32 : 0);
    platform::setBlend(platform::BLEND_ALPHA);
}

void programEntry() {
    static bool entered = false;
    if (entered) return;
    entered = true;
    try {
        runGame();
    } catch (const std::exception& e) {
        std::cerr << e.what() << std::endl;
        std::exit(1);
    }
}

void startUp() {
    startPlatform();
    createFrameServices();
    createGlobals();
    openDataAndDisplay();
    playStartScreens();
    enterTitle();
}

void runGame() {
    startUp();
    runTitleLoop();
}

void onProgramExit() {
    if (songManager) songManager->pauseChannels();
    savePlayLogs();
}

void quitGame() {
    onProgramExit();
    if (options) options->Save();
    std::cout.flush();
    std::exit(0);
}
