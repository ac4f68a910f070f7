// The settings many files read, the exit hook and the two ways the program ends.
#include "frame/program.h"

#include <cstdlib>
#include <cstdio>

#include "frame/letterbox.h"
#include "frame/options.h"
#include "frame/play_log.h"
#include "frame/save_failures.h"
#include "frame/song_manager.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/files.h"

std::string BDIR;
const std::string versionText = "v. 1.03";
int developerMode = 0;
std::string helloText;
int pauseScreenActive = 0;
platform::BitmapFontPtr pauseFont;

// The file is checked on each call, so creating or deleting cheats.txt changes the answer at once.
bool developerSwitchPresent() { return platform::fileType("cheats.txt") != platform::FileType::none; }

void registerExitHook() {
    // The static flag keeps std::atexit from receiving onProgramExit twice, which would run it
    // twice at exit.
    static bool registered = false;
    if (registered) return;
    registered = true;
    std::atexit(onProgramExit);
}

void openScreen() {
    // The colour depth is 32 when fullScreen is set and 0 otherwise.
    setGraphicsMode(800, 600, fullScreen ? 32 : 0);
    platform::setBlend(platform::BLEND_ALPHA);
}

void onProgramExit() {
    if (songManager) songManager->pauseChannels();
    savePlayLogs();
}

void quitGame() {
    // If the hook was registered, std::exit runs onProgramExit a second time. Pausing only playing
    // channels and the empty savePlayLogs make that second run harmless.
    onProgramExit();
    if (options) options->Save();
    std::fflush(stdout);
    // Options are saved before the status is read, so any failure that Save notes in saveFailures
    // still turns into status 1.
    std::exit(exitStatusAfterSaves());
}
