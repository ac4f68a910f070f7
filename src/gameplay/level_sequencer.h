// The campaign's order: the stages of "data/levels.tsc", the weeks of
// "data/weeks.tsc", the stage and day being played, the level load and the
// advance after a won day.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "frame/tsc.h"
#include "player/stage.h"

class TLevelSequencer {
public:
    int level = 1;
    int stage = 1;       // id of the stage being played
    int stageLevel = 1;  // the day, 1-based within its stage
    int maxLevels = 0;   // days of all stages
    int maxStages = 0;
    std::vector<TStage> stages;
    TStage aktualnyStage;
    std::vector<TWeekData> weeks;
    std::string music;

    void printData() {}
    void reset();
    // Reads both campaign files; raises DataError ("ERROR: ...") on a broken one.
    void wczytajUstawienia(const std::string& levelsFile = "data/levels.tsc",
                           const std::string& weeksFile = "data/weeks.tsc");
    TStage* getStageById(int id);
    TWeekData* getNextWeekData(int stageId, int week);
    TWeekData* getWeekByNr(int nr);
    TWeekData* getWeekByData(int stageId, int week);
    // A won day counted into the player, in memory: the money, the day's
    // record, the award for many days (handed to `give`), the week and the
    // progress. Nothing for the last day of the game. The summary saves it
    // in one save with the rest of the day.
    void countWonDay(const std::function<void(int id)>& give);
    // After a won day, counted at its summary: the day loaded again behind
    // the world map, which picks the next. 0: the last day of the game was
    // won; 1: a next day was chosen and loaded; 2: the player left the map.
    int nastepny();
    // Loads the day `stageLevel` of `aktualnyStage`; raises DataError when
    // its file, goals or player cab are missing.
    void wgraj();
    void pobierzDaneLevelu(const TSCDoc& doc);
    void wyczyscLevel();

    // The level file of a stage, named by its id, in the actions folder.
    static std::string levelFile(int stageId);
    // "stage::level<day>".
    static std::string dayGroup(int day);
    // The week of a stage that holds a day: 1 for days 1-7, else 2.
    static int weekOfDay(int day) { return day < 8 ? 1 : 2; }
    // Reads a stage's level file; raises DataError when it cannot be read.
    static TSCDoc readLevelFile(int stageId);
    bool lastDayOfGame() const;
    // Raises DataError when the day lacks five goals or the player's cab,
    // which the goal bar and the cab's display divide by, or when a number
    // of the day is outside what play takes (naming the file and the key).
    static void checkDay(const TSCDoc& doc, int stageId, int day);
    // What play takes of a day's numbers: a clock that runs, at most an
    // hour; goals a day can pay; arrivals within the longest day. The cab
    // stands on a street a map can hold (TStreetLoader::maxStreets).
    static constexpr int longestDaySeconds = 3600;
    static constexpr int highestGoal = 1'000'000;
};

extern TLevelSequencer* levelSequencer;

// The last day of the game, after which the credits run.
constexpr int kLastStageId = 8;
constexpr int kLastStageDay = 7;
