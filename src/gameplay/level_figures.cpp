// The level's figures and the operations gameplay changes them through.
#include "gameplay/level_figures.h"

#include <algorithm>

#include "gameplay/klient.h"
#include "player/profile.h"

TLevelFigures levelFigures;

// Example: with gvalue 100 and 200 and the score going from 0 to 250, goal 1 is returned and goal
// 0 waits. A lowered score never clears a flag, and goalCount is at most 5, the arrays' size.
int TLevelFigures::addMoney(float amount, int goalCount) {
    v_.levelScore += amount;
    int reached = -1;
    for (int i = 0; i < goalCount; ++i)
        if (v_.levelScore >= float(v_.gvalue[i]) && !v_.gachieved[i]) reached = i;
    // Only the highest new goal is flagged; a lower one passed at the same
    // time is flagged by the next addition.
    if (reached >= 0) v_.gachieved[reached] = 1;
    return reached;
}

int TLevelFigures::addFare(int cash, int goalCount) {
    v_.cashFromFares += cash;
    return addMoney(float(cash), goalCount);
}

int TLevelFigures::addTipCaught(int cash, int goalCount) {
    v_.cashFromTips += cash;
    ++v_.tipsCollected;
    return addMoney(float(cash), goalCount);
}

int TLevelFigures::countPickup(float mood) {
    // Moods are matched exactly against the three constants; any other value counts nothing and
    // returns -1.
    if (mood == MOOD_HAPPY) return v_.earlyPickups++, 0;
    if (mood == MOOD_ONTIME) return v_.ontimePickups++, 1;
    if (mood == MOOD_LATE) return v_.latePickups++, 2;
    return -1;
}

// Every call, whatever the mood, counts a served customer and restarts the five-tick wait. An
// on-time or late drop-off sets nieHappy, and it sets bylNiezadowolony only when it comes from the
// player's cab.
void TLevelFigures::countDropOff(float mood, Deliverer by) {
    if (mood == MOOD_HAPPY) v_.earlyDropoffs++;
    if (mood == MOOD_ONTIME || mood == MOOD_LATE) {
        (mood == MOOD_ONTIME ? v_.ontimeDropoffs : v_.lateDropoffs)++;
        v_.nieHappy = 1;
        if (by == Deliverer::playerCab) v_.bylNiezadowolony = 1;
    }
    v_.customersServed++;
    v_.odOstatniegoZrzutu = 5;
}

void TLevelFigures::countCombo(int combo) { v_.highestCombo = std::max(v_.highestCombo, combo); }

// Ticks only when more than 1000 ms have passed: with lastMS 5000, a now of 6000 gives false and
// 6001 gives true. Each call counts at most one second, and lastMS jumps to now, so a long gap
// counts once. The drop-off wait stops at 0.
bool TLevelFigures::advanceClock(unsigned nowMs) {
    if (v_.lastMS + 1000 >= nowMs) return false;
    ++v_.czasGry;
    v_.odOstatniegoZrzutu = std::max(0, v_.odOstatniegoZrzutu - 1);
    v_.lastMS = nowMs;
    return true;
}

void TLevelFigures::holdClockAtLimit() { v_.czasGry = std::min(v_.czasGry, v_.czas); }

void TLevelFigures::endDayNow() {
    v_.czasGry = v_.czas;
    v_.customersTotal = 10;
}

// The tallies, flags, time limit and goal amounts stay as they are.
void TLevelFigures::newDay() {
    v_.levelScore = 0.0f;
    v_.czasGry = 0;
    v_.gachieved = {};
    v_.highestCombo = 0;
}

void TLevelFigures::setTimeLimit(int seconds) { v_.czas = seconds; }
void TLevelFigures::setGoals(const std::array<int, 5>& goals) { v_.goals = goals; }

// goalCount is 1 to 5. With goals 100, 200, 300, 400, 500 and goalCount 3, the top is 300 and the
// goals become 33, 66, 100, 133, 166 by integer division. A top of 0 gives all zeros, and a second
// call would convert the percentages again.
void TLevelFigures::markGoals(int goalCount) {
    v_.topScore = v_.goals[size_t(goalCount - 1)];
    for (int i = 0; i < 5; ++i) {
        v_.gvalue[i] = v_.goals[i];
        v_.goals[i] = v_.topScore > 0 ? v_.goals[i] * 100 / v_.topScore : 0;
    }
}

void TLevelFigures::countResponse(int waited) {
    // By seconds waited: up to 1 goes to bin 0, 2 to 3 to bin 1, 4 to 6 to bin 2, and more to bin
    // 3.
    int bin = 3;
    if (waited <= 6) bin = 2;
    if (waited <= 3) bin = 1;
    if (waited <= 1) bin = 0;
    v_.responseTimes[bin]++;
}

int TLevelFigures::stars() const {
    for (int i = 4; i >= 0; --i)
        if (v_.gachieved[i]) return i;
    return -1;
}

// The score and best combo are cleared by newDay, and the power-up uses by clearPowerUpUses.
void TLevelFigures::clearTallies() {
    v_.customersServed = v_.customersTotal = v_.customersLost = 0;
    v_.earlyPickups = v_.ontimePickups = v_.latePickups = 0;
    v_.earlyDropoffs = v_.ontimeDropoffs = v_.lateDropoffs = 0;
    v_.tipsTotal = v_.tipsCollected = 0;
    for (int& t : v_.responseTimes) t = 0;
}

void TLevelFigures::clearFlags() {
    // amazingCatch starts at 1 and stays there until recordInto finds a coin missed.
    v_.manualFilling = v_.nieHappy = v_.hotSpotUsed = v_.cashFromFares = v_.cashFromTips = 0;
    v_.collectorUsed = v_.stopedAtGasStation = v_.bylNiezadowolony = 0;
    v_.amazingCatch = 1;
}

namespace {
void addTotals(const TLevelFigures::Values& f, TProfile& player, int miles) {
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
    // The level's time limit is added, not the seconds played.
    player.timePlayed += f.czas;
    player.faresReceived += f.cashFromFares;
    player.customers += f.customersServed;
    player.totalTips += f.tipsTotal;
    player.tipsCollected += f.tipsCollected;
    player.cashFromTips += f.cashFromTips;
    // The share is taken over the lifetime totals just added, and is 0 before any coin has been
    // thrown.
    player.tipCatch = player.totalTips == 0 ? 0.0f : float(player.tipsCollected) / float(player.totalTips);
    int* uses[6] = {&player.useOfPowerUp1, &player.useOfPowerUp2, &player.useOfPowerUp3,
                    &player.useOfPowerUp4, &player.useOfPowerUp5, &player.useOfPowerUp6};
    for (int i = 0; i < 6; ++i) *uses[i] += f.usePowerUp[i];
}
}  // namespace

// The stage's flags are set once the day is recorded, so the first day of a
// stage, which makes its record, counts too.
void TLevelFigures::recordInto(TProfile& player, int miles, int stageId, int day) {
    if (v_.tipsCollected != v_.tipsTotal) v_.amazingCatch = 0;
    addTotals(v_, player, miles);
    player.zapiszLevel(stageId, day, int(v_.levelScore), stars(), 0);
    // The flags go to the player's current stage, not to the stageId passed in. They can only
    // lower amazingCatch and raise collectorUsed.
    if (TStageData* stage = player.getStageData(player.aktualnyStage)) {
        if (!v_.amazingCatch) stage->amazingCatch = 0;
        if (v_.collectorUsed) stage->collectorUsed = 1;
    }
}
