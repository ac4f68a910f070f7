// The figures of the level being played: the money, the goals, the level
// clock and the tallies the summary shows. Gameplay changes them through the
// named operations, one per event, whoever the event comes from (the cab, an
// assistant, a coin); the heads-up display only reads them and draws, and at
// the level's end they are written into the player's record in one step.
#pragma once

class TProfile;

struct TLevelFigures {
    float levelScore = 0.0f;  // the money earned in the level

    // Goals: as read from the level, then percentages of the top goal.
    int goals[5] = {0, 0, 0, 0, 0};
    int gvalue[5] = {0, 0, 0, 0, 0};
    int gachieved[5] = {0, 0, 0, 0, 0};
    int topScore = 0;

    // Level clock.
    int czas = 0;     // the level time in seconds
    int czasGry = 0;  // seconds played
    unsigned lastMS = 0;  // the last clock tick
    int odOstatniegoZrzutu = 0;  // clock ticks still to wait after the last drop-off

    // Statistics of the level.
    int highestCombo = 0;
    int customersServed = 0, customersTotal = 0, customersLost = 0;
    int earlyPickups = 0, ontimePickups = 0, latePickups = 0;
    int earlyDropoffs = 0, ontimeDropoffs = 0, lateDropoffs = 0;
    int tipsTotal = 0, tipsCollected = 0;
    int responseTimes[4] = {0, 0, 0, 0};
    int manualFilling = 0, nieHappy = 0, hotSpotUsed = 0, collectorUsed = 0;
    int cashFromFares = 0, cashFromTips = 0, stopedAtGasStation = 0, bylNiezadowolony = 0;
    int amazingCatch = 1;
    int usePowerUp[6] = {0, 0, 0, 0, 0, 0};

    // Who delivered a passenger: only the player's own cab's unhappy
    // passengers spoil the stage's clean record.
    enum class Deliverer { playerCab, assistant };

    // Adds to the money and flags the highest goal newly reached among the
    // first goalCount; returns its index, or -1 when none was reached.
    int addMoney(float amount, int goalCount);
    // A fare paid: counted as fare cash and added to the money (as addMoney).
    int addFare(int cash, int goalCount);
    // A tip coin thrown, and one caught: its cash counted and added to the money.
    void addTipThrown() { ++tipsTotal; }
    int addTipCaught(int cash, int goalCount);
    // A pick-up rated by the client's mood: 0 early, 1 on time, 2 late, -1 none.
    int countPickup(float mood);
    // A waiting client claimed after `waited` seconds, into its response-time bin.
    void countResponse(int waited);
    // A passenger delivered, rated by mood; the level's end waits a few ticks after it.
    void countDropOff(float mood, Deliverer by);
    // One clock second once a second has passed since the last tick; false before.
    bool advanceClock(unsigned nowMs);
    // The goals as percentages of the top goal, the amounts kept in gvalue.
    void markGoals();
    // The level's grade: the highest goal reached, -1 for none.
    int stars() const;
    // The day is passed once its score reaches the first goal: the one answer
    // the level's end, the summary and the award checks ask.
    bool passed() const { return levelScore >= float(gvalue[0]); }
    // The tallies cleared for a new level.
    void clearTallies();
    // The one-off flags and the cash split cleared for a new level.
    void clearFlags();

    // The finished level goes into the player's record: the lifetime totals
    // take `miles` driven by the player's cab, the level's time limit, every
    // tally, the tip-catch share and the power-ups used; the day's result is
    // recorded; and the record of the stage being played takes the catch and
    // collector flags. A coin missed clears the level's amazing catch first.
    void recordInto(TProfile& player, int miles, int stageId, int day);
};

extern TLevelFigures levelFigures;
