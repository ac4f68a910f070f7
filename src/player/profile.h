// The player's progress: one TProfile per player (cash, stage and day, day
// records, stage flags, awards, lifetime statistics) and the store TProfiles
// that keeps the profile list and the current profile on disk.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/tsc.h"
#include "player/award_list.h"
#include "player/stage.h"

// One played day.
struct TLevel {
    int stage = 0;
    int level = 0;
    int bestScore = 0;
    int stars = -1;  // highest goal reached, 0 to 4; -1 until a goal is reached
    int ileRazy = 0;  // recordings
};

// One played stage's flags.
struct TStageData {
    int stageId = 0;
    int manualFilling = 0;
    int amazingCatch = 1;
    int bylNiezadowolony = 0;
    int collectorUsed = 0;
};

// The day records of one stage.
struct TStageUni {
    std::vector<TLevel*> list;
    int id = 0;
};

// The level-end flags a stage record takes.
struct LevelEndFlags {
    int manualFilling = 0;
    int amazingCatch = 1;
    int bylNiezadowolony = 0;
};

// What a profile asks of the rest of the game; the game sets these at
// start-up. Unset, a profile stands alone: no weeks, no stage days, no flags,
// awards simply added, no help strip.
struct ProfileLinks {
    const std::vector<TWeekData>* weeks = nullptr;  // the campaign's weeks in order
    std::function<int(int stageId)> stageDays;      // 0 for a stage the map lacks
    std::function<LevelEndFlags()> levelEndFlags;
    std::function<void(int id)> giveAward;          // gives an award with its pop-up
    std::function<void(int actTip)> showTip;        // the help strip's tip of that number
};
extern ProfileLinks profileLinks;

class TProfile {
public:
    std::string nazwa;
    std::vector<std::shared_ptr<TAward>> awardy;  // one entry per copy; null for an unknown id
    std::deque<TLevel> levelsList;
    std::deque<TStageData> stagesList;
    int developer = 0;
    std::vector<TWeekData*> myWeeks;
    int availableStages = 2;
    int aktualnyStage = 1;
    int aktualnyLevel = 1;
    int totalScore = 0;  // cash
    int wybranyAssistant = 0;
    int wybranyTipper = 0;
    int actTip = 0;
    int week = 1;
    int highestWeek = 1;
    int lastStars = 0;
    int helpFullingTimes = 1;
    int helpTipAv = 0;
    int didPlayedAll = 0;
    int miles = 0;
    int timePlayed = 0;
    int stars = 0;
    int customers = 0;
    int faresReceived = 0;
    int tipsCollected = 0;
    float tipCatch = 0;
    int totalTips = 0;
    int moneyReceived = 0;
    float awardsEarned = 0;
    int powerUpsUsed = 0;
    int favoritePowerUp = 0;
    int cashFromTips = 0;
    int pickUps[3] = {};
    int dropOffs[3] = {};
    float responseTimes[4] = {};
    int played = 0;
    int useOfPowerUp1 = 0, useOfPowerUp2 = 0, useOfPowerUp3 = 0, useOfPowerUp4 = 0, useOfPowerUp5 = 0,
        useOfPowerUp6 = 0;
    int zabraniNaLotnisko = 0, zabraniDoZoo = 0, zabraniLimuzyna = 0, zabraniNaMecz = 0;
    int scoreLevel5 = 0;

    void restartGame();
    std::shared_ptr<TAward> getAward(int id) const;
    std::shared_ptr<TAward> getHighestAwardLevel(int id) const;
    std::shared_ptr<TAward> getLowestAwardLevel(int id) const;
    int countAllAwards() const;
    int countAwards(int id) const;
    int countStars(int ignored = 0);
    int czyOdblokowanyStage(int stageId) const;
    int czyZaliczonyStage(int stageId) const;
    void zapiszLevel(int stage, int day, int score, int stars, int ignored);
    int playedALL() const;
    void zapiszPostep(int stage, int day, int ignored);
    int getHighestLevel(const TWeekData* week) const;
    std::vector<TStageUni> createUniList();
    static TStageUni* getStageUniFromList(int stageId, std::vector<TStageUni>& list);
    int levelPassed(int stage, int day);
    TLevel* znajdzLevel(int stage, int day);
    const TLevel* znajdzLevel(int stage, int day) const;
    void zapiszStage(int stageId);
    int getMaxLevelByStage(int stage) const;
    int znajdzNagrodyLevelu(int stage, int day) const;
    int znajdzPunktyLevelu(int stage, int day) const;
    void nextTip();
    void getHighestWeek();
    TWeekData* getMyWeek(int nr) const;
    TStageData* getStageData(int stageId);

    // The award's definition joins the held ones (null for an unknown id).
    void addAward(int id);
};

// The current profile (the store's `wybrany`); null while there is none.
extern TProfile* profile;

// Player names become file names: only these are accepted, typed or read.
bool isValidProfileName(const std::string& name);
bool sameNameIgnoringCase(const std::string& a, const std::string& b);

class TProfiles {
public:
    ~TProfiles();
    std::vector<std::string> lista;            // in the order of the list file
    std::vector<std::string> dostepneProfile;  // sorted by character codes after loading
    TProfile* wybrany = nullptr;
    std::string profilesUrl;

    void wczytajListe();
    // The shop's visit: the list and the player in play read again, the
    // player in play kept in play.
    void reloadKeepingPlayer();
    // Both false, with a line saying so, when the file could not be written.
    bool zapiszListe();
    void saveAll();
    bool zapisz(const std::string& name);
    void zapiszLevele(const TSCDoc& doc) const;
    int wgrajGwiazdy(const std::string& name);
    void wgraj(const std::string& name);
    void stworzNowy(const std::string& name);
    static void pobierzLevele(TProfile& p, const TSCDoc& doc);
    void usun(const std::string& name);
    void zamienNazwe(const std::string& oldName, const std::string& newName);
    void pickFirstProfile();
    // Gives a profile a new name: the lists, its progress file and, when it
    // is the current one, the profile itself. False, with nothing changed,
    // when a file could not be written or another player's file has the new name.
    bool renameProfile(const std::string& oldName, const std::string& newName);

    static int checkName(const std::string& name);
    static int charOk(int c);
    int checkNameList(const std::string& name) const;
    int checkNameList2(const std::string& name, const std::string& oldName) const;
    // What the name dialogs ask: checkNameList2, and no progress file in the
    // folder has the name in any letter case but oldName's own ("" for a new player).
    bool nameFree(const std::string& name, const std::string& oldName) const;

    std::string listFile() const;
    std::string profileFile(const std::string& name) const;
    // Reads a progress file; null, with the file set aside, when it is damaged.
    TSCDoc readProfileFile(const std::string& name);

private:
    std::unique_ptr<TProfile> current;
    bool unsavedPlayer = false;  // the current player's last save failed
    void makeCurrent(std::unique_ptr<TProfile> p);
    void readList(bool pickPlayer);
    bool readListFile(bool pickPlayer);
    void rebuildList(bool pickPlayer);
    std::vector<std::string> namesOnDisk() const;
    int takeBack(const std::vector<std::string>& names);
    bool saveDocument(const TSCDoc& doc, const std::string& path, const std::string& what);
    bool writeRenamed(const std::string& oldName, const std::string& newName, bool isCurrent);
    std::string renameNote() const;
    bool writeRenameNote(const std::string& oldName, const std::string& newName);
    void settleRename();
    void dropName(const std::string& name);
};

extern TProfiles* profiles;
