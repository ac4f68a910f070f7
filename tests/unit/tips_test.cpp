// Tip coins: how many a tip throws and where they go, the tipper modes, the
// catch under the pointer, collection, the tipper data, the once-per-player
// help and the helicopter drop.
#include <cmath>
#include <limits>
#include <set>

#include "cab_world.h"
#include "player/profile.h"
#include "player/upgrade_manager.h"
#include "held_global.h"
#include "temp_folder.h"
#include "gameplay/heli.h"
#include "gameplay/hud_services.h"
#include "gameplay/level_figures.h"
#include "gameplay/tips.h"

namespace {
// Upgrade ids of the four tippers; TipperIdsNameTheirModes maps the same ids to mode names.
constexpr int kParachute = 33, kBalloon = 34, kMagnet = 35, kCollector = 36;
}

// Puts a cab halfway along street 1 and gives coin kinds 0 to 3 images of 40x40, 44x46, 32x32 and
// 40x40. The catch test expects half of each image either way, hence its edges at 19/20, 21/22,
// 22/23 and 15/16.
class Tips : public CabWorld {
protected:
    void SetUp() override {
        CabWorld::SetUp();
        profile = &player;
        cab = cabAt(1, 0.5f);
        coins.img[0] = platform::createImage(40, 40, 8);
        coins.img[1] = platform::createImage(44, 46, 8);
        coins.img[2] = platform::createImage(32, 32, 8);
        coins.img[3] = platform::createImage(40, 40);
        player.helpTipAv = 1;  // the help has been seen: no modal loop in these tests
        // Figures start from zero in every test, so tipsTotal and the other counts compare
        // exactly.
        levelFigures = TLevelFigures{};
    }
    void TearDown() override {
        // The global profile points at the fixture's own player, which goes away with the fixture,
        // so it is cleared first.
        profile = nullptr;
        CabWorld::TearDown();
    }

    int countOf(int kind) const {
        return int(std::count_if(coins.lista.begin(), coins.lista.end(), [&](const auto& t) { return t->coin == kind; }));
    }
    // One frame of the coins, with the clock a 60th of a second on.
    void coinFrame() {
        // About 16.67 ms per frame, so sixty calls advance the clock one second.
        platform::stepClock(1000.0 / 60.0);
        coins.updateAll();
    }
    TTip& only() { return *coins.lista.front(); }
    void pointAt(float x, float y) {
        pointer.x = int(x);
        pointer.y = int(y);
    }
    // A single coin of a kind in a mode, already in view.
    TTip& coinAt(float x, float y, int kind, const std::string& mode) {
        auto t = std::make_unique<TTip>();
        t->x = x;
        t->y = y;
        // No int holds a y that is not finite (converting it is undefined): such a
        // coin starts from the lowest line there is, far above the screen.
        t->sy = std::isfinite(y) ? int(y) : std::numeric_limits<int>::min();
        t->coin = kind;
        t->tryb = mode;
        // The normal phase delta and an activation time one millisecond in the past let the coin
        // move and be caught on the very first update.
        t->nPhase_D = coins.params.normal_phase_delta;
        t->czasAktywacji = int(platform::millis()) - 1;
        coins.lista.push_back(std::move(t));
        return *coins.lista.back();
    }

    TProfile player;
    TTaxi* cab = nullptr;
};

// Tables of kind 1: contented {1, 1, 1}, neutral {0, 1, 1}, cross {0, 0, 1}.
TEST_F(Tips, CoinCountFollowsTheMoodTableTheTipLevelAndTheFactor) {
    struct Case {
        const char* name;
        float mood, accumulator, comboAdd, factor;
        int combo;
        int gold, silver, copper;
        float accumulatorAfter;
    } cases[] = {
        {"contented", 1.0f, 0, 0, 1, 1, 1, 1, 1, 0},
        {"0.7 is contented", 0.7f, 0, 0, 1, 1, 1, 1, 1, 0},
        {"just below 0.7 is neutral", 0.69f, 0, 0, 1, 1, 0, 1, 1, 0},
        {"just above 0.3 is neutral", 0.31f, 0, 0, 1, 1, 0, 1, 1, 0},
        {"0.3 is cross", 0.3f, 0, 0, 1, 1, 0, 0, 1, 0},
        {"29 is still level 1", 1.0f, 29, 0, 1, 1, 1, 1, 1, 29},
        {"60 is level 3", 1.0f, 50, 10, 1, 1, 3, 3, 3, 60},
        {"the hot spot doubles", 1.0f, 60, 0, 2.0f, 1, 6, 6, 6, 60},
        {"155 is kept", 1.0f, 150, 5, 1, 1, 6, 6, 6, 155},
        {"above 155 drops to 31 times the combo", 1.0f, 150, 10, 1, 2, 3, 3, 3, 62},
    };
    for (const Case& c : cases) {
        coins.clear();
        cab->_remComboKiller = c.accumulator;
        cab->combo = c.combo;
        // Arguments are position, mood, table kind, factor and comboAdd. The list is emptied
        // first, so each case counts only its own coins.
        coins.dodaj(300, 300, c.mood, 1, c.factor, c.comboAdd);
        EXPECT_EQ(countOf(0), c.gold) << c.name;
        EXPECT_EQ(countOf(1), c.silver) << c.name;
        EXPECT_EQ(countOf(2), c.copper) << c.name;
        EXPECT_FLOAT_EQ(cab->_remComboKiller, c.accumulatorAfter) << c.name;
    }
}

// A tip's three coins become active 200 to 500 ms apart, and tipsTotal counts them when thrown,
// not when caught.
TEST_F(Tips, CoinsOfOneTipComeOneAfterAnotherAndCountAsThrown) {
    coins.dodaj(300, 300, 1.0f, 1, 1.0f, 0);
    ASSERT_EQ(coins.lista.size(), 3u);
    for (size_t i = 1; i < 3; ++i) {
        int gap = coins.lista[i]->czasAktywacji - coins.lista[i - 1]->czasAktywacji;
        EXPECT_GE(gap, 200);
        EXPECT_LE(gap, 500);
    }
    EXPECT_EQ(levelFigures.values().tipsTotal, 3);
}

// Twenty tips per position give chance room to show both directions. Below x 150 every coin goes
// right, above 650 every coin goes left, and at 400 both occur.
TEST_F(Tips, CoinsNearAnEdgeAreThrownTowardTheMiddle) {
    struct Case {
        int x;
        bool right, left;  // some coin went that way
    } cases[] = {{100, true, false}, {149, true, false}, {400, true, true}, {651, false, true}, {700, false, true}};
    for (const Case& c : cases) {
        coins.clear();
        for (int n = 0; n < 20; ++n) coins.dodaj(c.x, 300, 1.0f, 1, 1.0f, 0);
        bool right = false, left = false;
        for (const auto& t : coins.lista) (t->dir > 0 ? right : left) = true;
        EXPECT_EQ(right, c.right) << c.x;
        EXPECT_EQ(left, c.left) << c.x;
    }
}

// An accumulator of 30 gives level 2, two coins of each kind. Coins at indices 0, 2 and 4 get
// PARACHUTE and half the normal phase delta; the rest stay plain.
TEST_F(Tips, ParachutesHangUnderTheOddCoinsOfATipAtHalfGravity) {
    player.wybranyTipper = kParachute;
    cab->_remComboKiller = 30;  // level 2: six coins
    coins.dodaj(300, 300, 1.0f, 1, 1.0f, 0);
    ASSERT_EQ(coins.lista.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        const bool odd = i % 2 == 0;  // ordinals count from 1
        EXPECT_EQ(coins.lista[i]->tryb, odd ? "PARACHUTE" : "") << i;
        EXPECT_FLOAT_EQ(coins.lista[i]->nPhase_D, coins.params.normal_phase_delta * (odd ? 0.5f : 1.0f)) << i;
    }
}

// Table 8 puts the wrench, kind 3, first and keeps its mode plain even with the balloon tipper
// chosen. Collecting it adds 6, 8 or 10 fuel, and over forty throws all three are expected. This
// table's tips add nothing to tipsTotal or tipsCollected.
TEST_F(Tips, TheWrenchIsPlainCountsNothingAndRefuelsSixEightOrTen) {
    player.wybranyTipper = kBalloon;
    std::set<int> refills;
    for (int n = 0; n < 40; ++n) {
        coins.clear();
        coins.dodaj(300, 300, 1.0f, 8, 1.0f, 0);
        ASSERT_EQ(coins.lista.size(), 3u);
        TTip& w = only();
        EXPECT_EQ(w.coin, 3);
        EXPECT_EQ(w.tryb, "");
        cab->fuel = 50;
        w.collectTip();
        refills.insert(int(std::lround(cab->fuel - 50)));
    }
    EXPECT_EQ(refills, (std::set<int>{6, 8, 10}));
    EXPECT_EQ(levelFigures.values().tipsTotal, 0);
    EXPECT_EQ(levelFigures.values().tipsCollected, 0);
}

TEST_F(Tips, ThePointerCatchesACoinInsideHalfItsCell) {
    struct Case {
        int kind;
        const char* mode;
        float dx, dy;
        bool caught;
    } cases[] = {
        {0, "", 19, 19, true},           {0, "", 20, 0, false},         {0, "", 0, 20, false},
        {1, "", 21, 22, true},           {1, "", 22, 0, false},         {1, "", 0, 23, false},
        {2, "", 15, -15, true},          {2, "", -16, 0, false},        {0, "BALOON", 19, -19, true},
        {0, "BALOON", 20, 0, false},     {2, "PARACHUTE", 15, 0, true},
    };
    for (const Case& c : cases) {
        coins.clear();
        // With a phase delta of 0 the coin stays put during the update, so only its distance from
        // the pointer decides the catch.
        coinAt(400, 300, c.kind, c.mode).nPhase_D = 0;  // held still where it is
        pointAt(400 + c.dx, 300 + c.dy);
        const int before = levelFigures.values().tipsCollected;
        coins.updateAll();
        EXPECT_EQ(levelFigures.values().tipsCollected - before, c.caught ? 1 : 0) << c.kind << c.mode << " " << c.dx << "," << c.dy;
    }
}

// Gold is worth 3, silver 2 and copper 1. The sum times the combo goes both to the level score and
// to cash from tips, and every caught coin leaves the list.
TEST_F(Tips, ACaughtCoinPaysItsWorthTimesTheCombo) {
    cab->combo = 3;
    pointAt(400, 300);
    for (int kind : {0, 1, 2}) coinAt(400, 300, kind, "");
    coins.updateAll();
    EXPECT_TRUE(coins.lista.empty());
    EXPECT_FLOAT_EQ(levelFigures.values().levelScore, 18.0f);  // (3 + 2 + 1) x 3
    EXPECT_EQ(levelFigures.values().cashFromTips, 18);
    EXPECT_EQ(levelFigures.values().tipsCollected, 3);
}

// A plain coin at y 599 falling at 3 leaves in one update. A balloon coin, with the pointer kept
// in the corner, leaves without being caught. The 5000-frame cap stops the loop if it never does.
TEST_F(Tips, CoinsLeaveBelowTheScreenAndBalloonsAfterTheirBounce) {
    pointAt(0, 0);
    TTip& falling = coinAt(400, 599, 0, "");
    falling.adh = 3;
    coins.updateAll();
    EXPECT_TRUE(coins.lista.empty());

    player.wybranyTipper = kBalloon;
    coins.dodaj(400, 300, 1.0f, 1, 1.0f, 0);
    int frames = 0;
    while (!coins.lista.empty() && frames < 5000) {
        coinFrame();
        ++frames;
    }
    EXPECT_TRUE(coins.lista.empty());
    EXPECT_EQ(levelFigures.values().tipsCollected, 0);
}

// A pointer 80 to the right is within range, so the coin moves toward it and byloWZasiegu becomes
// 1. Once the pointer moves 500 away the flag drops to 0, and adh goes on growing.
TEST_F(Tips, TheMagnetPullsTowardThePointerAndLetsTheCoinFallOnOutOfRange) {
    player.wybranyTipper = kMagnet;
    TTip& t = coinAt(400, 300, 0, "MAGNET");
    t.tryb = "MAGNET";
    t.adh = 1.5f;
    pointAt(480, 300);
    coins.updateAll();
    EXPECT_GT(t.x, 400.0f);
    EXPECT_EQ(t.byloWZasiegu, 1);
    pointAt(t.x + 500, t.y);
    coins.updateAll();
    EXPECT_EQ(t.byloWZasiegu, 0);
    EXPECT_GT(t.adh, 1.5f);  // falls on with the speed it had when taken
}

// The pointer exactly on a coin gives a distance of 0: no pull is computed
// from it, and the coin is caught rather than left in the air for ever.
TEST_F(Tips, TheMagnetOnTopOfACoinPullsNothingAndTheCoinIsCaught) {
    coinAt(400, 300, 0, "MAGNET");
    pointAt(400, 300);
    coins.img[0] = nullptr;  // a catch box of nothing: only the pull could move it
    coins.updateAll();
    ASSERT_EQ(coins.lista.size(), 1u);
    EXPECT_TRUE(std::isfinite(only().x) && std::isfinite(only().y));
    EXPECT_FLOAT_EQ(only().x, 400.0f);
    coins.img[0] = platform::createImage(40, 40, 8);
    coins.updateAll();
    EXPECT_TRUE(coins.lista.empty());
    EXPECT_EQ(levelFigures.values().tipsCollected, 1);
}

// A collector coin at collectPer 0.99, with its collect time already past and the pointer on it,
// leaves the list and is counted once: 3 points for gold at combo 1.
TEST_F(Tips, ACoinTheCollectorTakesUnderThePointerCountsOnce) {
    cab->combo = 1;
    TTip& t = coinAt(400, 300, 0, "COLLECTOR");
    t.collectTime = int(platform::millis()) - 1;
    t.collectPer = 0.99f;
    pointAt(400, 300);
    coins.updateAll();
    EXPECT_TRUE(coins.lista.empty());
    EXPECT_EQ(levelFigures.values().tipsCollected, 1);
    EXPECT_FLOAT_EQ(levelFigures.values().levelScore, 3.0f);
}

// The pointer stays in the corner, so only the collector can take the coins. 400 frames is under
// seven seconds of stepped clock.
TEST_F(Tips, TheCollectorTakesItsCoinsByItself) {
    player.wybranyTipper = kCollector;
    pointAt(0, 0);
    coins.dodaj(400, 200, 1.0f, 1, 1.0f, 0);
    for (int n = 0; n < 400 && !coins.lista.empty(); ++n) coinFrame();
    EXPECT_TRUE(coins.lista.empty());
    EXPECT_EQ(levelFigures.values().tipsCollected, 3);
}

// All four go in one update: a NaN x, an infinite y, a bounced balloon above -1000, and one still
// rising there. With the list empty, the hud reports no coins in the air.
TEST_F(Tips, ACoinWithBrokenNumbersOrFarAboveTheScreenIsDropped) {
    pointAt(0, 0);
    coinAt(std::numeric_limits<float>::quiet_NaN(), 300, 0, "");
    coinAt(400, std::numeric_limits<float>::infinity(), 0, "MAGNET");
    coinAt(400, -1001, 0, "BALOON").bounced = 1;
    TTip& high = coinAt(400, -1001, 0, "BALOON");
    high.ay = -1;  // still rising before its bounce
    coins.updateAll();
    EXPECT_TRUE(coins.lista.empty());
    EXPECT_FALSE(hudServices->tipCoinsInAir());
}

// The hud service looks at the coin list, so any coin in it keeps tipCoinsInAir true until the
// list is emptied.
TEST_F(Tips, TheLevelEndWaitsForCoinsInTheAir) {
    coinAt(400, 300, 0, "");
    EXPECT_TRUE(hudServices->tipCoinsInAir());
    coins.clear();
    EXPECT_FALSE(hudServices->tipCoinsInAir());
}

// A normal_phase_delta of 0 keeps the default, and keys left out keep theirs. A single value for
// baloon_up_speed_range sets only its first element. The collector divider stays above 0.
TEST_F(Tips, AMissingOrZeroTipperKeyKeepsASoundValue) {
    TSCDoc doc = CreateTSCFile();
    CreateTSCGroup(doc, "", "tippers");
    SetTSCNumber(doc, "tippers", "normal_phase_delta", 0);
    SetTSCNumber(doc, "tippers", "magnet_range", 80);
    SetTSCNumber(doc, "tippers", "baloon_up_speed_range", 0.5f);
    const TipperParams p = readTipperParams(doc), fallback;
    EXPECT_FLOAT_EQ(p.normal_phase_delta, fallback.normal_phase_delta);
    EXPECT_FLOAT_EQ(p.normal_x_speed_delta_divider, fallback.normal_x_speed_delta_divider);
    EXPECT_FLOAT_EQ(p.magnet_range, 80.0f);
    EXPECT_FLOAT_EQ(p.baloon_up_speed_range[0], 0.5f);
    EXPECT_FLOAT_EQ(p.baloon_up_speed_range[1], fallback.baloon_up_speed_range[1]);
    EXPECT_GT(p.collector_x_speed_delta_divider, 0.0f);
}

// A fly time of 11 passes and 10 does not. The offer comes once per profile: a second call and a
// restarted game both give 0, while a fresh profile gets it again.
TEST_F(Tips, TheTipCatchHelpIsOfferedOncePerPlayerEvenAfterTheGameRestarts) {
    player.helpTipAv = 0;
    coinAt(400, 300, 0, "")._flyTime = 10;
    EXPECT_EQ(coins.moznaPokazacPomoc(), 0);  // not yet a sixth of a second in view
    only()._flyTime = 11;
    EXPECT_EQ(coins.moznaPokazacPomoc(), 1);
    EXPECT_EQ(coins.moznaPokazacPomoc(), 0);
    player.restartGame();
    EXPECT_EQ(coins.moznaPokazacPomoc(), 0);
    TProfile other;
    profile = &other;
    EXPECT_EQ(coins.moznaPokazacPomoc(), 1);
}

// The flag travels in the player's progress file, so a new run of the game
// does not offer the help again.
TEST_F(Tips, TheTipCatchHelpStaysSeenWhenTheGameStartsAgain) {
    // The held globals put upgradeManager and profiles back after the test. The first store lives
    // only inside the block, so the second must read the list and the player from the folder.
    TempFolder folder{"vantro-tips"};
    TUpgradeManager owned;
    HeldGlobal heldUpgrades(upgradeManager, &owned);
    HeldGlobal heldStore(profiles);
    {
        TProfiles store;
        store.profilesUrl = folder.path;
        profiles = &store;
        store.stworzNowy("Ann");
        store.zapiszListe();
        profile = store.wybrany;
        coinAt(400, 300, 0, "")._flyTime = 11;
        EXPECT_EQ(coins.moznaPokazacPomoc(), 1);
        store.zapisz("Ann");
    }
    TProfiles again;
    again.profilesUrl = folder.path;
    profiles = &again;
    // Reading the list selects the saved player, and profile is pointed at it before the help is
    // asked for again.
    again.wczytajListe();
    ASSERT_NE(again.wybrany, nullptr);
    profile = again.wybrany;
    EXPECT_EQ(coins.moznaPokazacPomoc(), 0);
}

TEST_F(Tips, TipperIdsNameTheirModes) {
    EXPECT_EQ(TTips::checkTipper(33), "PARACHUTE");
    EXPECT_EQ(TTips::checkTipper(34), "BALOON");
    EXPECT_EQ(TTips::checkTipper(35), "MAGNET");
    EXPECT_EQ(TTips::checkTipper(36), "COLLECTOR");
    EXPECT_EQ(TTips::checkTipper(0), "");
    EXPECT_EQ(TTips::checkTipper(25), "");
}

// Installs the fixture's helicopter as the global manager and removes it before the coin fixture
// tears down.
class Helicopter : public Tips {
protected:
    void SetUp() override {
        Tips::SetUp();
        heliManager = &heli;
    }
    void TearDown() override {
        heliManager = nullptr;
        Tips::TearDown();
    }
    THeliManager heli;
};

// A flight of about 201 frames keeps y between 140 and 260 and ends with every package dropped.
// Each package throws a tip whose three coins all count in tipsTotal.
TEST_F(Helicopter, CrossesTheScreenDroppingEveryPackageAsContentedClientTips) {
    heli.start();
    const size_t packages = heli.listaPaczek.size();
    EXPECT_GE(packages, 5u);
    EXPECT_LE(packages, 10u);
    int frames = 0;
    float lowest = 1000, highest = -1000;
    while (heli.state == "FLY" && frames < 1000) {
        heli.update();
        lowest = std::min(lowest, heli.heli.y);
        highest = std::max(highest, heli.heli.y);
        ++frames;
    }
    EXPECT_NEAR(frames, 201, 2);
    EXPECT_GE(lowest, 140.0f);
    EXPECT_LE(highest, 260.0f);
    EXPECT_TRUE(heli.listaPaczek.empty());
    EXPECT_EQ(levelFigures.values().tipsTotal, int(packages) * 3);  // kind 1 contented: three coins at level 1
}

// Starting again mid-flight keeps the waiting packages and adds more, and one update later x is at
// 895. clear empties the list and leaves the state empty.
TEST_F(Helicopter, AStartDuringAFlightBeginsAgainAndAddsPackages) {
    heli.start();
    for (int n = 0; n < 10; ++n) heli.update();
    const size_t waiting = heli.listaPaczek.size();
    heli.start();
    EXPECT_GT(heli.listaPaczek.size(), waiting);
    heli.update();
    EXPECT_NEAR(heli.heli.x, 895.0f, 0.01f);
    heli.clear();
    EXPECT_TRUE(heli.listaPaczek.empty());
    EXPECT_EQ(heli.state, "");
}
