// A stage of the campaign (a row of days on one map) and a week of a stage,
// as "data/levels.tsc" and "data/weeks.tsc" list them.
#pragma once
#include <string>

class TStage {
public:
    std::string levelNameBase;
    int maxLevels = 0;  // days
    int id = 0;         // used in level file names and profiles
};

class TWeekData {
public:
    int stageId = 0;
    int week = 0;   // 1 or 2 within its stage
    int stars = 0;  // stars needed to open it
    int nr = 0;     // 1-based position in the file

    // The week listed after this one, or null.
    TWeekData* nextWeek() const;
};
