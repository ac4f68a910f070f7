// The level's figures through their named operations.
#include <gtest/gtest.h>

#include "gameplay/klient.h"
#include "gameplay/level_figures.h"

TEST(LevelFigures, MoneyFlagsOnlyTheHighestNewGoal) {
    TLevelFigures f;
    const TLevelFigures::Values& v = f.values();
    f.setGoals({100, 200, 300, 400, 500});
    f.markGoals(4);  // the fourth is the top one
    EXPECT_EQ(v.topScore, 400);
    EXPECT_EQ(v.gvalue[3], 400);
    EXPECT_EQ(v.goals[3], 100);
    EXPECT_EQ(v.goals[4], 125);
    EXPECT_EQ(f.addMoney(50, 4), -1);
    EXPECT_EQ(f.addMoney(200, 4), 1);  // passes goals 0 and 1 at once
    EXPECT_EQ(v.gachieved[0], 0);
    EXPECT_EQ(f.addMoney(0, 4), 0);    // the lower one on the next addition
    EXPECT_EQ(f.stars(), 1);
    EXPECT_FLOAT_EQ(v.levelScore, 250);
}

TEST(LevelFigures, PickUpsAndDropOffsAreTalliedByMood) {
    TLevelFigures f;
    const TLevelFigures::Values& v = f.values();
    EXPECT_EQ(f.countPickup(MOOD_HAPPY), 0);
    EXPECT_EQ(f.countPickup(MOOD_LATE), 2);
    EXPECT_EQ(f.countPickup(MOOD_LOST), -1);
    EXPECT_EQ(v.earlyPickups + v.ontimePickups + v.latePickups, 2);
    // An assistant's unhappy passenger spoils the day, not the stage's clean record.
    f.countDropOff(MOOD_ONTIME, TLevelFigures::Deliverer::assistant);
    EXPECT_EQ(v.ontimeDropoffs, 1);
    EXPECT_EQ(v.nieHappy, 1);
    EXPECT_EQ(v.bylNiezadowolony, 0);
    EXPECT_EQ(v.customersServed, 1);
    EXPECT_EQ(v.odOstatniegoZrzutu, 5);
    f.countDropOff(MOOD_LATE, TLevelFigures::Deliverer::playerCab);
    EXPECT_EQ(v.lateDropoffs, 1);
    EXPECT_EQ(v.bylNiezadowolony, 1);
    EXPECT_EQ(v.customersServed, 2);
}

TEST(LevelFigures, TheClockTicksOncePerSecondPassed) {
    TLevelFigures f;
    const TLevelFigures::Values& v = f.values();
    f.countDropOff(MOOD_HAPPY, TLevelFigures::Deliverer::playerCab);
    EXPECT_FALSE(f.advanceClock(1000));
    EXPECT_TRUE(f.advanceClock(1001));
    EXPECT_FALSE(f.advanceClock(2001));
    EXPECT_EQ(v.czasGry, 1);
    EXPECT_EQ(v.odOstatniegoZrzutu, 4);
}

// A new day keeps the tallies (they are cleared with the display's
// statistics) but starts the money, the clock, the goals reached and the
// best combo again; the best combo is the highest one seen.
TEST(LevelFigures, ANewDayStartsTheMoneyTheClockTheGoalsAndTheComboAgain) {
    TLevelFigures f;
    const TLevelFigures::Values& v = f.values();
    f.setGoals({10, 20, 30, 40, 50});
    f.markGoals(4);
    f.addMoney(25, 4);
    f.advanceClock(5000);
    f.countCombo(6);
    f.countCombo(3);
    EXPECT_EQ(v.highestCombo, 6);
    f.countClientArrived();
    f.newDay();
    EXPECT_FLOAT_EQ(v.levelScore, 0);
    EXPECT_EQ(v.czasGry, 0);
    EXPECT_EQ(f.stars(), -1);
    EXPECT_EQ(v.highestCombo, 0);
    EXPECT_EQ(v.customersTotal, 1);
}

// A fare and a caught coin each count in their share and in the money at once.
TEST(LevelFigures, FaresAndCaughtTipsCountTheirShareAndTheMoney) {
    TLevelFigures f;
    const TLevelFigures::Values& v = f.values();
    f.setGoals({10, 20, 30, 40, 50});
    f.markGoals(4);
    EXPECT_EQ(f.addFare(8, 4), -1);
    EXPECT_EQ(f.addTipCaught(3, 4), 0);  // 11: the first goal
    f.addTipThrown();
    EXPECT_EQ(v.cashFromFares, 8);
    EXPECT_EQ(v.cashFromTips, 3);
    EXPECT_EQ(v.tipsCollected, 1);
    EXPECT_EQ(v.tipsTotal, 1);
    EXPECT_FLOAT_EQ(v.levelScore, 11);
}
