// The level's figures and the operations gameplay changes them through.
#include "gameplay/level_figures.h"

#include <algorithm>

#include "gameplay/klient.h"
#include "player/profile.h"

TLevelFigures levelFigures;

int TLevelFigures::addMoney(float amount, int goalCount) {
    levelScore += amount;
    int reached = -1;
    for (int i = 0; i < goalCount; ++i)
        if (levelScore >= float(gvalue[i]) && !gachieved[i]) reached = i;
    // Only the highest new goal is flagged; a lower one passed at the same
    // time is flagged by the next addition.
    if (reached >= 0) gachieved[reached] = 1;
    return reached;
}

int TLevelFigures::addFare(int cash, int goalCount) {
    cashFromFares += cash;
    return addMoney(float(cash), goalCount);
}

int TLevelFigures::addTipCaught(int cash, int goalCount) {
    cashFromTips += cash;
    ++tipsCollected;
    return addMoney(float(cash), goalCount);
}

int TLevelFigures::countPickup(float mood) {
    if (mood == MOOD_HAPPY) return earlyPickups++, 0;
    if (mood == MOOD_ONTIME) return ontimePickups++, 1;
    if (mood == MOOD_LATE) return latePickups++, 2;
    return -1;
}

void TLevelFigures::countDropOff(float mood, Deliverer by) {
    if (mood == MOOD_HAPPY) earlyDropoffs++;
    if (mood == MOOD_ONTIME || mood == MOOD_LATE) {
        (mood == MOOD_ONTIME ? ontimeDropoffs : lateDropoffs)++;
        nieHappy = 1;
        if (by == Deliverer::playerCab) bylNiezadowolony = 1;
    }
    customersServed++;
    odOstatniegoZrzutu = 5;
}

bool TLevelFigures::advanceClock(unsigned nowMs) {
    if (lastMS + 1000 >= nowMs) return false;
    ++czasGry;
    odOstatniegoZrzutu = std::max(0, odOstatniegoZrzutu - 1);
    lastMS = nowMs;
    return true;
}

void TLevelFigures::markGoals() {
    for (int i = 0; i < 5; ++i) {
        gvalue[i] = goals[i];
        goals[i] = topScore > 0 ? goals[i] * 100 / topScore : 0;
    }
}

void TLevelFigures::countResponse(int waited) {
    int bin = 3;
    if (waited <= 6) bin = 2;
    if (waited <= 3) bin = 1;
    if (waited <= 1) bin = 0;
    responseTimes[bin]++;
}

int TLevelFigures::stars() const {
    for (int i = 4; i >= 0; --i)
        if (gachieved[i]) return i;
    return -1;
}

void TLevelFigures::clearTallies() {
    customersServed = customersTotal = customersLost = 0;
    earlyPickups = ontimePickups = latePickups = 0;
    earlyDropoffs = ontimeDropoffs = lateDropoffs = 0;
    tipsTotal = tipsCollected = 0;
    for (int& t : responseTimes) t = 0;
}

void TLevelFigures::clearFlags() {
    manualFilling = nieHappy = hotSpotUsed = cashFromFares = cashFromTips = 0;
    collectorUsed = stopedAtGasStation = bylNiezadowolony = 0;
    amazingCatch = 1;
}

namespace {
void addTotals(const TLevelFigures& f, TProfile& player, int miles) {
    player.miles += miles;
    player.played++;
    for (int i = 0; i < 4; ++i) player.responseTimes[i] += float(f.responseTimes[i]);
    const int pickUps[3] = {f.earlyPickups, f.ontimePickups, f.latePickups};
    const int dropOffs[3] = {f.earlyDropoffs, f.ontimeDropoffs, f.lateDropoffs};
    for (int i = 0; i < 3; ++i) {
        player.pickUps[i] += pickUps[i];
        player.dropOffs[i] += dropOffs[i];
    }
    player.countStars();
    player.timePlayed += f.czas;
    player.faresReceived += f.cashFromFares;
    player.customers += f.customersServed;
    player.totalTips += f.tipsTotal;
    player.tipsCollected += f.tipsCollected;
    player.cashFromTips += f.cashFromTips;
    player.tipCatch = player.totalTips == 0 ? 0.0f : float(player.tipsCollected) / float(player.totalTips);
    int* uses[6] = {&player.useOfPowerUp1, &player.useOfPowerUp2, &player.useOfPowerUp3,
                    &player.useOfPowerUp4, &player.useOfPowerUp5, &player.useOfPowerUp6};
    for (int i = 0; i < 6; ++i) *uses[i] += f.usePowerUp[i];
}
}  // namespace

// The stage's flags are set once the day is recorded, so the first day of a
// stage, which makes its record, counts too.
void TLevelFigures::recordInto(TProfile& player, int miles, int stageId, int day) {
    if (tipsCollected != tipsTotal) amazingCatch = 0;
    addTotals(*this, player, miles);
    player.zapiszLevel(stageId, day, int(levelScore), stars(), 0);
    if (TStageData* stage = player.getStageData(player.aktualnyStage)) {
        if (!amazingCatch) stage->amazingCatch = 0;
        if (collectorUsed) stage->collectorUsed = 1;
    }
}
