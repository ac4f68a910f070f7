// What the level sequencer and the in-level loop do to the city, in the order
// they ask it: the level's clear, one frame of play, the in-level menu with
// its dialogs, the scene and its drawing. Everything that reaches outside the
// city goes through the level's effects (level_effects.h) instead.
#pragma once
#include <functional>
#include <string>

class LevelServices {
public:
    // The level clear, in the order the sequencer calls it.
    void clearCaptions();
    void clearWeather();
    void clearTrails();
    void clearMap();  // the map's lists and the road-section registry
    void clearClients();
    void clearCabs();
    void clearRouteDisplay();
    void clearTips();
    void loadLevelEndForm();
    // The HUD's power-up buttons follow the owned counts (after the shop).
    void checkPowerUps();
    void removeAssistants();
    void clearHeliPackages();
    void resetFuelWarning();

    // The player's cab between levels, and the shop's copies of the
    // upgrades, restored when a level restarts.
    void setCabFuel(float fuel);
    void addCabCombo();
    void restoreShopCopies();

    // One frame of play: stop signs, power-ups, cabs, buildings, clients,
    // captions, tip coins, sparks, assistants, the helicopter, in that order.
    void updatePlay();
    void updateBuildings();
    void updateTip();
    void setMagnet(bool on);
    void clearWaitingClients();
    void updateParticles();
    // After the frame's play and before its drawing: the trail eaten behind
    // the cab, the pointer outlined over a lit building, the waiting faces,
    // the cabs' bodies and seat blinks, the display's look-only animations.
    void updateScene();

    // The in-level menu form: its update and reset; the dialogs its buttons open.
    void updateMenuForm();
    void resetMenuForm();
    void setMenuFormAlpha(float alpha);
    void drawMenuForm() const;
    void runHelpTips();
    void runTipsPanel();
    void runInGameOptions();
    // The how-to-play pop-up over the held level, until it is clicked away.
    void runRightClickHelp();
    void spawnCountdown(int index);
    void giveBackPickedPowerUp();
    void setAssistant(int slot);
    void dropTipCoin();
    void startHelicopter();

    // The scene: map background, decor and streets; the world on the draw
    // queue (trails, buildings, weather, clients, cabs); what is queued above
    // the HUD (captions, coins, assistants, particles, packages); the queue
    // itself; what is drawn over it (helicopter, help box, sparks).
    void drawMap() const;
    void queueWorld() const;
    void queueOverHud() const;
    void drawQueue() const;
    void drawOverQueue() const;
    // The out-of-fuel box's step, once a frame of the in-level loop.
    void updateHelpBox();
};

extern LevelServices levelServices;

// The world map's message pop-up (title, text, mode: 1 over the level), set
// by the game's start-up.
extern std::function<int(const std::string&, const std::string&, int)> messagePopUp;
