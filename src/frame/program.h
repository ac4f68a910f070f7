// The program's spine: entry, start-up, the title loop, the global hot keys,
// the pause screen and the two ways the program ends.
#pragma once
#include <string>

extern std::string BDIR;         // put before every content path; always empty
extern const std::string versionText;
extern int developerMode;        // "cheats.txt" existed at start-up
extern std::string helloText;
extern int pauseScreenActive;

void programEntry();
// Everything from starting the platform to the first title frame.
void startUp();
[[noreturn]] void runGame();
[[noreturn]] void quitGame();
void onProgramExit();
void checkGlobalHotkeys();
void appEventHook();
void runPauseScreen();

// Opens the display in the mode the options hold, in alpha blending.
void openScreen();

// Sets the caption of the full-screen check box "6" of both options forms;
// the options screens install it, until then it does nothing.
extern void (*fullScreenCaptionHook)(const std::string& caption);
