// The level's figures and the operations gameplay changes them through.
#include "gameplay/level_figures.h"

#include <algorithm>

#include "gameplay/klient.h"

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

int TLevelFigures::countPickup(float mood) {
    if (mood == MOOD_HAPPY) return earlyPickups++, 0;
    if (mood == MOOD_ONTIME) return ontimePickups++, 1;
    if (mood == MOOD_LATE) return latePickups++, 2;
    return -1;
}

void TLevelFigures::countDropOff(float mood) {
    if (mood == MOOD_HAPPY) earlyDropoffs++;
    if (mood == MOOD_ONTIME || mood == MOOD_LATE) {
        (mood == MOOD_ONTIME ? ontimeDropoffs : lateDropoffs)++;
        nieHappy = bylNiezadowolony = 1;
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
