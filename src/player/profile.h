// Stand-in for the player's profile until the profiles land: the cash, the
// current week, stage and day, the day records and their stars, the weeks
// announced on the world map and the awards, in memory.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "frame/tsc.h"
#include "player/stage.h"

// One played day: the best score and the highest goal reached (0 to 4, the
// day's star count less one).
struct TLevel {
    int stage = 0, level = 0, bestScore = 0, stars = 0, ileRazy = 0;
};

// What a profile asks of the rest of the game; the game sets these at
// start-up. Unset, a profile stands alone: no weeks and no stage days.
struct ProfileLinks {
    const std::vector<TWeekData>* weeks = nullptr;  // the campaign's weeks in order
    std::function<int(int stageId)> stageDays;      // 0 for a stage the map lacks
};
extern ProfileLinks profileLinks;

class TProfile {
public:
    std::string nazwa;
    int totalScore = 0;
    int week = 1;
    int highestWeek = 1;
    int aktualnyStage = 1;
    int aktualnyLevel = 1;
    int developer = 0;
    int stars = 0;
    int lastStars = 0;  // star total when the world map last looked
    std::vector<TLevel> levelsList;
    std::vector<TWeekData*> myWeeks;  // weeks whose unlocking the map announced
    std::vector<int> awards;

    // A day's result: its record keeps the best score and stars.
    void zapiszLevel(int stage, int level, int score, int stars, int flag);
    void zapiszPostep(int stage, int level, int score);
    TLevel* znajdzLevel(int stage, int level);
    int znajdzNagrodyLevelu(int stage, int level);  // -1 without a record
    int znajdzPunktyLevelu(int stage, int level);   // 0 without a record
    int getMaxLevelByStage(int stage) const;        // at least 1
    int levelPassed(int stage, int level);
    int countStars(int unused = 0);
    int czyOdblokowanyStage(int stageId) const;
    // Every day of the stage, as many as the world map gives it, has a record.
    int czyZaliczonyStage(int stageId);
    int playedALL();
    int getHighestLevel(const TWeekData* week) const;
    void getHighestWeek();
    TWeekData* getMyWeek(int nr) const;
    bool hasAward(int id) const;
    void addAward(int id) { awards.push_back(id); }
    void restartGame();
    void nextTip() {}
};

// The profile store's file operations on the current profile; the stand-in
// keeps everything in memory: nothing is written and there are no files.
class TProfiles {
public:
    virtual ~TProfiles() = default;
    // Writes the current profile's progress file under a name ("" its own).
    virtual void zapisz(const std::string& name) {}
    // Reads a progress file's day records into a profile.
    static void pobierzLevele(TProfile& p, const TSCDoc& doc) {}
    // The progress file of a player.
    std::string profileFile(const std::string& name) const { return ""; }
};

extern TProfile* profile;
extern TProfiles* profiles;
