// Clients: patience and loss, the in-cab mood, the scripted arrivals and
// their random picks, fares and tip estimates.
#include <set>

#include "cab_world.h"
#include "gameplay/help_tip.h"

// Uses CabWorld's helpers and state as they are, adding nothing.
class Clients : public CabWorld {};

TEST_F(Clients, MoodFollowsPatienceAndTheClientIsLostAfterThirtySeconds) {
    // The table's five rows bound the three moods: happy up to 10 s, on time from 11 to 20 s, late
    // from 21 to 30 s.
    TKlient* k = waiting("b1", "b2");
    struct Row {
        int seconds;
        float mood;
    };
    const Row table[] = {{10, MOOD_HAPPY}, {11, MOOD_ONTIME}, {20, MOOD_ONTIME},
                         {21, MOOD_LATE},  {30, MOOD_LATE}};
    int second = 0;
    for (const Row& row : table) {
        // Runs one update and one clock step per second until the row's second is reached, then
        // checks the count and the mood.
        while (second < row.seconds) {
            clients.updateAll();  // the first update counts a second at once
            platform::stepClock(1000);
            ++second;
        }
        EXPECT_EQ(k->czasOczekiwania, row.seconds);
        EXPECT_EQ(k->stanEmocjonalny, row.mood) << row.seconds << " s";
    }
    ASSERT_EQ(waitingClients.size(), 1u);
    // The 31st update removes the client from the waiting list and from its building, and adds one
    // lost customer.
    clients.updateAll();  // second 31
    EXPECT_TRUE(waitingClients.empty());
    EXPECT_TRUE(b("b1")->klienci.empty());
    EXPECT_EQ(levelFigures.values().customersLost, 1);
}

// With tiresMod 0.5 and tiresBoost 2, the in-cab patience figure is the wait times 0.5, minus 2.
TEST_F(Clients, TyreModifiersStretchThePatienceInTheCab) {
    TTaxi* cab = cabAt(1, 0.2f);
    TKlient* k = passenger(cab, "b1", "b2", MOOD_HAPPY);
    services.tiresMod = 0.5f;
    services.tiresBoost = 2;
    k->lastTimer = platform::millis();
    k->czasOczekiwania = 204;  // f = 204 * 0.5 - 2 = 100: still within 100
    EXPECT_EQ(k->updateInCab(), 0);
    EXPECT_EQ(k->stanEmocjonalny, MOOD_HAPPY);
    // 205 * 0.5 - 2 = 100.5, just past 100, so the mood falls to on time.
    k->czasOczekiwania = 205;
    k->updateInCab();
    EXPECT_EQ(k->stanEmocjonalny, MOOD_ONTIME);
    // 605 * 0.5 - 2 = 300.5, at which updateInCab returns 1.
    k->czasOczekiwania = 605;
    EXPECT_EQ(k->updateInCab(), 1);
}

namespace {
// Wraps action lines under stage, level1 and actions, so the key "stage::level1" reaches them.
TSCDoc levelWith(const std::string& actions) {
    TSCDoc doc = CreateTSCFile();
    doc->LoadFromText("stage {\n level1 {\n  actions {\n" + actions + "  }\n }\n}\n");
    return doc;
}
}  // namespace

// All four actions are due at 1 s, and each update releases one at most. The third starts at b1,
// which is still occupied, so it is used up without a client and is not counted in customersTotal.
TEST_F(Clients, ActionsOfOneSecondArriveInSuccessiveFramesAndAnOccupiedBuildingDropsOne) {
    clients.wgrajSekwencje(levelWith("a1 = \"type=1 time=1 src=b1 dst=b2\"\n"
                                     "a2 = \"type=2 time=1 src=b3 dst=b2\"\n"
                                     "a3 = \"type=3 time=1 src=b1 dst=b4\"\n"
                                     "a4 = \"type=4 time=1 src=b2 dst=b4\"\n"),
                           "stage::level1");
    ASSERT_EQ(clients.sekwencja.size(), 4u);
    clients.updateAll();
    EXPECT_EQ(waitingClients.size(), 1u);
    clients.updateAll();
    EXPECT_EQ(waitingClients.size(), 2u);
    clients.updateAll();  // b1 is taken: the action is used up, nobody arrives
    EXPECT_EQ(waitingClients.size(), 2u);
    EXPECT_EQ(clients.sekwencja.size(), 1u);
    clients.updateAll();
    EXPECT_EQ(waitingClients.size(), 3u);
    EXPECT_EQ(waitingClients[1]->typ->id, 2);
    EXPECT_EQ(levelFigures.values().customersTotal, 3);
}

// Kinds 9 and a missing type are dropped, with lines naming a1 and a2; kind 100 with no src or
// dst, and kind 8 with a stray word, are both kept.
TEST_F(Clients, ActionKindsOutsideTheTableAreSkippedWithALine) {
    testing::internal::CaptureStdout();
    clients.wgrajSekwencje(levelWith("a1 = \"type=9 time=1 src=b1 dst=b2\"\n"
                                     "a2 = \"time=2 src=b1 dst=b2\"\n"
                                     "a3 = \"type=100 time=3\"\n"
                                     "a4 = \"type=8 time=4 src=b1 dst=b2 extra=1 word\"\n"),
                           "stage::level1");
    std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(clients.sekwencja.size(), 2u);
    EXPECT_EQ(clients.sekwencja[0].typ, 100);
    EXPECT_EQ(clients.sekwencja[1].typ, 8);
    EXPECT_EQ(clients.sekwencja[1].time, 4);
    EXPECT_NE(out.find("a1"), std::string::npos);
    EXPECT_NE(out.find("a2"), std::string::npos);
}

// While actTip is set, updates release no actions, even though more than the action's 2 s pass on
// the clock.
TEST_F(Clients, AShowingTipHoldsTheActionsBack) {
    clients.wgrajSekwencje(levelWith("a1 = \"type=1 time=2 src=b1 dst=b2\"\n"), "stage::level1");
    THelpTip shownTip;
    shownTip.tipTime = 600000;  // holds for the whole test
    display.actTip = &shownTip;
    for (int s = 0; s < 5; ++s) {
        clients.updateAll();
        platform::stepClock(1001);
    }
    EXPECT_TRUE(waitingClients.empty());
    display.actTip = nullptr;
    clients.updateAll();
    clients.updateAll();
    platform::stepClock(1001);
    clients.updateAll();
    EXPECT_EQ(waitingClients.size(), 1u);
}

// 200 draws are enough to see every outcome. The text inside the outer pair is split at each '-':
// "x[1-2]y" gives "[1" and "2]". "b7", which has no '-', comes back whole.
TEST_F(Clients, RandomPicksDropTheFirstAndLastCharacters) {
    struct Row {
        std::string text;
        std::set<std::string> outcomes;
    };
    const Row table[] = {{"[12-7]", {"12", "7"}},
                         {"x[1-2]y", {"[1", "2]"}},
                         {"[a-b-c]", {"a", "b", "c"}},
                         {"b7", {"b7"}}};
    for (const Row& row : table) {
        std::set<std::string> seen;
        for (int i = 0; i < 200; ++i) seen.insert(TKlienci::getValue(row.text));
        EXPECT_EQ(seen, row.outcomes) << row.text;
    }
}

// A 400-long route pays 90 at argument 1 and 25 at argument 2; seatsMod 1.5 scales 90 to 135. Kind
// 8 pays nothing, and gives no tips even when happy.
TEST_F(Clients, FaresFollowTheRouteLengthAndKindEightPaysNothing) {
    TableLengths lengths;
    lengths.set("b1", "b2", 400);
    routeLengths = &lengths;
    TKlient* k = waiting("b1", "b2", 1);
    EXPECT_FLOAT_EQ(k->podajZysk(1), 90.0f);
    EXPECT_FLOAT_EQ(k->podajZysk(2), 25.0f);
    services.seatsMod = 1.5f;
    EXPECT_FLOAT_EQ(k->podajZysk(1), 135.0f);
    TKlient* free = waiting("b3", "b2", 8);
    EXPECT_FLOAT_EQ(free->podajZysk(1), 0.0f);
    free->aStan = MOOD_HAPPY;
    EXPECT_EQ(free->podajTipsy(), 0);
}

TEST_F(Clients, TipEstimatesFollowTheSimulatedMood) {
    TKlient* k = waiting("b1", "b2");
    const std::pair<float, int> table[] = {
        {MOOD_HAPPY, 6}, {MOOD_ONTIME, 6}, {0.5f, 3}, {MOOD_LATE, 1}, {MOOD_LOST, 1}};
    for (auto [mood, tips] : table) {
        k->aStan = mood;
        EXPECT_EQ(k->podajTipsy(), tips) << mood;
    }
}

// prepareForAutoRouter copies the 5 s already waited into aCzas. 270 then adds 6 s, making 11, and
// 900 adds 20, making 31, which sets aDead.
TEST_F(Clients, ThePlannerSimulationAgesByDistanceAndNeverRaisesTheMood) {
    TKlient* k = waiting("b1", "b2");
    platform::stepClock(5000);
    k->prepareForAutoRouter();
    EXPECT_EQ(k->aCzas, 5);
    k->updateInAutoRouter(45 * 6);  // 11 s: on time
    EXPECT_EQ(k->aStan, MOOD_ONTIME);
    k->aStan = MOOD_LATE;
    // With a zero distance the mood stays late, which is not raised back to on time.
    k->updateInAutoRouter(0);
    EXPECT_EQ(k->aStan, MOOD_LATE);
    k->updateInAutoRouter(45 * 20);  // 31 s
    EXPECT_EQ(k->aDead, 1);
}

// The cab already has b3 queued, so a client arriving there is claimed by it at once, its bonus is
// marked, and one response time of 1 is recorded.
TEST_F(Clients, AClientAtAQueuedStopIsClaimedAndCountedOnce) {
    TTaxi* cab = cabAt(1, 0.2f);
    cab->dodajZadanie(b("b3"));
    TKlient* k = waiting("b3", "b1");
    EXPECT_EQ(k->bedzieZabranyPrzez, cab);
    EXPECT_EQ(k->bonusPrzyznany, 1);
    EXPECT_EQ(levelFigures.values().responseTimes[0], 1);
}
