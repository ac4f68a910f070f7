// The award checks over the game's definitions: each family's tiers at, below
// and above their thresholds, held and not held, run in their order with
// every award given at once; and the pop-up's giving and its spark cap.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "frame/delta_time.h"
#include "frame/sparks.h"
#include "frame/tsc.h"
#include "gameplay/award_checks.h"
#include "gameplay/award_popup.h"
#include "gameplay/klient.h"
#include "gameplay/level_figures.h"
#include "profile_fixture.h"

namespace {

// A day on which no feat is done: a tip missed, a fuel stop (unless left
// out), a hand refill.
void quietDay(bool fuelStop = true) {
    // Reset first so every case starts from the same figures. The thrown tip, the fuel stop and
    // the hand refill each keep one day feat from holding. The case that only resets the figures
    // gets awards 7, 10 and 13.
    levelFigures = TLevelFigures{};
    levelFigures.addTipThrown();
    if (fuelStop) levelFigures.markGasStationStop();
    levelFigures.markEmptyTankFilledByHand();
}

// The last day of stage 1, with its stage record as `flags` leaves it.
void stageEnd(TProfile& p, int day, const std::function<void(TStageData&)>& flags) {
    // Only the day number decides whether this is the stage's last day. In the cases, days 7 and
    // 14 count as the end, but day 6 gives nothing.
    p.aktualnyStage = 1;
    p.aktualnyLevel = day;
    TStageData record;
    record.stageId = 1;
    // The record starts with no caught tips, an unhappy passenger and a hand refill. So no stage
    // feat holds until `flags` clears or sets one of them.
    record.amazingCatch = 0;
    record.bylNiezadowolony = 1;
    record.manualFilling = 1;
    flags(record);
    p.stagesList.push_back(record);
}

// One row per run. `held` copies are added before the day is played, and `given` is compared in
// the order the callback received the ids.
struct Case {
    const char* what;
    std::vector<int> held;  // copies already held, in any order
    std::function<void(TProfile&)> day;
    std::vector<int> given;
};

// Worked tiers for the combo family: bronze 4 repeats while fewer than three are held. At three
// bronzes, silver 5 comes instead. At three bronzes plus three silvers, gold 6 comes, and once
// gold is held nothing more does. Customers: 99 gives nothing, 500 gives 20, 2500 gives gold 21
// alone, and a held 21 blocks 600.
const std::vector<Case> cases = {
    {"nothing done gives nothing", {}, [](TProfile&) {}, {}},
    {"no tip thrown, no fuel stop, no hand refill", {}, [](TProfile&) { levelFigures = TLevelFigures{}; }, {7, 10, 13}},
    {"combo 5 is below the feat", {4, 4, 4}, [](TProfile&) { levelFigures.countCombo(5); }, {}},
    {"bronze repeats until silver", {4, 4}, [](TProfile&) { levelFigures.countCombo(6); }, {4}},
    {"silver at three bronzes, bronze then stops", {4, 4, 4}, [](TProfile&) { levelFigures.countCombo(6); }, {5}},
    {"silver repeats until gold", {4, 4, 4, 5, 5}, [](TProfile&) { levelFigures.countCombo(6); }, {5}},
    {"gold at six of those below", {4, 4, 4, 5, 5, 5}, [](TProfile&) { levelFigures.countCombo(6); }, {6}},
    {"gold only once", {6}, [](TProfile&) { levelFigures.countCombo(9); }, {}},
    {"no fuel stop: bronze below silver's count", {10, 10}, [](TProfile&) { quietDay(false); }, {10}},
    {"no fuel stop: silver from three", {10, 10, 10}, [](TProfile&) { quietDay(false); }, {11}},
    {"no fuel stop: gold from six", {10, 10, 10, 11, 11, 11}, [](TProfile&) { quietDay(false); }, {12}},
    {"customers above gold give gold only", {}, [](TProfile& p) { p.customers = 2500; }, {21}},
    {"customers at silver", {}, [](TProfile& p) { p.customers = 500; }, {20}},
    {"customers: nothing below a held tier", {21}, [](TProfile& p) { p.customers = 600; }, {}},
    {"customers just below bronze", {}, [](TProfile& p) { p.customers = 99; }, {}},
    {"every passenger happy", {}, [](TProfile&) { levelFigures.countDropOff(MOOD_HAPPY, TLevelFigures::Deliverer::playerCab); }, {27}},
    {"happy silver needs no feat", {27, 27, 27}, [](TProfile&) {}, {28}},
    {"happy gold counts silvers only", {27, 27, 27, 28, 28, 28}, [](TProfile&) {}, {29}},
    {"clean stage: silver needs more than its value", {30, 30},
     [](TProfile& p) { stageEnd(p, 7, [](TStageData& s) { s.bylNiezadowolony = 0; }); }, {30}},
    {"clean stage: silver above its value", {30, 30, 30},
     [](TProfile& p) { stageEnd(p, 14, [](TStageData& s) { s.bylNiezadowolony = 0; }); }, {31}},
    {"clean stage only on the stage's last day", {},
     [](TProfile& p) { stageEnd(p, 6, [](TStageData& s) { s.bylNiezadowolony = 0; }); }, {}},
    {"every tip of a stage caught, with a tipper: silver after the one bronze", {39},
     [](TProfile& p) { stageEnd(p, 7, [](TStageData& s) { s.amazingCatch = 1, s.collectorUsed = 1; }); }, {40}},
    {"every tip of a stage caught: gold after bronze and silver", {39, 40},
     [](TProfile& p) { stageEnd(p, 7, [](TStageData& s) { s.amazingCatch = 1, s.collectorUsed = 1; }); }, {41}},
    {"every tip of a stage caught, by hand", {},
     [](TProfile& p) { stageEnd(p, 7, [](TStageData& s) { s.amazingCatch = 1; }); }, {39, 50}},
    {"no hand refill all stage", {13, 13, 13},
     [](TProfile& p) { stageEnd(p, 7, [](TStageData& s) { s.manualFilling = 0; }); }, {14}},
    {"a big day", {}, [](TProfile&) { levelFigures.addMoney(15000, 0); }, {42}},
    {"just short of a big day", {}, [](TProfile&) { levelFigures.addMoney(14999, 0); }, {}},
    {"hot spot silver", {43, 43, 43}, [](TProfile&) { levelFigures.markHotSpotUsed(); }, {44}},
};

class AwardChecks : public ProfileStoreTest {};

TEST_F(AwardChecks, OneRunGivesTheDueTiersInOrder) {
    // Each case gets a fresh profile that the global `profile` points at. The quiet day runs
    // before the case's own `day`, so the case only changes what it needs.
    for (const Case& c : cases) {
        TProfile p;
        profile = &p;
        quietDay();
        for (int id : c.held) p.addAward(id);
        c.day(p);
        std::vector<int> given;
        // The callback also adds each award to the profile, so checks later in the same run see it
        // as already held.
        runAwardChecks([&](int id) {
            given.push_back(id);
            p.addAward(id);
        });
        EXPECT_EQ(given, c.given) << c.what;
    }
}

// Five shared pictures and one text per family told the player nothing: each
// award has an emblem of its own, and each tier says what that tier needs.
TEST_F(AwardChecks, EveryAwardHasItsOwnEmblemAndEachTierItsOwnText) {
    // Every award in `awardList` must name a `gfx` in `awards.tsc` that no other award uses. A
    // repeated name makes `insert` return false.
    TSCDoc doc = CreateTSCFile();
    LoadTSCFile(doc, contentData("awards.tsc"));
    std::set<std::string> emblems;
    for (const auto& award : awardList) {
        const std::string group = "Awards::award" + std::to_string(award->id);
        EXPECT_TRUE(emblems.insert(GetTSCString(doc, group, "gfx")).second) << "award " << award->id;
        // Only first-tier awards check their family, whose three connected tiers must each carry a
        // different `opis`.
        if (award->level != 1) continue;
        std::set<std::string> texts;
        for (const auto& tier : TAwards::getConnectedAwards(award->id)) texts.insert(tier->opis);
        EXPECT_EQ(texts.size(), 3u) << "family of award " << award->id;
    }
    // The set's size counts the distinct emblems across all definitions.
    EXPECT_EQ(emblems.size(), 53u);
}

TEST_F(AwardChecks, WithoutDefinitionsNoThresholdIsReached) {
    // With no definitions, no tier count can be reached. Customers at 2^30 give nothing, yet the
    // combo feat still gives bronze 4 with nine copies held.
    awardList.clear();
    TProfile p;
    profile = &p;
    quietDay();
    p.customers = 1 << 30;
    for (int i = 0; i < 9; ++i) p.addAward(4);
    levelFigures.countCombo(6);
    std::vector<int> given;
    runAwardChecks([&](int id) { given.push_back(id); });
    EXPECT_EQ(given, std::vector<int>{4});
}

// Airport, zoo, match and limousine counters against their threshold of 10.
TEST_F(AwardChecks, DestinationCountersGiveTheirAwardOnceAndStartAgain) {
    struct Counts {
        const char* what;
        int airport, zoo, match, limo;
        std::vector<int> held, given;
        int airportAfter, limoAfter;
    };
    // The threshold is 10. A counter that reaches it gives its award and drops back to 0. A
    // counter whose award is already held, like the airport's with 46, is left to grow: 15 stays
    // 15.
    const std::vector<Counts> table = {
        {"all just short", 9, 9, 9, 9, {}, {}, 9, 9},
        {"airport and limousine reach it", 10, 3, 0, 12, {}, {46, 49}, 0, 0},
        {"every counter reaches it, in order", 10, 10, 10, 10, {}, {46, 47, 48, 49}, 0, 0},
        {"a held award's counter keeps growing", 15, 0, 0, 10, {46}, {49}, 15, 0},
    };
    for (const Counts& c : table) {
        TProfile p;
        profile = &p;
        p.zabraniNaLotnisko = c.airport, p.zabraniDoZoo = c.zoo, p.zabraniNaMecz = c.match, p.zabraniLimuzyna = c.limo;
        for (int id : c.held) p.addAward(id);
        std::vector<int> given;
        checkDestinationAwards([&](int id) { given.push_back(id); p.addAward(id); });
        EXPECT_EQ(given, c.given) << c.what;
        EXPECT_EQ(p.zabraniNaLotnisko, c.airportAfter) << c.what;
        EXPECT_EQ(p.zabraniLimuzyna, c.limoAfter) << c.what;
    }

    awardList.clear();
    TProfile p;
    profile = &p;
    // A counter far above any threshold still gives nothing once the definitions are cleared.
    p.zabraniNaLotnisko = 1 << 30;
    std::vector<int> given;
    checkDestinationAwards([&](int id) { given.push_back(id); });
    EXPECT_TRUE(given.empty()) << "no definitions, no threshold reached";
}

TEST_F(AwardChecks, PopUpGivesOnlyDefinedAwardsAndCapsItsSparks) {
    TProfile p;
    profile = &p;
    // Empty the spark list so its size counts only this pop-up's sparks.
    spark2List.clear();
    TDajAward popUp;
    // Id 99 has no definition: `prepare` refuses it, the profile gains nothing, and the pop-up is
    // finished at once.
    EXPECT_FALSE(popUp.prepare(99));
    EXPECT_TRUE(p.awardy.empty());
    EXPECT_TRUE(popUp.finished());

    // Each `prepare` of a defined id adds one copy. Three copies give 3 in the count, but the
    // sparks stop at `kMostSparks`.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(popUp.prepare(42));
    EXPECT_EQ(p.countAwards(42), 3);
    EXPECT_EQ(int(spark2List.size()), TDajAward::kMostSparks);
    spark2List.clear();
}

TEST_F(AwardChecks, PopUpFadesInAndOutOnAClick) {
    TProfile p;
    profile = &p;
    TDajAward popUp;
    ASSERT_TRUE(popUp.prepare(1));
    // With a frame time of 1, each update moves the fade by one step. 25 updates reach 0.5, so
    // each step is 0.02, and by then alpha is full.
    frameDelta = 1.0f;
    for (int i = 0; i < 25; ++i) popUp.update();
    EXPECT_FLOAT_EQ(popUp.fade, 0.5f);
    EXPECT_FLOAT_EQ(popUp.alpha, 1.0f);
    popUp.goExit();
    // After `goExit`, 24 updates leave the pop-up showing, and the 25th finishes it. That is the
    // same 25 steps of 0.02 back to 0.
    for (int i = 0; i < 24 && !popUp.finished(); ++i) popUp.update();
    EXPECT_FALSE(popUp.finished());
    popUp.update();
    EXPECT_TRUE(popUp.finished());
    // Clear the sparks this pop-up made so they do not carry into other tests.
    spark2List.clear();
}

}  // namespace
