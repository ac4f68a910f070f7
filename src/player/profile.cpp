// The profile stand-in's bookkeeping.
#include "player/profile.h"

#include <algorithm>

TProfile* profile = nullptr;

void TProfile::zapiszLevel(int stage, int level, int score, int stars, int flag) {
    for (LevelRecord& r : levels)
        if (r.stage == stage && r.level == level) {
            r.score = std::max(r.score, score);
            r.stars = std::max(r.stars, stars);
            return;
        }
    levels.push_back({stage, level, score, stars});
}

void TProfile::zapiszPostep(int stage, int level, int score) {
    aktualnyStage = stage;
    aktualnyLevel = level;
}

bool TProfile::hasAward(int id) const { return std::find(awards.begin(), awards.end(), id) != awards.end(); }

void TProfile::restartGame() {
    aktualnyStage = 1;
    aktualnyLevel = 1;
}
