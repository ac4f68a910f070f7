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
    f.countDropOff(MOOD_ONTIME);
    EXPECT_EQ(f.ontimeDropoffs, 1);
    EXPECT_EQ(f.nieHappy, 1);
    EXPECT_EQ(f.customersServed, 1);
    EXPECT_EQ(f.odOstatniegoZrzutu, 5);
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
