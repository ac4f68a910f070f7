// The screens behind the title menu: placeholders for the profiles, options
// and credits; play opens the world map.
#include "game/menu_screens.h"

#include "frontend/map_screen.h"
#include "gameplay/stage_loop.h"

std::string currentProfileName() { return ""; }
void ensureProfile() {}
void showProfiles() {}
void showOptions(const std::string&) {}
void showCredits() {}
bool runWorldMap() { return mapScreen->mainLoop() != 0; }
void runLevels() { runStageLoop(); }
