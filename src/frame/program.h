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
[[noreturn]] void runGame();
[[noreturn]] void quitGame();
void onProgramExit();
void checkGlobalHotkeys();
void appEventHook();
void runPauseScreen();
