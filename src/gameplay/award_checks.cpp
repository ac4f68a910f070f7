// The award rules: the feats of the day just passed and the player's totals
// against the tiers' thresholds in "data/awards.tsc".
#include "gameplay/award_checks.h"

#include <climits>

#include "gameplay/ass_manager.h"
#include "gameplay/cab_services.h"
#include "gameplay/level_figures.h"
#include "gameplay/mapa.h"
#include "gameplay/obiekt.h"
#include "gameplay/taxi.h"
#include "gameplay/taxi_manager.h"
#include "platform/diagnostics.h"
#include "player/award_list.h"
#include "player/profile.h"
#include "player/upgrade_manager.h"

// Checking the higher tier first means a copy of a lower tier given during a run counts toward the
// higher tier only on a later run.
const std::array<int, 46> awardCheckOrder = {9,  8,  7,  3,  2,  1,  6,  5,  4,  12, 11, 10, 15, 14, 13, 18,
                                             17, 16, 21, 20, 19, 29, 28, 27, 32, 31, 30, 35, 34, 33, 38, 37,
                                             36, 41, 40, 39, 45, 44, 43, 52, 51, 50, 26, 22, 23, 42};

namespace {
// The number of copies of award id the profile holds.
int n(int id) { return profile->countAwards(id); }
bool held(int id) { return n(id) > 0; }
// An award without a definition has a threshold no total reaches.
int v(int id) {
    auto award = TAward::getAwardById(id);
    return award ? award->value : INT_MAX;
}

// Tiers t1 < t2 < t3 of a family where the lower tier repeats: t1 until t2 is
// held, t2 until t3 is held, t3 once; t2 and t3 count copies of those below.
bool ruleA(int id, int t1, bool feat) {
    int t2 = t1 + 1, t3 = t1 + 2;
    // Once the top tier is held, nothing in the family is given again; sums run in 64 bits so two
    // large counts cannot overflow.
    if (!feat || held(t3)) return false;
    if (id == t1) return !held(t2);
    // With award 1 held 4 times and v(2) = 3, award 2 is due once the feat happens.
    if (id == t2) return n(t1) >= v(t2);
    return int64_t(n(t1)) + n(t2) >= v(t3);
}

// Each tier once, while neither it nor a higher tier is held, once the total
// reaches its own threshold.
bool ruleB(int id, int t1, int total) {
    // Scans this tier and every higher one: with total 500, v(19) = 100 and v(20) = 1000, award 19
    // is due while 19 to 21 are unheld, and award 20 is not.
    for (int k = id; k <= t1 + 2; ++k)
        if (held(k)) return false;
    return total >= v(id);
}

bool fuelNearlyOut() {
    TTaxi* cab = playerTaxi();
    float capacity = cabServices->getTankCapacity();
    if (!cab || capacity <= 0) return false;
    float share = cab->fuel / capacity;
    // Only a tank above empty and at most 15% full counts: 12 of 100 does, 0 does not.
    return share > 0 && share <= 0.15f;
}

bool someBuildingServedTwenty() {
    if (!mapa) return false;
    for (const auto& building : mapa->listaObiektow)
        if (building->klienciWysadzeni >= 20) return true;
    return false;
}

// Only levels 7 and 14 close a stage.
bool stageEndDay() { return profile->aktualnyLevel == 7 || profile->aktualnyLevel == 14; }

bool cleanStageFinished() {
    if (!stageEndDay()) return false;
    for (const auto& record : profile->stagesList)
        if (record.stageId == profile->aktualnyStage && record.bylNiezadowolony == 0) return true;
    return false;
}

// The stage record of the stage being played, with the flags it needs.
bool stageRecordHas(bool (*test)(const TStageData&)) {
    TStageData* record = profile->getStageData(profile->aktualnyStage);
    // A stage without a record never passes.
    return record && test(*record);
}

bool noManualFillingThisStage() {
    return stageRecordHas([](const TStageData& s) { return s.manualFilling == 0; });
}

bool amazingStage() {
    return stageEndDay() && stageRecordHas([](const TStageData& s) { return s.amazingCatch != 0; });
}

bool amazingStageWithoutCollector() {
    return stageEndDay() &&
           stageRecordHas([](const TStageData& s) { return s.amazingCatch != 0 && s.collectorUsed == 0; });
}

void sayHeld(int a, int b, const char* word) {
    // Writes a diagnostic line for each of the two tiers already held; it decides nothing.
    for (int id : {a, b})
        if (held(id)) platform::diagnostic(std::string(word) + " " + std::to_string(id) + "\n");
}

bool noFuelStops(int id) {
    // Any stop at a gas station during the day blocks the whole family.
    if (levelFigures.values().stopedAtGasStation != 0) return false;
    int64_t copies = int64_t(n(10)) + n(11);
    // With v(11) = 5, award 10 is due while fewer than 5 copies of it are held.
    if (id == 10) return !held(11) && !held(12) && n(10) < v(11);
    if (id == 11) return !held(12) && v(11) <= copies && copies < v(12);
    return !held(12) && copies >= v(12);
}

// 28 and 29 need no feat: enough copies of the tier below.
bool happyDay(int id) {
    // Award 27 needs at least one customer served and none left unhappy.
    if (id == 27) return !held(28) && !held(29) && levelFigures.values().nieHappy == 0 && levelFigures.values().customersServed != 0;
    if (id == 28) return !held(29) && n(27) >= v(28);
    return !held(29) && n(28) >= v(29);
}

// Strictly more copies than the threshold.
bool cleanStage(int id) {
    if (!cleanStageFinished()) return false;
    if (id == 30) return !held(31) && !held(32);
    if (id == 31) return !held(32) && n(30) > v(31);
    return !held(32) && int64_t(n(30)) + n(31) > v(32);
}

bool amazingCatches(int id) {
    if (!amazingStage()) return false;
    // Award 39 is given once, unlike the repeating lowest tiers of ruleA.
    if (id == 39) return !held(39) && !held(40) && !held(41);
    if (id == 40) return !held(40) && !held(41) && n(39) >= v(40);
    return !held(41) && int64_t(n(39)) + n(40) >= v(41);
}

bool hotSpots(int id) {
    // Without a hot spot used today no tier is due.
    if (!levelFigures.values().hotSpotUsed) return false;
    if (id == 43) return !held(44) && !held(45);
    if (id == 44) return !held(45) && n(43) >= v(44);
    return !held(45) && n(44) >= v(45);
}
}  // namespace

bool checkAward(int id) {
    if (!profile) return false;
    const TLevelFigures::Values& f = levelFigures.values();
    switch (id) {
        case 1: case 2: case 3: return ruleA(id, 1, fuelNearlyOut());
        case 4:
            // Award 4 only adds a diagnostic, then shares ruleA with 5 and 6.
            sayHeld(5, 6, "JEST");
            [[fallthrough]];
        case 5: case 6: return ruleA(id, 4, f.highestCombo >= 6);
        // Every tip of the level must have been collected.
        case 7: case 8: case 9: return ruleA(id, 7, f.tipsCollected == f.tipsTotal);
        case 10: case 11: case 12: return noFuelStops(id);
        case 13:
            sayHeld(14, 15, "jest");
            // Award 13 is judged by the day's manual filling, 14 and 15 by the stage record's.
            return ruleA(id, 13, f.manualFilling == 0);
        case 14: case 15: return ruleA(id, 13, noManualFillingThisStage());
        case 16: case 17: case 18: return ruleA(id, 16, someBuildingServedTwenty());
        case 19: case 20: case 21: return ruleB(id, 19, profile->customers);
        // Each star award is given once, when the profile's star count reaches its threshold.
        case 22: case 23: return !held(id) && profile->countStars() >= v(id);
        case 26: return !held(26) && assManager && assManager->bylyWszystkie();
        case 27: case 28: case 29: return happyDay(id);
        case 30: case 31: case 32: return cleanStage(id);
        case 33: case 34: case 35: return ruleB(id, 33, profile->faresReceived);
        case 36: case 37: case 38: return ruleB(id, 36, profile->cashFromTips);
        case 39: case 40: case 41: return amazingCatches(id);
        // A single award for a level score of at least 15000.
        case 42: return !held(42) && f.levelScore >= 15000.0f;
        case 43: case 44: case 45: return hotSpots(id);
        case 50: case 51: case 52: return ruleA(id, 50, amazingStageWithoutCollector());
        default: return false;
    }
}

void runAwardChecks(const std::function<void(int id)>& give) {
    // checkAward reads the profile anew for each id, so what give records is seen by the checks
    // after it.
    for (int id : awardCheckOrder)
        if (checkAward(id)) give(id);
}

namespace {
struct DestinationAward {
    int id;
    // A pointer to a TProfile member lets one loop read and reset each of the four counters.
    int TProfile::*counter;
    const char* name;
};

const DestinationAward destinationAwards[] = {
    {46, &TProfile::zabraniNaLotnisko, "awAirPortManiac"},
    {47, &TProfile::zabraniDoZoo, "awZooLover"},
    {48, &TProfile::zabraniNaMecz, "awGamer"},
    {49, &TProfile::zabraniLimuzyna, "awSnob"},
};
}  // namespace

void checkDestinationAwards(const std::function<void(int id)>& give) {
    if (!profile) return;
    for (const DestinationAward& d : destinationAwards)
        if (TAward::getAwardById(d.id)) platform::diagnosticf("%s.value = %d\n", d.name, v(d.id));
    for (const DestinationAward& d : destinationAwards) {
        // A reference, so the reset below writes into the profile.
        int& count = profile->*d.counter;
        if (held(d.id) || count < v(d.id)) continue;
        if (d.id == 49) {
            platform::diagnosticf("ZABRANI LIMUZYNA : %d\n", count);
            platform::diagnosticf("awSnob.value : %d\n", v(49));
        }
        count = 0;
        give(d.id);
    }
}
