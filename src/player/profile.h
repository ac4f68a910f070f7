// Stand-in for the player's profile until the profiles land: the cash, the
// current week, stage and day, the stored day results and awards, in memory.
#pragma once
#include <string>
#include <vector>

class TProfile {
public:
    struct LevelRecord {
        int stage = 0, level = 0, score = 0, stars = 0;
    };

    std::string name;
    int totalScore = 0;
    int week = 1;
    int aktualnyStage = 1;
    int aktualnyLevel = 1;
    std::vector<LevelRecord> levels;
    std::vector<int> awards;

    // A day's result: its record is replaced when it improves, else added.
    void zapiszLevel(int stage, int level, int score, int stars, int flag);
    void zapiszPostep(int stage, int level, int score);
    int getHighestWeek() const { return week; }
    bool hasAward(int id) const;
    // Every day of the stage passed; no stage counts as passed until the profiles land.
    bool czyZaliczonyStage(int stageId) const { return false; }
    void addAward(int id) { awards.push_back(id); }
    void restartGame();
    void nextTip() {}
};

extern TProfile* profile;
