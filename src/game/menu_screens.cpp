// The screens behind the title menu: the profile dialogs, the options, and
// placeholders for the rest; play goes through the world map's stand-in
// straight to the day after the last one won.
#include "game/menu_screens.h"

#include "frontend/map_screen.h"
#include "frontend/options_screen.h"
#include "frontend/profile_dialogs.h"
#include "gameplay/stage_loop.h"
#include "player/profile.h"

std::string currentProfileName() { return profile ? profile->nazwa : ""; }
void ensureProfile() {
    if (!profile) profileDialogs->pokazNew();
}
void showProfiles() { profileDialogs->pokaz(); }
void showOptions(const std::string& mode) { optionsScreen->pokaz(mode); }
void showCredits() {}
bool runWorldMap() { return mapScreen->selectFromTitle(); }
void runLevels() { runStageLoop(); }
