// Filling a play-log record from the level's figures, the display's grade,
// the world map, the player and the owned upgrades.
#include "gameplay/play_log_record.h"

#include <array>

#include "frame/play_log.h"
#include "frame/program.h"
#include "gameplay/hud.h"
#include "gameplay/level_figures.h"
#include "gameplay/world_map.h"
#include "player/profile.h"
#include "player/upgrade_item.h"
#include "player/upgrade_manager.h"

namespace {

enum Improvement { kGasTank, kSeats, kEngine, kTyres };

// Each power-up kind: the count held at the day's start, and 1 when there
// were some then and none are left now.
void fillPowerUps(TLog& l, const TUpgradeManager& start, const TUpgradeManager& now) {
    std::array<int, 3>* kinds[6] = {&l.propaganda, &l.hotspot, &l.music, &l.call, &l.gastank, &l.turbo};
    for (int i = 0; i < 6; ++i) {
        (*kinds[i])[0] = start.pwrUps[i];
        (*kinds[i])[1] = start.pwrUps[i] != 0 && now.pwrUps[i] == 0 ? 1 : 0;
    }
}

// The names of the improvements changed since the day's start, tyres first.
std::string changedImprovements(const TUpgradeManager& start, const TUpgradeManager& now) {
    std::string names;
    for (int kind : {kTyres, kGasTank, kEngine, kSeats}) {
        if (start.improv[kind] != now.improv[kind]) names += improvementTexts[kind] + ", ";
        if (kind == kTyres && names.empty()) names.push_back('-');
    }
    return names;
}

// Response-time shares in whole percent, and the improvements changed, when
// the day recorded a response time and its start is known.
void fillSinceStart(TLog& l, const TUpgradeManager& start, const TUpgradeManager& now) {
    const TLevelFigures::Values& f = levelFigures.values();
    const int total = f.responseTimes[0] + f.responseTimes[1] + f.responseTimes[2] + f.responseTimes[3];
    if (total == 0 || !now.logData) return;
    for (int i = 0; i < 4; ++i) l.responseTimes[size_t(i)] = float(f.responseTimes[i] * 100 / total);
    l.improvements = changedImprovements(start, now);
}

}  // namespace

void fillPlayLog(TLog& l) {
    const TLevelFigures::Values& f = levelFigures.values();
    l.ver = versionText;
    if (profile) {
        l.user = profile->nazwa;
        l.assistant = profile->wybranyAssistant;
        l.tipper = profile->wybranyTipper;
    }
    if (worldMap) {
        l.stage = worldMap->stageId();
        l.level = worldMap->aktualnyLevel;
    }
    l.lScore = int(f.levelScore);
    if (hud) l.bar = hud->sprawdzIleGwiazdek() + 2;
    l.goal = f.gvalue[0];
    l.levelFinished = float(f.gvalue[0]) < f.levelScore && f.czasGry >= f.czas ? 1 : 0;
    l.timeTotal = f.czas;
    l.timePlayed = f.czasGry;
    l.totalCustomers = f.customersTotal;
    l.cLost = f.customersLost;
    l.cServed = f.customersServed;
    l.pickEarly = f.earlyPickups;
    l.pickOnTime = f.ontimePickups;
    l.pickLate = f.latePickups;
    l.dropEarly = f.earlyDropoffs;
    l.dropOnTime = f.ontimeDropoffs;
    l.dropLate = f.lateDropoffs;
    l.tipsCollected = float(f.tipsCollected);
    l.highestCombo = f.highestCombo;
    if (!upgradeManager) return;
    const TUpgradeManager& now = *upgradeManager;
    l.tires = now.improv[kTyres];
    l.seats = now.improv[kSeats];
    l.engine = now.improv[kEngine];
    l.tank = now.improv[kGasTank];
    TUpgradeManager start;  // as the shop left them before the day
    if (now.logData) start.getFromTSC(now.logData);
    fillPowerUps(l, start, now);
    fillSinceStart(l, start, now);
}
