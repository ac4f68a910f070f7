// The settings many files read (the base directory, the version, the
// developer flag, the greeting, the pause state and font), the global hot
// keys, the pause screen and the two ways the program ends. The start-up
// itself is in game/run.h.
#pragma once
#include <string>

#include "platform/bmfont.h"

extern std::string BDIR;         // put before every content path; always empty
extern const std::string versionText;
extern int developerMode;        // "cheats.txt" existed at start-up
extern std::string helloText;
extern int pauseScreenActive;
extern platform::BitmapFontPtr pauseFont;

// Whether the developer switch "cheats.txt" is in the working directory now.
bool developerSwitchPresent();
[[noreturn]] void quitGame();
void onProgramExit();
// Registers onProgramExit to run at exit, once.
void registerExitHook();
void checkGlobalHotkeys();
void appEventHook();
void runPauseScreen();

// Opens the display in the mode the options hold, in alpha blending.
void openScreen();

// Sets the caption of the full-screen check box "6" of both options forms;
// start-up's `loadOptionsForms` installs it once both forms are loaded, until
// then it does nothing.
extern void (*fullScreenCaptionHook)(const std::string& caption);
