// The player's cab as the buildings see it: clicks queue stops, a pressed
// stop sign removes its stop, the passengers' unqueued destinations, and a
// finished sparkle trail feeding the combo meter.
#include "cab_world.h"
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
