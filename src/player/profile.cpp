// The profile stand-in's bookkeeping: day records, stars, weeks and stages.
#include "player/profile.h"

#include <algorithm>

TProfile* profile = nullptr;
TProfiles* profiles = nullptr;
ProfileLinks profileLinks;

namespace {
// The last stage and its last day, whose record above one star means the
// campaign was played through.
constexpr int kFinalStage = 8, kFinalDay = 7;

const std::vector<TWeekData>& weeks() {
    static const std::vector<TWeekData> none;
    return profileLinks.weeks ? *profileLinks.weeks : none;
}
}  // namespace

void TProfile::zapiszLevel(int stage, int level, int score, int stars, int flag) {
    TLevel* r = znajdzLevel(stage, level);
    if (!r) r = &levelsList.emplace_back();
    r->stage = stage;
    r->level = level;
    ++r->ileRazy;
    r->bestScore = std::max(r->bestScore, score);
    r->stars = std::max(r->stars, stars);
}

void TProfile::zapiszPostep(int stage, int level, int score) {
    aktualnyStage = stage;
    aktualnyLevel = level;
}

TLevel* TProfile::znajdzLevel(int stage, int level) {
    for (TLevel& r : levelsList)
        if (r.stage == stage && r.level == level) return &r;
    return nullptr;
}

int TProfile::znajdzNagrodyLevelu(int stage, int level) {
    const TLevel* r = znajdzLevel(stage, level);
    return r ? r->stars : -1;
}

int TProfile::znajdzPunktyLevelu(int stage, int level) {
    const TLevel* r = znajdzLevel(stage, level);
    return r ? r->bestScore : 0;
}

int TProfile::getMaxLevelByStage(int stage) const {
    int best = 1;
    for (const TLevel& r : levelsList)
        if (r.stage == stage) best = std::max(best, r.level);
    return best;
}

int TProfile::levelPassed(int stage, int level) { return znajdzLevel(stage, level) ? 1 : 0; }

int TProfile::countStars(int) {
    stars = 0;
    for (const TLevel& r : levelsList) stars += r.stars + 1;
    return stars;
}

int TProfile::czyOdblokowanyStage(int stageId) const {
    if (stars == 0) return 0;
    for (const TWeekData& w : weeks())
        if (w.stageId == stageId && w.stars <= stars) return 1;
    return 0;
}

// Without a world map no stage counts as complete.
int TProfile::czyZaliczonyStage(int stageId) {
    if (!profileLinks.stageDays) return 0;
    for (int d = 1, days = profileLinks.stageDays(stageId); d <= days; ++d)
        if (!znajdzLevel(stageId, d)) return 0;
    return 1;
}

int TProfile::playedALL() {
    const TLevel* r = znajdzLevel(kFinalStage, kFinalDay);
    return r && r->stars > 0 ? 1 : 0;
}

int TProfile::getHighestLevel(const TWeekData* w) const {
    if (!w) return 0;
    int e = w->week == 2 ? 7 : 0;
    for (const TLevel& r : levelsList)
        if (r.stage == w->stageId && r.stars >= 0 && r.level > e) e = r.level;
    return e;
}

void TProfile::getHighestWeek() {
    highestWeek = 1;
    countStars();
    for (const TWeekData& w : weeks())
        if (w.stars <= stars) highestWeek = w.nr;
}

TWeekData* TProfile::getMyWeek(int nr) const {
    for (TWeekData* w : myWeeks)
        if (w && w->nr == nr) return w;
    return nullptr;
}

bool TProfile::hasAward(int id) const { return std::find(awards.begin(), awards.end(), id) != awards.end(); }

void TProfile::restartGame() {
    aktualnyStage = 1;
    aktualnyLevel = 1;
}
