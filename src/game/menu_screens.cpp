// The screens behind the title menu: the options, and placeholders for the
// rest; play goes through the world map's stand-in straight to the day after
// the last one won.
#include "game/menu_screens.h"

#include "frontend/map_screen.h"
#include "frontend/options_screen.h"
#include "gameplay/stage_loop.h"

std::string currentProfileName() { return ""; }
void ensureProfile() {}
void showProfiles() {}
void showOptions(const std::string& mode) { optionsScreen->pokaz(mode); }
void showCredits() {}
bool runWorldMap() { return mapScreen->selectFromTitle(); }
void runLevels() { runStageLoop(); }
