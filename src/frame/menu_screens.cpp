// Placeholders for the screens behind the title menu.
#include "frame/menu_screens.h"

std::string currentProfileName() { return ""; }
void ensureProfile() {}
void showProfiles() {}
void showOptions(const std::string&) {}
void showCredits() {}
bool runWorldMap() { return false; }
void runLevels() {}
