// A finished day in the player's record: the level's figures become lifetime
// totals, the day's result and the stage's flags, and the award checks that
// read those totals and flags then answer to what was played.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gameplay/award_checks.h"
#include "gameplay/level_figures.h"
#include "profile_fixture.h"

namespace {

// A day of two minutes with a little of everything, its first goal reached.
TLevelFigures::Values wonDay() {
    TLevelFigures::Values f;
    f.czas = 120;
    f.levelScore = 280.5f;
    f.gachieved[0] = f.gachieved[1] = 1;
    f.cashFromFares = 250;
    f.cashFromTips = 30;
    f.customersServed = 5;
    f.tipsTotal = f.tipsCollected = 6;
    f.earlyPickups = 2, f.ontimePickups = 2, f.latePickups = 1;
    f.earlyDropoffs = 3, f.ontimeDropoffs = 1, f.lateDropoffs = 1;
    f.responseTimes[0] = 1, f.responseTimes[1] = 2, f.responseTimes[3] = 2;
    return f;
}

struct Case {
    const char* what;
    void (*change)(TLevelFigures::Values&);
    int miles;
    // The profile afterwards.
    int customers, fares, tips, tipsThrown, tipsCaught, timePlayed;
    float tipCatch;
    int bestScore, stars;
    int stageAmazingCatch, stageCollectorUsed;
    int powerUps[6];
};

const Case cases[] = {
    {"won day", [](TLevelFigures::Values&) {}, 7, 5, 250, 30, 6, 6, 120, 1.0f, 280, 1, 1, 0, {}},
    {"lost day with coins missed",
     [](TLevelFigures::Values& f) {
         f.levelScore = 40;
         f.gachieved[0] = f.gachieved[1] = 0;
         f.tipsCollected = 2;
         f.cashFromTips = 10;
     },
     3, 5, 250, 10, 6, 2, 120, 2.0f / 6.0f, 40, -1, 0, 0, {}},
    {"no tips thrown",
     [](TLevelFigures::Values& f) { f.tipsTotal = f.tipsCollected = f.cashFromTips = 0; },
     0, 5, 250, 0, 0, 0, 120, 0.0f, 280, 1, 1, 0, {}},
    {"coin collector used", [](TLevelFigures::Values& f) { f.collectorUsed = 1; }, 7, 5, 250, 30, 6, 6, 120, 1.0f, 280, 1, 1, 1, {}},
    {"power-ups used",
     [](TLevelFigures::Values& f) {
         f.usePowerUp[0] = 2;
         f.usePowerUp[2] = 1;
         f.usePowerUp[5] = 3;
     },
     7, 5, 250, 30, 6, 6, 120, 1.0f, 280, 1, 1, 0, {2, 0, 1, 0, 0, 3}},
};

bool has(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

class LevelRecord : public ProfileStoreTest {
protected:
    void TearDown() override {
        levelFigures = TLevelFigures{};
        ProfileStoreTest::TearDown();
    }
    // Plays `f` as day `day` of stage 1 into `p`, then continues its summary.
    std::vector<int> finish(TProfile& p, const TLevelFigures::Values& f, int day) {
        levelFigures = TLevelFigures(f);
        p.aktualnyLevel = day;
        levelFigures.recordInto(p, 0, 1, day);
        std::vector<int> given;
        runAwardChecks([&](int id) {
            given.push_back(id);
            p.addAward(id);
        });
        return given;
    }
};

TEST_F(LevelRecord, FiguresOfADayBecomeTheProfilesTotals) {
    for (const Case& c : cases) {
        TProfile p;
        profile = &p;
        TLevelFigures::Values figures = wonDay();
        c.change(figures);
        levelFigures = TLevelFigures(figures);
        levelFigures.recordInto(p, c.miles, 1, 3);

        EXPECT_EQ(p.played, 1) << c.what;
        EXPECT_EQ(p.miles, c.miles) << c.what;
        EXPECT_EQ(p.timePlayed, c.timePlayed) << c.what;
        EXPECT_EQ(p.customers, c.customers) << c.what;
        EXPECT_EQ(p.faresReceived, c.fares) << c.what;
        EXPECT_EQ(p.cashFromTips, c.tips) << c.what;
        EXPECT_EQ(p.totalTips, c.tipsThrown) << c.what;
        EXPECT_EQ(p.tipsCollected, c.tipsCaught) << c.what;
        EXPECT_FLOAT_EQ(p.tipCatch, c.tipCatch) << c.what;
        EXPECT_EQ((std::vector<int>{p.pickUps[0], p.pickUps[1], p.pickUps[2]}), (std::vector<int>{2, 2, 1})) << c.what;
        EXPECT_EQ((std::vector<int>{p.dropOffs[0], p.dropOffs[1], p.dropOffs[2]}), (std::vector<int>{3, 1, 1}))
            << c.what;
        EXPECT_EQ((std::vector<float>{p.responseTimes, p.responseTimes + 4}), (std::vector<float>{1, 2, 0, 2}))
            << c.what;
        EXPECT_EQ((std::vector<int>{p.useOfPowerUp1, p.useOfPowerUp2, p.useOfPowerUp3, p.useOfPowerUp4,
                                    p.useOfPowerUp5, p.useOfPowerUp6}),
                  (std::vector<int>{c.powerUps, c.powerUps + 6}))
            << c.what;

        const TLevel* day = p.znajdzLevel(1, 3);
        ASSERT_NE(day, nullptr) << c.what;
        EXPECT_EQ(day->bestScore, c.bestScore) << c.what;
        EXPECT_EQ(day->stars, c.stars) << c.what;
        // The stage's first finished day makes its record and sets its flags.
        const TStageData* stage = p.getStageData(1);
        ASSERT_NE(stage, nullptr) << c.what;
        EXPECT_EQ(stage->amazingCatch, c.stageAmazingCatch) << c.what;
        EXPECT_EQ(stage->collectorUsed, c.stageCollectorUsed) << c.what;
    }
}

// Lifetime shares are of the lifetime totals, and a stage's flags once
// cleared or set stay so for its later days.
TEST_F(LevelRecord, DaysAddUpAndStageFlagsStick) {
    TProfile p;
    profile = &p;
    TLevelFigures::Values missed = wonDay();
    missed.tipsCollected = 0;
    missed.collectorUsed = 1;
    finish(p, missed, 1);
    finish(p, wonDay(), 2);
    EXPECT_EQ(p.played, 2);
    EXPECT_EQ(p.timePlayed, 240);
    EXPECT_FLOAT_EQ(p.tipCatch, 0.5f);
    EXPECT_EQ(p.getStageData(1)->amazingCatch, 0);
    EXPECT_EQ(p.getStageData(1)->collectorUsed, 1);
    EXPECT_EQ(p.stagesList.size(), 1u);
}

TEST_F(LevelRecord, TotalAwardsComeOnceTheRecordedTotalsPassTheirFirstTier) {
    TProfile p;
    profile = &p;
    const int customers = TAward::getAwardById(19)->value, fares = TAward::getAwardById(33)->value,
              tips = TAward::getAwardById(36)->value;
    TLevelFigures::Values day = wonDay();
    day.customersServed = customers - 1;
    day.cashFromFares = fares - 1;
    day.cashFromTips = tips - 1;
    std::vector<int> first = finish(p, day, 1);
    for (int id : {19, 33, 36}) EXPECT_FALSE(has(first, id)) << id;

    day = wonDay();
    day.customersServed = day.cashFromFares = day.cashFromTips = 1;
    std::vector<int> second = finish(p, day, 2);
    for (int id : {19, 33, 36}) EXPECT_TRUE(has(second, id)) << id;
    std::vector<int> third = finish(p, day, 3);
    for (int id : {19, 33, 36}) EXPECT_FALSE(has(third, id)) << id << " is given once";
}

// Every coin of the stage caught by hand earns award 50 on its last day of
// a week; the coin collector used on any day of the stage refuses it.
TEST_F(LevelRecord, CollectorUsedOnAnyDayOfTheStageRefusesTheHandCatchAward) {
    for (bool collector : {false, true}) {
        TProfile p;
        profile = &p;
        TLevelFigures::Values first = wonDay();
        first.collectorUsed = collector;
        finish(p, first, 1);
        std::vector<int> given = finish(p, wonDay(), 7);
        EXPECT_TRUE(has(given, 39)) << collector;
        EXPECT_EQ(has(given, 50), !collector) << collector;
    }
}
