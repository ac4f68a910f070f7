// What the heads-up display asks of the rest of the game: tip coins in the
// air, goal captions, assistants with passengers, the running power-ups and
// their buttons, and the award checks. Tests replace the instance with a
// recorder. The virtual functions are the ones a recorder answers;
// the others always reach the game.
#pragma once
#include <functional>

#include "platform/draw.h"

class HudServices {
public:
    virtual ~HudServices() = default;
    // A tip coin is still flying: the level end waits for it.
    virtual bool tipCoinsInAir();
    // An assistant still carries a passenger.
    bool assistantsCarrying();
    // The caption of a goal just reached.
    virtual void goalCaption(const platform::Image& label);
    // At the level end: running power-ups are switched off or given back.
    void endPowerUps();
    // The award checks, in their order, after a passed level; each award
    // due goes to `give` at once, so it counts for the checks after it.
    void awardChecks(const std::function<void(int id)>& give);
    // Power-up buttons on the dashboard: their update and drawing.
    void updatePowerUpButtons();
    void drawPowerUpButtons() const;
};

extern HudServices* hudServices;
