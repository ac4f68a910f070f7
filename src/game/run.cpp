// Program entry and start-up in its fixed order.
#include "game/run.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "frame/branding.h"
#include "frame/delta_time.h"
#include "frame/fonts.h"
#include "frame/global_snd.h"
#include "frame/letterbox.h"
#include "frame/loading_screen.h"
#include "frame/logo_intro.h"
#include "frame/mouse.h"
#include "frame/options.h"
#include "frame/play_log.h"
#include "frame/playlog_sender.h"
#include "frame/program.h"
#include "frame/song_manager.h"
#include "frontend/title_screen.h"
#include "game/globals.h"
#include "game/loading_steps.h"
#include "game/title_loop.h"
#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "platform/sound.h"

namespace {
std::string getBaseDir() { return ""; }

void startPlatform() {
    initLetterboxUnit();
    platform::openAudio();
}

// From the sound services to the managers and screens, in start-up's order:
// the random generator is seeded before anything made here draws from it.
void createFrameServices() {
    createSoundServices();
    BDIR = getBaseDir();
    platform::seedRandom(platform::uptimeMillis());
    createBranding();
    createPlaylogSender();
    playlogSender->init("", "", "");
    platform::setWindowTitle("Vantro " + versionText);  // kept until the window opens
    platform::diagnostic("BDIR : " + BDIR + "\n");
    createFrameTimer();
    createGlobals();
    // Registered after the statics the instances made, so it runs before they
    // go; and before the exit hook, so it runs after that.
    std::atexit(destroyGlobals);
}

// The renderer's current image font until a label or button sets its own.
void setDefaultImageFont() {
    auto glyphs = loadBitmapFontFile(BDIR + "gfx/fonts/whitesmall_15.fnt");
    if (glyphs) setImageFont(std::make_shared<TImageFont>(glyphs));
}

void openDataAndDisplay() {
    developerMode = developerSwitchPresent() ? 1 : 0;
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
}
}  // namespace

void programEntry() {
    static bool entered = false;
    if (entered) return;
    entered = true;
    try {
        runGame();
    } catch (const DataFolderInUse& e) {
        // Said on the desktop too: a second copy started from an icon has no terminal.
        platform::diagnosticToErr(std::string(e.what()) + "\n");
        platform::showDialog("Vantro", e.what());
        std::exit(1);
    } catch (const std::exception& e) {
        platform::diagnosticToErr(platform::oneLine(e.what()) + "\n");
        std::exit(1);
    }
}

void startUp() {
    startPlatform();
    createFrameServices();
    openDataAndDisplay();
    playStartScreens();
    enterTitle();
}

void runGame() {
    startUp();
    runTitleLoop();
}
