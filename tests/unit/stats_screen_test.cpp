// The statistics screen: its time and money texts, the figures it prepares
// from the player's totals, and its chained fades.
#include <gtest/gtest.h>

#include "frame/delta_time.h"
#include "frontend/stats_screen.h"
#include "player/upgrade_item.h"
#include "profile_fixture.h"

namespace {

TEST(StatsTexts, TimeAndMoney) {
    const std::pair<int, const char*> times[] = {{0, "00:00"}, {59, "00:59"}, {600, "10:00"}, {3725, "62:05"}, {6000, "100:00"}};
    for (auto [seconds, text] : times) EXPECT_EQ(TStats::countTime(seconds), text) << seconds;
    const std::pair<int, const char*> money[] = {{0, "$0.00"},           {45, "$45.00"},       {999, "$999.00"},
                                                 {1000, "$1,000.00"},    {1234567, "$1,234,567.00"},
                                                 {-123, "$-123.00"},     {-1234, "$-1,234.00"}};
    for (auto [amount, text] : money) EXPECT_EQ(TStats::countMoney(amount), text) << amount;
}

class StatsFigures : public ProfileStoreTest {
protected:
    void SetUp() override {
        ProfileStoreTest::SetUp();
        owned.loadCatalogue(contentData("upgrades.tsc"), contentData("texts.txt"), false);
        profile = &player;
        screen.txtNone = "none";
        screen.txtMiles = "miles";
    }
    TProfile player;
    TStats screen;
};

TEST_F(StatsFigures, RowsComeFromThePlayersTotals) {
    player.miles = -42;
    player.timePlayed = 3725;
    player.faresReceived = 1500;
    player.cashFromTips = 250;
    player.tipCatch = 1.0f;
    player.useOfPowerUp2 = 3;
    player.useOfPowerUp5 = 3;
    for (int i = 0; i < 53; ++i) player.addAward(i + 1);
    screen.prepare();
    EXPECT_EQ(screen.statsData[1], "42 miles");
    EXPECT_EQ(screen.statsData[2], "62:05");
    EXPECT_EQ(screen.statsData[7], "100%");
    EXPECT_EQ(screen.statsData[8], "$1,750.00");
    EXPECT_EQ(screen.statsData[9], "100%");
    EXPECT_EQ(screen.statsData[10], "6");
    // Equal counts: the lower-numbered power-up wins.
    EXPECT_EQ(screen.statsData[11], TUpgradeItem::getItemById(30)->name);
}

TEST_F(StatsFigures, NothingUsedAndNoDefinitions) {
    awardList.clear();
    player.addAward(1);
    screen.prepare();
    EXPECT_EQ(screen.statsData[7], "0%");
    EXPECT_EQ(screen.statsData[9], "0%");
    EXPECT_EQ(screen.statsData[11], "none");
}

TEST_F(StatsFigures, CloseDuringTheSpinIsUndoneThenClosesInReverse) {
    frameDelta = 1.0f;
    screen.prepare();
    for (int i = 0; i < 10; ++i) screen.update();
    screen.da = 0;  // the close button, too early
    for (int i = 0; i < 20; ++i) screen.update();
    EXPECT_FLOAT_EQ(screen.p, 1.0f);
    EXPECT_FLOAT_EQ(screen.da, 1.0f);
    for (int i = 0; i < 30; ++i) screen.update();
    EXPECT_FLOAT_EQ(screen.a, 1.0f);

    screen.da = 0;
    for (int i = 0; i < 19; ++i) screen.update();
    EXPECT_FLOAT_EQ(screen.dp, 1.0f);  // the panel waits for the figures
    for (int i = 0; i < 30; ++i) screen.update();
    EXPECT_EQ(screen.p, 0.0f);
    EXPECT_EQ(screen.dp, 0.0f);
}

}  // namespace
