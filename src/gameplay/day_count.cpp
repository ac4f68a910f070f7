// A finished day counted whole: its statistics, record, awards, money and
// progress reach the player together, before the one save of the summary, so
// a game closed at any moment keeps the whole day or none of it. The awards'
// pop-ups wait for the summary's button.
#include <functional>
#include <string>
#include <utility>

#include "gameplay/hud.h"
#include "gameplay/hud_services.h"
#include "gameplay/level_effects.h"
#include "gameplay/level_sequencer.h"
#include "gameplay/taxi.h"
#include "gameplay/taxi_manager.h"
#include "gameplay/world_map.h"
#include "platform/diagnostics.h"
#include "player/award_list.h"
#include "player/profile.h"

namespace {
// While it lives, an award the player's files give (a record saved for its
// fifth time) is held like the day's others instead of popping up at once.
class HeldProfileAwards {
public:
    explicit HeldProfileAwards(std::function<void(int id)> hold)
        : kept(std::exchange(profileLinks.giveAward, std::move(hold))) {}
    ~HeldProfileAwards() { profileLinks.giveAward = std::move(kept); }
    HeldProfileAwards(const HeldProfileAwards&) = delete;
    HeldProfileAwards& operator=(const HeldProfileAwards&) = delete;

private:
    std::function<void(int id)> kept;
};
}  // namespace

void THUD::countDay() {
    dayAwards.clear();
    const auto hold = [this](int id) { holdAward(id); };
    HeldProfileAwards held(hold);
    const TTaxi* cab = playerTaxi();
    levelFigures.recordInto(*profile, cab ? cab->mile : 0, worldMap->stageId(), worldMap->aktualnyLevel);
    if (!levelFigures.passed()) return;
    dajAwardy();
    levelSequencer->countWonDay(hold);
}

void THUD::dajAwardy() {
    if (!levelFigures.passed()) return;
    hudServices->awardChecks([this](int id) { holdAward(id); });
}

void THUD::holdAward(int id) {
    if (!profile || !TAward::getAwardById(id)) {
        platform::diagnostic("award " + std::to_string(id) + " has no definition: nothing given\n");
        return;
    }
    profile->addAward(id);
    dayAwards.push_back(id);
}

void THUD::showDayAwards() {
    for (int id : std::exchange(dayAwards, {})) levelEffects->showAward(id);
}
