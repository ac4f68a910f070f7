// What the level sequencer and the in-level loop ask of the rest of the game,
// in the order they ask it: the level's clear and load, music and effects,
// one frame of play, the in-level menu with its dialogs, the scene, and the
// frame around it. The base class does it with the game's own subsystems.
// Tests replace the instance with a recorder to see the order of the calls:
// what the recorder or the same-day check replaces is virtual, the rest not.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "frame/tsc.h"


class LevelServices {
public:
    virtual ~LevelServices() = default;

    // The level clear and the level load, in the order the sequencer calls them.
    virtual void clearCaptions();
    virtual void clearWeather();
    virtual void stopEngine();
    virtual void clearTrails();
    virtual void clearMap();  // the map's lists and the road-section registry
    virtual void clearClients();
    virtual void clearCabs();
    virtual void clearRouteDisplay();
    virtual void clearTips();
    virtual void loadLevelEndForm();
    virtual void loadMap(const std::string& file);
    virtual void loadClients(const TSCDoc& doc, const std::string& group, const std::vector<std::string>& randomClients);
    virtual void loadCabs(const TSCDoc& doc, const std::string& group);
    // The HUD's power-up buttons follow the owned counts (after the shop).
    virtual void checkPowerUps();
    virtual void removeAssistants();
    virtual void clearHeliPackages();
    virtual void resetFuelWarning();

    // Music slots (0 the level, 1 its end), effects and the engine loop.
    virtual void playMusic(const std::string& file, int slot);
    virtual void stopMusic(int slot);
    virtual void stopAllMusic();
    virtual void stopMagicMusic();
    virtual void playSound(const std::string& id);
    virtual void startEngine();

    // Between levels: the shop, the player's cab, awards, credits, the
    // profile file and the play log.
    virtual void runShop();
    virtual void setCabFuel(float fuel);
    virtual void addCabCombo();
    virtual void giveAward(int id);
    virtual void saveProfile(const std::string& name);
    virtual void runCredits();
    virtual void createPlayLog(int reason);
    // The shop's copies of the upgrades: restored when a level restarts.
    void restoreShopCopies();

    // One frame of play: stop signs, power-ups, cabs, buildings, clients,
    // captions, tip coins, sparks, assistants, the helicopter, in that order.
    virtual void updatePlay();
    void updateBuildings();
    void updateTip();
    void setMagnet(bool on);
    void clearWaitingClients();
    void updateParticles();
    // After the frame's play and before its drawing: the trail eaten behind
    // the cab, the pointer outlined over a lit building, the waiting faces,
    // the cabs' bodies and seat blinks, the display's look-only animations.
    virtual void updateScene();

    // The in-level menu form: its update, the button clicked this frame (0
    // none) and its reset; the dialogs its buttons open.
    virtual void updateMenuForm();
    virtual int menuClick();
    virtual void resetMenuForm();
    virtual void setMenuFormAlpha(float alpha);
    virtual void drawMenuForm() const;
    void runHelpTips();
    void runTipsPanel();
    virtual bool askYesOrNo(int text);
    void runInGameOptions();
    // The how-to-play pop-up over the held level, until it is clicked away.
    void runRightClickHelp();
    virtual void spawnCountdown(int index);
    void giveBackPickedPowerUp();
    void setAssistant(int slot);
    void dropTipCoin();
    void startHelicopter();

    // The scene: map background, decor and streets; the world on the draw
    // queue (trails, buildings, weather, clients, cabs); what is queued above
    // the HUD (captions, coins, assistants, particles, packages); the queue
    // itself; what is drawn over it (helicopter, help box, sparks).
    virtual void drawMap() const;
    virtual void queueWorld() const;
    virtual void queueOverHud() const;
    virtual void drawQueue() const;
    virtual void drawOverQueue() const;
    // The out-of-fuel box's step, once a frame of the in-level loop.
    virtual void updateHelpBox();

    // The frame around it: timer and pointer before (answering the frame's
    // delta factor), pointer and present after.
    virtual float beginFrame();
    virtual void endFrame(bool drawn);
    virtual bool rightPressed();
};

extern LevelServices* levelServices;

// The end-of-game credits, set by the game's start-up (the screen lives in the front end).
extern std::function<void()> creditsRoll;
// The world map's message pop-up (title, text, mode: 1 over the level), set
// by the game's start-up.
extern std::function<int(const std::string&, const std::string&, int)> messagePopUp;
