// The world map's rules: open days and weeks, open markers, the next day to
// play, the announcement of an opened week and the end of a visit.
#include <algorithm>
#include <functional>

#include "map_fixture.h"

using MapRules = MapFixture;

TEST_F(MapRules, PlayedDaysOpenTheDayAfterEachAndCardsShowTheirStars) {
    player.levelsList = {{1, 1, 100, 4, 1}, {1, 2, 100, 0, 1}, {1, 4, 100, 1, 1}};
    map.setClicked(map.markerOf(1));
    ASSERT_EQ(map.cards.size(), 14u);
    for (int day = 1; day <= 14; ++day) EXPECT_EQ(card(day)->passed, day <= 5 ? 1 : 0) << day;
    EXPECT_EQ(card(1)->stars, 5);
    EXPECT_EQ(card(2)->stars, 1);
    EXPECT_EQ(card(3)->stars, 0);

    map.setClicked(map.markerOf(2));  // never played: day 1 only
    for (int day = 1; day <= 14; ++day) EXPECT_EQ(card(day)->passed, day == 1 ? 1 : 0) << day;
}

TEST_F(MapRules, SevenDayStagesHaveOneWeekAndFourteenDayStagesTwo) {
    map.setClicked(map.markerOf(3));
    EXPECT_EQ(map.weeks, 1);
    int stage3Cards = 0;
    for (const auto& c : map.cards) {
        if (c->stageId != 3) continue;
        ++stage3Cards;
        EXPECT_EQ(c->week, 1);
        EXPECT_EQ(c->typ, 1);  // a night stage
    }
    EXPECT_EQ(stage3Cards, 7);

    map.setClicked(map.markerOf(1));
    EXPECT_EQ(map.weeks, 2);
    EXPECT_EQ(map.week2Active, 0);  // day 7 is not open yet
    for (int day = 1; day <= 14; ++day) EXPECT_EQ(card(day)->week, day <= 7 ? 1 : 2) << day;
    for (int day = 1; day <= 14; ++day) EXPECT_EQ(card(day)->state, day <= 7 ? "FLYIN" : "STAY_OUT") << day;
    for (const auto& c : map.cards) {
        if (c->stageId == 3) {
            EXPECT_EQ(c->state, "FLYOUT");
        }
    }
}

TEST_F(MapRules, SecondWeekTabOpensWithDaySevenOpenAndItsStars) {
    struct Case {
        int lastDay, stars;
        int active;
    } cases[] = {{6, 0, 0}, {6, 1, 1}, {5, 4, 0}};  // 6 or 12 stars: the second week needs 10
    for (const Case& c : cases) {
        player.levelsList.clear();
        played(1, 1, c.lastDay, c.stars);
        map.clicked = nullptr;
        map.cards.clear();
        map.setClicked(map.markerOf(1));
        EXPECT_EQ(map.week2Active, c.active) << c.lastDay << " days at " << c.stars;
    }
}

TEST_F(MapRules, ChoosingTheChosenOrTheGuideMarkerChangesNoCards) {
    map.setClicked(map.markerOf(1));
    auto before = map.cards;
    map.setClicked(map.markerOf(1));
    EXPECT_EQ(map.cards, before);
    map.setClicked(map.markerOf(10));
    EXPECT_EQ(map._vtrPediaClicked, 1);
    EXPECT_EQ(map.stageId(), 1);
    EXPECT_EQ(map.cards, before);
}

TEST_F(MapRules, NextDayToPlayFollowsTheWeeksInCampaignOrder) {
    struct Case {
        const char* what;
        std::function<void(MapRules&)> records;
        int fromStage, fromDay;
        int stage, day, week;
    } cases[] = {
        {"new player", [](MapRules&) {}, 1, 1, 1, 1, 1},
        {"an unfinished week", [](MapRules& t) { t.played(1, 1, 3, 0); }, 1, 3, 1, 4, 1},
        {"day 7 with the second week closed", [](MapRules& t) { t.played(1, 1, 7, 0); }, 1, 7, 1, 8, 2},
        {"day 14 with the next stage closed", [](MapRules& t) { t.played(1, 1, 14, 0); }, 1, 14, 1, 1, 1},
        {"a seven-day stage never goes to day 8",
         [](MapRules& t) { t.played(1, 1, 14, 4), t.played(2, 1, 14, 4), t.played(3, 1, 7, 0); }, 3, 7, 3, 1, 1},
        {"the last week finished stays put",
         [](MapRules& t) { t.played(1, 1, 14, 4), t.played(2, 1, 14, 4), t.played(3, 1, 7, 4), t.played(8, 1, 7, 0); },
         8, 7, 8, 7, 1},
        {"every day played: the first of those with fewest stars",
         [](MapRules& t) {
             t.played(1, 1, 14, 4), t.played(2, 1, 14, 4), t.played(3, 1, 7, 4), t.played(8, 1, 7, 4);
             t.player.znajdzLevel(2, 5)->stars = 2;
             t.player.znajdzLevel(1, 12)->stars = 2;
             t.player.znajdzLevel(8, 7)->stars = 3;
         },
         8, 7, 1, 12, 2},
        {"every day at five stars stays put",
         [](MapRules& t) { t.played(1, 1, 14, 4), t.played(2, 1, 14, 4), t.played(3, 1, 7, 4), t.played(8, 1, 7, 4); },
         2, 12, 2, 12, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player = TProfile();
        c.records(*this);
        player.lastStars = player.countStars();
        player.aktualnyStage = c.fromStage;
        player.aktualnyLevel = c.fromDay;
        map.prepare();
        EXPECT_EQ(map.stageId(), c.stage);
        EXPECT_EQ(map.aktualnyLevel, c.day);
        EXPECT_EQ(map.week, c.week);
        ASSERT_NE(map.clickedCard, nullptr);
        EXPECT_EQ(map.clickedCard->nr + 1, c.day);
        EXPECT_EQ(map.clickedCard->stageId, c.stage);
    }
}

TEST_F(MapRules, NextDayAnswersWhetherTheChoiceMoved) {
    played(1, 1, 3, 0);
    map.setClicked(map.markerOf(1));
    map.setClickedLevel(2);
    EXPECT_EQ(map.setEarliestUnplayedLevel(), 1);
    EXPECT_EQ(map.aktualnyLevel, 4);
    EXPECT_EQ(map.setEarliestUnplayedLevel(), 0);
}

TEST_F(MapRules, HiddenLastStageTakesTheStandInsPlaceOnceItsStarsAreReached) {
    for (int stars : {149, 150}) {
        player.lastStars = stars;
        map._prepareStages();
        const bool open = stars >= 150;
        EXPECT_EQ(map.markerOf(8)->v, open);
        EXPECT_EQ(map.markerOf(8)->a, open);
        EXPECT_EQ(map.markerOf(9)->v, !open);
        EXPECT_EQ(map.markerOf(9)->a, !open);
    }
    player.lastStars = 29;
    map._prepareStages();
    EXPECT_EQ(map.markerOf(1)->a, 1);  // the first stage is always open
    EXPECT_EQ(map.markerOf(2)->a, 0);
    EXPECT_EQ(map.markerOf(10)->a, 1);
}

TEST_F(MapRules, OpenedWeekIsAnnouncedOnOneVisitOnly) {
    played(1, 1, 14, 1);  // 28 stars: the first two weeks
    player.lastStars = 28;
    map.prepare();
    ASSERT_NE(map.newWeek, nullptr);
    EXPECT_EQ(map.newWeek->nr, 2);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "unlocked"), 1);
    map.prepare();
    EXPECT_EQ(map.newWeek, nullptr);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "unlocked"), 1);

    played(2, 1, 1, 1);  // 30 stars open stage 2, which the stars of the last visit did not
    map.prepare();
    ASSERT_NE(map.newWeek, nullptr);
    EXPECT_EQ(map.newWeek->stageId, 2);
    EXPECT_EQ(map.markerOf(2)->a, 1);
}

// The stars of the second week may come before its tab opens with day 7: the
// week is announced on the visit that can use it, not before.
TEST_F(MapRules, SecondWeekIsAnnouncedWhenItsTabOpens) {
    player.myWeeks = {&sequencer.weeks[0]};
    played(1, 1, 5, 1);  // 10 stars, the second week's, and day 7 still closed
    map.prepare();
    EXPECT_EQ(map.stageId(), 1);
    EXPECT_EQ(map.week2Active, 0);
    EXPECT_EQ(map.newWeek, nullptr);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "unlocked"), 0);

    played(1, 6, 6, 1);  // day 7 opens
    map.prepare();
    EXPECT_EQ(map.stageId(), 1);
    EXPECT_EQ(map.week2Active, 1);
    ASSERT_NE(map.newWeek, nullptr);
    EXPECT_EQ(map.newWeek->nr, 2);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "unlocked"), 1);
}

// Opened by the stars of the visit, the hidden last stage shows at once where
// the announcement's sparks are, and its stand-in goes.
TEST_F(MapRules, HiddenLastStageOpenedDuringTheVisitShowsAtOnce) {
    played(1, 1, 14, 4);
    played(2, 1, 14, 4);
    played(3, 1, 2, 4);  // 150 stars
    player.lastStars = 149;
    map.prepare();
    ASSERT_NE(map.newWeek, nullptr);
    EXPECT_EQ(map.newWeek->stageId, 8);
    EXPECT_EQ(map.markerOf(8)->v, 1);
    EXPECT_EQ(map.markerOf(8)->a, 1);
    EXPECT_EQ(map.markerOf(9)->v, 0);
    EXPECT_EQ(map.markerOf(9)->a, 0);
}

TEST_F(MapRules, VisitEndStoresTheChoiceAndSavesEvenWithoutAStage) {
    played(1, 1, 3, 0);
    map.prepare();
    map.finish();
    EXPECT_EQ(player.aktualnyStage, 1);
    EXPECT_EQ(player.aktualnyLevel, 4);
    EXPECT_EQ(player.lastStars, 3);
    EXPECT_TRUE(takeSavedFile());

    // No marker for the profile's stage and no week to lead to one.
    sequencer.weeks.clear();
    player.aktualnyStage = 5;
    player.aktualnyLevel = 6;
    map.prepare();
    EXPECT_EQ(map.aktualnyStage, nullptr);
    map.goOk();
    EXPECT_EQ(map.wynik, 0);
    map.finish();
    EXPECT_EQ(player.aktualnyStage, 5);
    EXPECT_EQ(player.aktualnyLevel, 6);
    EXPECT_TRUE(takeSavedFile());
}

// The map's title bar and the level name a day alike: the map once showed
// "Day 10" while the level it started called itself "Week 2 - Day 3".
TEST_F(MapRules, DayCaptionsCountDaysThroughTheStageAsTheTitleBarDoes) {
    EXPECT_EQ(map.getLevelTxtData(1, 3), "Stage 1 - Day 3");
    EXPECT_EQ(map.getLevelTxtData2(2, 8), "Stage 2\nDay 8");
    for (int day : {3, 10}) {
        map.setClicked(map.markerOf(1));
        map.setClickedLevel(day);
        EXPECT_EQ(map.title.caption(), map.getLevelTxtData(1, day)) << day;
    }
}

TEST_F(MapRules, DeveloperKeyRecordsEveryDayAtFiveStars) {
    map.addAllLevels();
    EXPECT_EQ(player.levelsList.size(), size_t(14 + 14 + 7 + 7));
    EXPECT_TRUE(std::all_of(player.levelsList.begin(), player.levelsList.end(),
                            [](const TLevel& r) { return r.stars == 4; }));
    EXPECT_TRUE(takeSavedFile());
    EXPECT_EQ(player.czyZaliczonyStage(8), 1);
}
