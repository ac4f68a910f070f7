// The figures of the level being played: the money, the goals, the level
// clock and the tallies the summary shows. Gameplay changes them through the
// named operations, one per event, whoever the event comes from (the cab, an
// assistant, a coin); everyone reads them through values(); the heads-up
// display only reads them and draws, and at the level's end they are written
// into the player's record in one step.
#pragma once

#include <array>
#include <cstddef>

class TProfile;

class TLevelFigures {
public:
    struct Values {
        float levelScore = 0.0f;  // the money earned in the level

        // Goals: as read from the level, then percentages of the top goal.
        std::array<int, 5> goals{};
        std::array<int, 5> gvalue{};
        std::array<int, 5> gachieved{};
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
        std::array<int, 4> responseTimes{};
        int manualFilling = 0, nieHappy = 0, hotSpotUsed = 0, collectorUsed = 0;
        int cashFromFares = 0, cashFromTips = 0, stopedAtGasStation = 0, bylNiezadowolony = 0;
        int amazingCatch = 1;
        std::array<int, 6> usePowerUp{};
    };

    TLevelFigures() = default;
    // Figures as they stand, for a test or a tool that starts from a given day.
    explicit TLevelFigures(const Values& v) : v_(v) {}

    const Values& values() const { return v_; }

    // Who delivered a passenger: only the player's own cab's unhappy
    // passengers spoil the stage's clean record.
    enum class Deliverer { playerCab, assistant };

    // A new day: the money, the clock, the goals reached and the best combo
    // start again.
    void newDay();
    // The day's time limit in seconds and its goals, as the day's file gives them.
    void setTimeLimit(int seconds);
    void setGoals(const std::array<int, 5>& goals);
    // The goals as percentages of the top one, the `goalCount`-th; the
    // amounts are kept in gvalue.
    void markGoals(int goalCount);

    // Adds to the money and flags the highest goal newly reached among the
    // first goalCount; returns its index, or -1 when none was reached.
    int addMoney(float amount, int goalCount);
    // A fare paid: counted as fare cash and added to the money (as addMoney).
    int addFare(int cash, int goalCount);
    // A tip coin thrown, and one caught: its cash counted and added to the money.
    void addTipThrown() { ++v_.tipsTotal; }
    int addTipCaught(int cash, int goalCount);

    // A client appeared in a building, and one left unserved.
    void countClientArrived() { ++v_.customersTotal; }
    void countClientLost() { ++v_.customersLost; }
    // A pick-up rated by the client's mood: 0 early, 1 on time, 2 late, -1 none.
    int countPickup(float mood);
    // A waiting client claimed after `waited` seconds, into its response-time bin.
    void countResponse(int waited);
    // A passenger delivered, rated by mood; the level's end waits a few ticks after it.
    void countDropOff(float mood, Deliverer by);
    // The cab's combo as it stands; the best one is kept.
    void countCombo(int combo);
    // A power-up used from button `slot`; the uses while the goals form shows
    // are cleared.
    void countPowerUp(int slot) { ++v_.usePowerUp[std::size_t(slot)]; }
    void clearPowerUpUses() { v_.usePowerUp = {}; }

    // The one-off events of the day.
    void markEmptyTankFilledByHand() { v_.manualFilling = 1; }
    void markGasStationStop() { v_.stopedAtGasStation = 1; }
    void markHotSpotUsed() { v_.hotSpotUsed = 1; }
    void markCollectorUsed() { v_.collectorUsed = 1; }

    // One clock second once a second has passed since the last tick; false before.
    bool advanceClock(unsigned nowMs);
    // Past the time limit, the clock shows the limit.
    void holdClockAtLimit();
    // The developer's key ends the day: the clock at its limit and ten
    // clients counted as having come.
    void endDayNow();

    // The level's grade: the highest goal reached, -1 for none.
    int stars() const;
    // The day is passed once its score reaches the first goal: the one answer
    // the level's end, the summary and the award checks ask.
    bool passed() const { return v_.levelScore >= float(v_.gvalue[0]); }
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

private:
    Values v_;
};

extern TLevelFigures levelFigures;
