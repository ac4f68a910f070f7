// Stand-in for the player's profile until the profiles land: the cash, the
// current week, stage and day, the stored day results and awards, the chosen
// tipper and the help-strip and tip-catch help flags, in memory.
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
    int wybranyTipper = 0;  // the chosen tipper's shop id, 0 for plain coins
    int actTip = 0;         // number of the last help-strip tip shown
    int helpTipAv = 0;      // the tip-catch help has been shown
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
    // The next help-strip tip: the counter advances and the level shows the
    // tip with that number through `showTip`.
    void nextTip();
    static void (*showTip)(int id);
};

extern TProfile* profile;
