// The few steps on the city that more than one place asks for: the HUD's
// power-up buttons following the owned counts, the player's cab's fuel, and
// the shop's copies of the upgrades restored when a level restarts.
// Everything that reaches outside the city goes through the level's effects
// (level_effects.h) instead.
#pragma once
#include <functional>
#include <string>

class LevelServices {
public:
    // The HUD's power-up buttons follow the owned counts (after the shop).
    void checkPowerUps();
    // The player's cab between levels, and the shop's copies of the
    // upgrades, restored when a level restarts.
    void setCabFuel(float fuel);
    void restoreShopCopies();
};

extern LevelServices levelServices;

// The world map's message pop-up (title, text, mode: 1 over the level), set
// by the game's start-up.
extern std::function<int(const std::string&, const std::string&, int)> messagePopUp;
