// A player's progress: day records, stage flags, awards and the queries the
// world map, the shop and the award checks ask of them.
#include "player/profile.h"

#include <algorithm>
#include <array>

// Keeps one player's progress and answers the game's questions about it. Day records live in
// levelsList and are looked up by stage and day through znajdzLevel. zapiszLevel updates a day
// record and then the stage's flag record. countStars totals stars into the stars field, and
// czyOdblokowanyStage reads that field, so the unlock check needs a count first; getHighestWeek
// runs its own. Campaign data comes from profileLinks, and each query falls back when a link is
// unset.
TProfile* profile = nullptr;
ProfileLinks profileLinks;

namespace {
// Given on exactly the fifth recording of a day; the counter only grows past 5, so a day earns it
// at most once.
constexpr int kReplayAward = 53;
constexpr int kReplayRecordings = 5;
}  // namespace

void TProfile::restartGame() {
    aktualnyStage = 1;
    aktualnyLevel = 1;
}

void TProfile::addAward(int id) { awardy.push_back(TAward::getAwardById(id)); }

std::shared_ptr<TAward> TProfile::getAward(int id) const {
    for (const auto& a : awardy)
        if (a && a->id == id) return a;
    return nullptr;
}

int TProfile::countAwards(int id) const {
    return int(std::count_if(awardy.begin(), awardy.end(), [id](const auto& a) { return a && a->id == id; }));
}

int TProfile::countAllAwards() const {
    // Counts distinct definitions held, not copies: two copies of one award add 1.
    int held = 0;
    for (const auto& definition : awardList)
        if (getAward(definition->id)) ++held;
    return held;
}

namespace {

// The family's definitions by tier 1 to 3 (null where the data lack one).
std::array<std::shared_ptr<TAward>, 3> tiers(int id) {
    std::array<std::shared_ptr<TAward>, 3> byTier{};
    // A definition with a level outside 1 to 3 is ignored; of two at the same level, the later one
    // stays.
    for (const auto& a : TAwards::getConnectedAwards(id))
        if (a->level >= 1 && a->level <= 3) byTier[a->level - 1] = a;
    return byTier;
}

}  // namespace

std::shared_ptr<TAward> TProfile::getHighestAwardLevel(int id) const {
    // A held level-0 award has no tiers and is returned as it is; otherwise tiers are tried from 3
    // down to 1.
    if (auto held = getAward(id); held && held->level == 0) return held;
    auto byTier = tiers(id);
    for (int t = 2; t >= 0; --t)
        if (byTier[t])
            if (auto held = getAward(byTier[t]->id)) return held;
    return nullptr;
}

std::shared_ptr<TAward> TProfile::getLowestAwardLevel(int id) const {
    if (auto held = getAward(id); held && held->level == 0) return held;
    auto byTier = tiers(id);
    for (int t = 0; t < 3; ++t)
        if (byTier[t])
            if (auto held = getAward(byTier[t]->id)) return held;
    return nullptr;
}

namespace {
// A record of a stage or a day the campaign lacks (a damaged file's) is kept
// as it is, but no such day was played: it earns no star.
bool isCampaignDay(const TLevel& l) {
    return !profileLinks.stageDays || (l.stage >= 1 && l.level >= 1 && l.level <= profileLinks.stageDays(l.stage));
}
}  // namespace

// Each campaign day adds stars + 1, so a record still at -1 adds nothing. For example, records
// with 2 and -1 stars give 3.
int TProfile::countStars(int) {
    stars = 0;
    for (const TLevel& l : levelsList)
        if (isCampaignDay(l)) stars += l.stars + 1;
    return stars;
}

int TProfile::czyOdblokowanyStage(int stageId) const {
    // Reads the stars field as last counted; the stage opens when any week naming it needs no more
    // stars than that.
    if (stars == 0 || !profileLinks.weeks) return 0;
    for (const TWeekData& w : *profileLinks.weeks)
        if (w.stageId == stageId && w.stars <= stars) return 1;
    return 0;
}

// Standing alone, a profile knows no stage's days and calls none complete.
int TProfile::czyZaliczonyStage(int stageId) const {
    if (!profileLinks.stageDays) return 0;
    const int days = profileLinks.stageDays(stageId);
    // Every day from 1 to the stage's count needs a record, whatever its stars.
    for (int d = 1; d <= days; ++d)
        if (!znajdzLevel(stageId, d)) return 0;
    return 1;
}

void TProfile::zapiszLevel(int stage, int day, int score, int stars, int) {
    TLevel* record = znajdzLevel(stage, day);
    // A deque keeps existing records in place on emplace_back, so TLevel pointers held elsewhere
    // stay valid.
    if (!record) record = &levelsList.emplace_back();
    record->stage = stage;
    record->level = day;
    if (++record->ileRazy == kReplayRecordings) {
        if (profileLinks.giveAward) profileLinks.giveAward(kReplayAward);
        else addAward(kReplayAward);
    }
    // Best score and stars only rise; a worse replay still counts as a recording.
    record->bestScore = std::max(record->bestScore, score);
    record->stars = std::max(record->stars, stars);
    zapiszStage(stage);
}

int TProfile::playedALL() const {
    const TLevel* last = znajdzLevel(8, 7);
    // A record with 0 or -1 stars does not count.
    return last && last->stars > 0 ? 1 : 0;
}

void TProfile::zapiszPostep(int stage, int day, int) {
    aktualnyStage = stage;
    aktualnyLevel = day;
}

int TProfile::getHighestLevel(const TWeekData* w) const {
    if (!w) return 0;
    // For week number 2 the result is never below 7. Only records with a goal reached (stars 0 or
    // more) raise it.
    int highest = w->week == 2 ? 7 : 0;
    for (const TLevel& l : levelsList)
        if (l.stage == w->stageId && l.stars >= 0 && l.level > highest) highest = l.level;
    return highest;
}

std::vector<TStageUni> TProfile::createUniList() {
    std::vector<TStageUni> groups;
    // Groups follow the order in which each stage first appears. The group is looked up again on
    // each pass because emplace_back may move the vector.
    for (TLevel& l : levelsList) {
        TStageUni* group = getStageUniFromList(l.stage, groups);
        if (!group) group = &groups.emplace_back(TStageUni{{}, l.stage});
        group->list.push_back(&l);
    }
    return groups;
}

TStageUni* TProfile::getStageUniFromList(int stageId, std::vector<TStageUni>& list) {
    for (TStageUni& group : list)
        if (group.id == stageId) return &group;
    return nullptr;
}

int TProfile::levelPassed(int stage, int day) {
    auto groups = createUniList();
    TStageUni* group = getStageUniFromList(stage, groups);
    if (!group) return 0;
    // Any record counts, even one with no goal reached.
    for (const TLevel* l : group->list)
        if (l->level == day) return 1;
    return 0;
}

TLevel* TProfile::znajdzLevel(int stage, int day) {
    for (TLevel& l : levelsList)
        if (l.stage == stage && l.level == day) return &l;
    return nullptr;
}

const TLevel* TProfile::znajdzLevel(int stage, int day) const {
    // Safe to cast away const here, because the non-const lookup writes nothing.
    return const_cast<TProfile*>(this)->znajdzLevel(stage, day);
}

void TProfile::zapiszStage(int stageId) {
    TStageData* record = getStageData(stageId);
    if (!record) {
        record = &stagesList.emplace_back();
        record->stageId = stageId;
    }
    if (!profileLinks.levelEndFlags) return;
    const LevelEndFlags flags = profileLinks.levelEndFlags();
    // manualFilling takes the first nonzero value reported and keeps it. amazingCatch starts at 1
    // and drops to 0 for good once any day end reports 0.
    if (record->manualFilling == 0 && flags.manualFilling != 0) record->manualFilling = flags.manualFilling;
    if (record->amazingCatch != 0 && flags.amazingCatch == 0) record->amazingCatch = 0;
    if (flags.bylNiezadowolony) record->bylNiezadowolony = 1;
}

int TProfile::getMaxLevelByStage(int stage) const {
    // Starts at 1, so a stage with no records answers 1.
    int highest = 1;
    for (const TLevel& l : levelsList)
        if (l.stage == stage) highest = std::max(highest, l.level);
    return highest;
}

int TProfile::znajdzNagrodyLevelu(int stage, int day) const {
    const TLevel* l = znajdzLevel(stage, day);
    // Gives -1 both for a missing day and for one with no goal reached.
    return l ? l->stars : -1;
}

int TProfile::znajdzPunktyLevelu(int stage, int day) const {
    const TLevel* l = znajdzLevel(stage, day);
    return l ? l->bestScore : 0;
}

void TProfile::nextTip() {
    ++actTip;
    if (profileLinks.showTip) profileLinks.showTip(actTip);
    // The new tip number is saved to the player's file at once.
    if (profiles) profiles->zapisz(nazwa);
}

void TProfile::getHighestWeek() {
    highestWeek = 1;
    countStars();
    if (!profileLinks.weeks) return;
    // Weeks come in order, so the last one affordable wins. For example, with thresholds 0, 10 and
    // 25 and 12 stars, the result is week 2's nr.
    for (const TWeekData& w : *profileLinks.weeks)
        if (w.stars <= stars) highestWeek = w.nr;
}

TWeekData* TProfile::getMyWeek(int nr) const {
    for (TWeekData* w : myWeeks)
        if (w && w->nr == nr) return w;
    return nullptr;
}

TStageData* TProfile::getStageData(int stageId) {
    for (TStageData& s : stagesList)
        if (s.stageId == stageId) return &s;
    return nullptr;
}
