// Placeholders for the screens behind the title menu; play goes through the
// world map's stand-in straight to the day after the last one won.
#include "frame/menu_screens.h"

#include "frontend/map_screen.h"
#include "player/profile.h"
#include "gameplay/stage_loop.h"

std::string currentProfileName() { return profile ? profile->nazwa : ""; }
void ensureProfile() {}
void showProfiles() {}
void showOptions(const std::string&) {}
void showCredits() {}
bool runWorldMap() { return mapScreen->selectFromTitle(); }
void runLevels() { runStageLoop(); }
