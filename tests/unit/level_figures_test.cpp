// The level's figures through their named operations.
#include <gtest/gtest.h>

#include "gameplay/klient.h"
#include "gameplay/level_figures.h"

TEST(LevelFigures, MoneyFlagsOnlyTheHighestNewGoal) {
    TLevelFigures f;
    for (int i = 0; i < 5; ++i) f.goals[i] = (i + 1) * 100;
    f.topScore = 400;
    f.markGoals();
    EXPECT_EQ(f.gvalue[3], 400);
    EXPECT_EQ(f.goals[3], 100);
    EXPECT_EQ(f.addMoney(50, 4), -1);
    EXPECT_EQ(f.addMoney(200, 4), 1);  // passes goals 0 and 1 at once
    EXPECT_EQ(f.gachieved[0], 0);
    EXPECT_EQ(f.addMoney(0, 4), 0);    // the lower one on the next addition
    EXPECT_EQ(f.stars(), 1);
    EXPECT_FLOAT_EQ(f.levelScore, 250);
}

TEST(LevelFigures, PickUpsAndDropOffsAreTalliedByMood) {
    TLevelFigures f;
    EXPECT_EQ(f.countPickup(MOOD_HAPPY), 0);
    EXPECT_EQ(f.countPickup(MOOD_LATE), 2);
    EXPECT_EQ(f.countPickup(MOOD_LOST), -1);
    EXPECT_EQ(f.earlyPickups + f.ontimePickups + f.latePickups, 2);
    // An assistant's unhappy passenger spoils the day, not the stage's clean record.
    f.countDropOff(MOOD_ONTIME, TLevelFigures::Deliverer::assistant);
    EXPECT_EQ(f.ontimeDropoffs, 1);
    EXPECT_EQ(f.nieHappy, 1);
    EXPECT_EQ(f.bylNiezadowolony, 0);
    EXPECT_EQ(f.customersServed, 1);
    EXPECT_EQ(f.odOstatniegoZrzutu, 5);
    f.countDropOff(MOOD_LATE, TLevelFigures::Deliverer::playerCab);
    EXPECT_EQ(f.lateDropoffs, 1);
    EXPECT_EQ(f.bylNiezadowolony, 1);
    EXPECT_EQ(f.customersServed, 2);
}

TEST(LevelFigures, TheClockTicksOncePerSecondPassed) {
    TLevelFigures f;
    f.odOstatniegoZrzutu = 1;
    EXPECT_FALSE(f.advanceClock(1000));
    EXPECT_TRUE(f.advanceClock(1001));
    EXPECT_FALSE(f.advanceClock(2001));
    EXPECT_EQ(f.czasGry, 1);
    EXPECT_EQ(f.odOstatniegoZrzutu, 0);
}

// A fare and a caught coin each count in their share and in the money at once.
TEST(LevelFigures, FaresAndCaughtTipsCountTheirShareAndTheMoney) {
    TLevelFigures f;
    for (int i = 0; i < 5; ++i) f.gvalue[i] = (i + 1) * 10;
    EXPECT_EQ(f.addFare(8, 4), -1);
    EXPECT_EQ(f.addTipCaught(3, 4), 0);  // 11: the first goal
    f.addTipThrown();
    EXPECT_EQ(f.cashFromFares, 8);
    EXPECT_EQ(f.cashFromTips, 3);
    EXPECT_EQ(f.tipsCollected, 1);
    EXPECT_EQ(f.tipsTotal, 1);
    EXPECT_FLOAT_EQ(f.levelScore, 11);
}
