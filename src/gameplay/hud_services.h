// What the heads-up display asks of the rest of the game: tip coins in the
// air and goal captions (the game's own), assistants with passengers, the
// profile's power-ups, statistics and award checks and the world map's day
// text (until those are built, the answers of a level with no assistants and
// no power-ups). Tests replace the instance with a recorder.
#pragma once
#include <string>

#include "platform/draw.h"

class THUD;

class HudServices {
public:
    virtual ~HudServices() = default;
    // A tip coin is still flying: the level end waits for it.
    virtual bool tipCoinsInAir();
    // An assistant still carries a passenger.
    virtual bool assistantsCarrying();
    // The caption of a goal just reached.
    virtual void goalCaption(const platform::Image& label);
    // At the level end: running power-ups are switched off or given back.
    virtual void endPowerUps();
    // The profile's statistics take the level's counters.
    virtual void recordStatistics(const THUD& hud) {}
    // The award checks, in their order, after a passed level.
    virtual void awardChecks();
    // The world map's caption of a stage's day.
    virtual std::string levelTxtData(int stageId, int day) { return ""; }
    // Power-up buttons on the dashboard: their update and drawing.
    virtual void updatePowerUpButtons();
    virtual void drawPowerUpButtons();
};

extern HudServices* hudServices;
