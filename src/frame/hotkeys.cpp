// The global hot keys, the pre-presentation hook and the pause screen.
#include "frame/delta_time.h"
#include "frame/global_snd.h"
#include "frame/letterbox.h"
#include "frame/mouse.h"
#include "frame/options.h"
#include "frame/pending_input.h"
#include "frame/program.h"
#include "frame/save_failures.h"
#include "frame/song_manager.h"
#include "frame/texts.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/input.h"

#include <cstdlib>

namespace {
bool fullScreenKeys() {
    using namespace platform;
    // Alt+Return is read as held keys, while Gui+F needs a fresh hit of F.
    bool altEnter = (keyDown(key::LAlt) || keyDown(key::RAlt)) && keyDown(key::Return);
    return altEnter || (keyDown(key::LGui) && keyHit(key::F));
}

void toggleFullScreen() {
    platform::flushKeys();
    // The screen is reopened with the flipped flag, and the hook then gets "v" for full screen or
    // "" for a window.
    fullScreen = fullScreen ? 0 : 1;
    openScreen();
    fullScreenCaptionHook(fullScreen ? "v" : "");
}

// A paused frame moves the timer on and reads the pointer, nothing more.
void updatePauseFrame() {
    updateDelta();
    mouse->fetchState(0);
}

void drawPauseFrame(const platform::Image& grabbed, const std::string& text) {
    using namespace platform;
    cls();
    setColor(255, 255, 255);
    setAlpha(1);
    setScale(1, 1);
    setRotation(0);
    setBlend(BLEND_ALPHA);
    drawImage(grabbed, 0, 0);
    setAlpha(0.5f);
    setColor(0, 0, 0);
    // Half-transparent black over the whole 800x600 frame dims the grabbed picture before the text
    // is drawn.
    drawRect(0, 0, 800, 600);
    setColor(255, 255, 255);
    setAlpha(1);
    // With no pause font only the dimmed frame shows.
    if (pauseFont) pauseFont->draw(text, 400, 290);
    present();
    clsLetterbox();
}
}  // namespace

void (*fullScreenCaptionHook)(const std::string& caption) = [](const std::string&) {};

void checkGlobalHotkeys() {
    using namespace platform;
    if (fullScreenKeys()) toggleFullScreen();
    // Alt+F4 quits with the status that exitStatusAfterSaves gives.
    if (keyDown(key::LAlt) && keyDown(key::F4)) std::exit(exitStatusAfterSaves());
    // A lone F4 hit clears the key state.
    if (keyHit(key::F4)) flushKeys();
}

void appEventHook() {
    drawSaveFailureNotice();
    if (platform::takeCloseRequest()) quitGame();
    // The flag keeps a pause screen that is already running from starting another while its own
    // frames are presented.
    if (platform::appSuspended() && pauseScreenActive == 0) runPauseScreen();
}

void runPauseScreen() {
    // The flag is set before anything is presented, so the hook cannot start a second pause
    // screen.
    pauseScreenActive = 1;
    std::string text = getText(*loadTextFile(BDIR + "data/texts.txt"), 622);
    // The screen is grabbed before the pause loop draws over it.
    platform::Image grabbed = platform::grabImage(0, 0, 800, 600);
    songManager->pauseChannels();
    globalSnd->pause();
    while (platform::appSuspended()) {
        updatePauseFrame();
        drawPauseFrame(grabbed, text);
        if (platform::takeCloseRequest()) quitGame();
    }
    pauseScreenActive = 0;
    // The click that brings the window back is not one for the game.
    dropPendingInput();
    songManager->resumechannels();
    globalSnd->resume();
}
