// The screens behind the title menu and the player's profile, as the title
// loop reaches them: the profile dialogs, the options and the credits. Play
// opens the world map.
#pragma once
#include <string>

void ensureProfile();              // asks for a new profile while none exists
void showProfiles();
void showOptions(const std::string& mode);
void showCredits();
bool runWorldMap();  // true when a day was chosen on the world map and loaded
void runLevels();
