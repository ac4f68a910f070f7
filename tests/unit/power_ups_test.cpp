// The power-ups on the cab's small loop: refusals, the building pick and its
// refunds, a timed power-up's length, the last unit greying its button, the
// marker's alpha, and the effects the cab and the clients read.
#include "cab_world.h"
#include "gameplay/level_services.h"
#include "gameplay/power_ups.h"
#include "player/upgrade_item.h"
#include "player/upgrade_manager.h"

class PowerUps : public CabWorld {
protected:
    void SetUp() override {
        CabWorld::SetUp();
        // SetUp points the globals upgradeManager, activePowerUps and powerUpButtons at this
        // fixture's own members so the code under test works on them. TearDown sets them back to
        // null so that no later test reaches into a destroyed fixture.
        upgradeManager = &owned;
        activePowerUps = &running;
        powerUpButtons = &buttons;
        // The pick modes and the chosen buildings are globals, so each test starts them cleared
        // rather than inheriting them from the previous test.
        hotSpotPickMode = propagandaPickMode = 0;
        hotSpotBuilding = propagandaBuilding = nullptr;
        // The order fixes the index each test uses: button(n) and pwrUps[n] are 0 propaganda, 1
        // hot spot, 3 ice cream and 5 turbo.
        const int kinds[6] = {PU_PROPAGANDA, PU_HOT_SPOT, PU_MAGIC_MUSIC, PU_ICE_CREAM, PU_GAS, PU_TURBO};
        for (int i = 0; i < 6; ++i) {
            items[size_t(i)].id = kinds[i];
            auto button = std::make_unique<TPowerUpGui>();
            button->upgradeItem = &items[size_t(i)];
            buttons.powerUps.push_back(std::move(button));
            // Every kind starts with two units, so a refused second use shows as a count of 1
            // rather than 0.
            owned.pwrUps[i] = 2;
        }
        // This runs after the counts are set, so each button's rules.active follows what is owned.
        buttons.checkPowerUps();
        cabAt(1, 0.2f);
    }
    void TearDown() override {
        running.lista.clear();
        hotSpotPickMode = propagandaPickMode = 0;
        hotSpotBuilding = propagandaBuilding = nullptr;
        upgradeManager = nullptr;
        activePowerUps = nullptr;
        powerUpButtons = nullptr;
        CabWorld::TearDown();
    }

    TPowerUpGui& button(int n) { return *buttons.powerUps[size_t(n)]; }
    size_t runningCount() const { return running.lista.size(); }
    // Each frame updates the running power-ups and then moves the clock by 1000/60, about 16.7 ms.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            running.updatePowerUps();
            platform::stepClock(1000.0 / 60.0);
        }
    }

    TUpgradeManager owned;
    TActivePowerUps running;
    TPowerUpButtons buttons;
    // The buttons hold raw pointers into this array, so its elements must stay where they are for
    // the whole test.
    std::array<TUpgradeItem, 6> items;
};

TEST_F(PowerUps, ASecondOfAKindIsRefusedWhileOneRunsOrWaitsForItsPick) {
    // The hot spot (n == 1) gets its building at once, so it runs; the propaganda (n == 0) is left
    // waiting for its pick. In both cases the second use costs a unit and is counted twice in
    // levelFigures, yet adds nothing.
    for (int n = 0; n < 6; ++n) {
        buttons.usePowerUp(button(n));
        if (n == 1) TPowerUp::setHotSpot(b("b2"), running.lista.back().get());
        buttons.usePowerUp(button(n));
        EXPECT_EQ(owned.pwrUps[n], 1) << n;  // the second use refused, though counted
        EXPECT_EQ(levelFigures.values().usePowerUp[n], 2) << n;
        frames(1);  // the one-shot kinds act and leave
    }
    EXPECT_EQ(running.checkHotSpot(), nullptr);  // the propaganda still waits for its pick
    // Clearing the propaganda's pick mode by hand lets checkHotSpot answer with the hot spot's
    // building.
    propagandaPickMode = 0;
    EXPECT_EQ(running.checkHotSpot(), b("b2"));
}

TEST_F(PowerUps, ARightClickDuringThePickRefundsAndClearsThePress) {
    buttons.usePowerUp(button(1));
    ASSERT_EQ(hotSpotPickMode, 1);
    // This is a right click held and pressed during the hot-spot pick; one frame is enough to
    // cancel it.
    mouse->rightHolded = mouse->rightPressed = 1;
    frames(1);
    EXPECT_EQ(hotSpotPickMode, 0);
    EXPECT_EQ(owned.pwrUps[1], 2);
    EXPECT_EQ(runningCount(), 0u);
    EXPECT_EQ(mouse->rightPressed, 0);
}

TEST_F(PowerUps, OpeningTheMenuRefundsOnlyAPendingPick) {
    buttons.usePowerUp(button(1));
    TPowerUp::setHotSpot(b("b2"), running.lista.back().get());
    buttons.usePowerUp(button(0));  // propaganda waits for its pick
    // getBack refunds only the propaganda that still waits for its pick, which goes back to 2. The
    // placed hot spot stays at 1 and keeps running.
    TPowerUp::getBack();
    EXPECT_EQ(owned.pwrUps[0], 2);
    EXPECT_EQ(owned.pwrUps[1], 1);
    ASSERT_EQ(runningCount(), 1u);
    EXPECT_EQ(running.checkHotSpot(), b("b2"));
}

// A power-up bought in the shop, after the day's level has loaded, lights
// its button when the shop closes.
TEST_F(PowerUps, ClosingTheShopLightsTheButtonsOfBoughtPowerUps) {
    owned.pwrUps[5] = 0;
    buttons.checkPowerUps();
    ASSERT_EQ(button(5).rules.active, 0);
    // The count rises without calling buttons.checkPowerUps, so only LevelServices::checkPowerUps
    // can light the button.
    owned.pwrUps[5] = 1;
    LevelServices services;
    services.checkPowerUps();
    EXPECT_EQ(button(5).rules.active, 1);
}

TEST_F(PowerUps, ATimedPowerUpEndsOnItsThirtyFirstUnitAndTheLastUnitGreysTheButton) {
    // With a single unit, the use spends the last one and greys the button at once.
    owned.pwrUps[5] = 1;
    buttons.checkPowerUps();
    buttons.usePowerUp(button(5));
    EXPECT_EQ(button(5).rules.active, 0);
    // Each unit is a 500 ms step plus one frame of about 16.7 ms. After 30 of them, about 15.5 s,
    // the turbo still runs; the 31st ends it.
    for (int unit = 1; unit <= 30; ++unit) {
        platform::stepClock(500);
        frames(1);
        EXPECT_EQ(runningCount(), 1u) << unit;
    }
    platform::stepClock(500);
    frames(1);
    EXPECT_EQ(runningCount(), 0u);
}

TEST_F(PowerUps, TheMarkerAlphaStaysWithinZeroAndOne) {
    buttons.usePowerUp(button(1));
    TPowerUp* p = running.lista.back().get();
    TPowerUp::setHotSpot(b("b2"), p);
    EXPECT_FLOAT_EQ(p->markerAlpha(), 1.0f);
    // Sixty seconds is far past any fade, so the alpha must stop at zero rather than go negative.
    platform::stepClock(60000);  // a long pause
    EXPECT_FLOAT_EQ(p->markerAlpha(), 0.0f);
}

TEST_F(PowerUps, PropagandaRedirectsWaitingClientsAndIceCreamCheersThem) {
    TKlient* k = waiting("b1", "b3");
    // The client is set on time with narodzony at 0, so the ice cream's reset of narodzony to the
    // current clock can be seen.
    k->stanEmocjonalny = MOOD_ONTIME;
    k->narodzony = 0;
    buttons.usePowerUp(button(3));
    EXPECT_EQ(k->narodzony, platform::millis());
    buttons.usePowerUp(button(0));
    TPowerUp::setPropaganda(b("b4"), running.lista.back().get());
    // Two frames let the placed propaganda act on the waiting client.
    frames(2);
    EXPECT_EQ(k->punktDocelowy, b("b4"));
    EXPECT_EQ(cabServices->propagandaBuilding(), b("b4"));
}
