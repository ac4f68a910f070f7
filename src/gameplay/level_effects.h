// What the level asks of the world outside the city: the day's map, clients
// and cabs read from their files; music, sounds and the engine loop; the
// screens that run their own frames (the shop, the credits, the award pop-up,
// the yes-or-no dialog); the player's files and the play log; the frame's
// edges and the player's buttons. The game's instance does each with its own
// subsystem; tests and the same-day check put a stand-in in its place.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "frame/tsc.h"

class LevelEffects {
public:
    virtual ~LevelEffects() = default;

    // The day's content, read from the files its level group names.
    virtual void loadMap(const std::string& file);
    virtual void loadClients(const TSCDoc& doc, const std::string& group, const std::vector<std::string>& randomClients);
    virtual void loadCabs(const TSCDoc& doc, const std::string& group);

    // Music slots (0 the level, 1 its end), effects and the engine loop.
    virtual void playMusic(const std::string& file, int slot);
    virtual void stopMusic(int slot);
    virtual void stopAllMusic();
    virtual void stopMagicMusic();
    virtual void playSound(const std::string& id);
    virtual void startEngine();
    virtual void stopEngine();

    // Screens with frames of their own, and what the player keeps.
    virtual void runShop();
    virtual void runCredits();
    virtual bool askYesOrNo(int text);
    // An award given to the player and shown at once.
    virtual void giveAward(int id);
    // The pop-up of an award the player was already given.
    virtual void showAward(int id);
    virtual void saveProfile(const std::string& name);
    virtual void createPlayLog(int reason);

    // The frame's edges: timer and pointer before (answering the frame's
    // delta factor), pointer and present after; the in-level menu's button
    // clicked this frame (0 none) and the right button's press.
    virtual float beginFrame();
    virtual void endFrame(bool drawn);
    virtual int menuClick();
    virtual bool rightPressed();
};

extern LevelEffects* levelEffects;

// The end-of-game credits, set by the game's start-up (the screen lives in the front end).
extern std::function<void()> creditsRoll;
