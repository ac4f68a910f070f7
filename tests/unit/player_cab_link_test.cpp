// The player's cab as the buildings see it: clicks queue stops, a pressed
// stop sign removes its stop, the passengers' unqueued destinations, and a
// finished sparkle trail feeding the combo meter.
#include "cab_world.h"
#include "gameplay/level_figures.h"
#include "gameplay/miasto.h"
#include "gameplay/player_cab_link.h"
#include "gameplay/selected_cab.h"

class PlayerCabLink : public CabWorld {
protected:
    void SetUp() override {
        CabWorld::SetUp();
        cab = cabAt(1, 0.2f);
        linkPlayerCab();
    }
    void TearDown() override {
        unlinkPlayerCab();
        CabWorld::TearDown();
    }
    TTaxi* cab = nullptr;
    // One frame of play: the cab, then the trails and the scene's own steps.
    void frame() {
        platform::stepClock(1000.0 / 60.0);
        cab->update();
        updateScene();
    }
};

TEST_F(PlayerCabLink, ABuildingClickQueuesAStopAndThePressedSignRemovesIt) {
    ASSERT_TRUE(selectedCab);
    EXPECT_TRUE(selectedCab->dodajZadanie(*b("b2")));
    EXPECT_FALSE(selectedCab->dodajZadanie(*b("b2")));  // already a stop
    EXPECT_TRUE(selectedCab->czyZadanieJestNaLiscie(*b("b2")));
    EXPECT_EQ(selectedCab->stopCount(), 1);
    EXPECT_FALSE(selectedCab->removeClickedStop());  // no sign pressed
    cab->uaktualnijZadania();  // the cab takes the stop and shows its sign
    ASSERT_EQ(signs.stopSignsList.size(), 1u);
    hoveredStopSign = signs.stopSignsList.front().get();
    stopSignClicked = 1;
    EXPECT_TRUE(selectedCab->removeClickedStop());
    EXPECT_EQ(selectedCab->stopCount(), 0);
    stopSignClicked = 0;
}

TEST_F(PlayerCabLink, OnlyDestinationsWithoutAStopAreOffered) {
    passenger(cab, "b1", "b2", MOOD_HAPPY);
    passenger(cab, "b1", "b3", MOOD_HAPPY);
    cab->dodajZadanie(b("b3"));
    EXPECT_EQ(selectedCab->unqueuedDestinations(), std::vector<TObiekt*>{b("b2")});
}

TEST_F(PlayerCabLink, AFinishedTrailFeedsTheMeterAndUnlinkingStopsIt) {
    cab->comboKiller = 0;
    b("b1")->emitters(0, 20);
    platform::stepClock(2000);
    updateEmitters();
    EXPECT_FLOAT_EQ(cab->comboKiller, 20);
    selectedCab->limitComboKiller(5);
    EXPECT_FLOAT_EQ(cab->comboKiller, 5);
    unlinkPlayerCab();
    EXPECT_EQ(selectedCab, nullptr);
    EXPECT_FALSE(comboPointsHook);
}

// A trail that lifts the meter past the dial's end is cut back to 155 in the
// same frame, so no streak climbs past level 6 nor makes a coin worth more.
TEST_F(PlayerCabLink, AStreakOfTrailsKeepsTheComboAtSixAndCoinsWithinTheirWorth) {
    levelFigures = TLevelFigures{};
    cab->comboKiller = 150;
    int highest = 0;
    for (int trail = 0; trail < 12; ++trail) {
        b("b1")->emitters(0, 20);
        for (int f = 0; f < 120; ++f) {
            frame();
            highest = std::max(highest, cab->combo);
            ASSERT_LE(cab->comboKiller, 155.0f) << "trail " << trail << ", frame " << f;
        }
        EXPECT_EQ(cab->combo, 6) << "trail " << trail;
    }
    EXPECT_EQ(highest, 6);
    EXPECT_EQ(levelFigures.values().highestCombo, 6);
    TTip gold;
    gold.coin = 0;
    gold.collectTip();
    EXPECT_EQ(levelFigures.values().cashFromTips, 3 * 6);
}
