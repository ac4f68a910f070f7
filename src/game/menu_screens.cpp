// The screens behind the title menu: the profile dialogs, the options and the
// credits; play opens the world map.
#include "game/menu_screens.h"

#include "frontend/credits_screen.h"
#include "frontend/map_screen.h"
#include "frontend/options_screen.h"
#include "frontend/profile_dialogs.h"
#include "gameplay/stage_loop.h"
#include "player/profile.h"

void ensureProfile() {
    if (!profile) profileDialogs->pokazNew();
}
void showProfiles() { profileDialogs->pokaz(); }
void showOptions(const std::string& mode) { optionsScreen->pokaz(mode); }
void showCredits() { creditsScreen2->pokaz(); }
// The map keeps a player's progress: without a current player there is no map.
bool runWorldMap() { return profile && mapScreen->mainLoop() != 0; }
void runLevels() { runStageLoop(); }
