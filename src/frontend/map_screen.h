// The world map between levels: stage markers opened by stars, the week tabs
// and day cards of the chosen stage, the next day to play, the week-unlock
// announcement, and the hand-over of the chosen day to the level sequencer.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "frame/fonts.h"
#include "frame/my_button.h"
#include "frontend/map_card.h"
#include "frontend/map_stage.h"
#include "frontend/stage_title.h"
#include "gameplay/world_map.h"
#include "player/profile.h"

class TWeekData;

class TMapScreen : public TWorldMap {
public:
    using Stage = std::shared_ptr<TMapStage>;
    using Card = std::shared_ptr<TCard>;

    // What each part of the map keeps. Setup (map_screen.cpp) fills the
    // pictures, fonts and texts once; the rules (map_screen_rules.cpp) choose
    // markers, days and weeks; the frame (map_screen_frame.cpp) moves what
    // they chose and draws it, and its drawing changes none of it.

    // Loaded once by setup(), read-only after.
    platform::Image back;
    TMyButton2::List buttons;
    BitmapFontPtr font;
    std::array<platform::Image, 2> playBack;  // week-tab face, day and night
    std::string txtLevel, txtWeek1, txtWeek2, txtStarsEarned, txtStarsNeeded, txtDev, txtUnlocked1, txtUnlocked2;
    std::string txtScore, txtStars;  // the stage goals screen's

    // The rules' choice: the markers, the chosen stage and its day cards, the
    // week shown and which tabs can be used.
    std::vector<Stage> mapStages;
    std::vector<TMapStageData> stageData;  // the open stages, as the visit began and as it ends
    Stage clicked, aktualnyStage;
    Stage stageGracza;  // where the player stood when the visit began
    TStageTitle title;
    std::vector<Card> cards;
    Card overCard, clickedCard;
    int week = 1, weeks = 1;
    int week1Active = 1, week2Active = 0;

    // The announcement of a newly opened week (chosen by the rules, shown by
    // the frame) and the all-stages notice.
    TWeekData* newWeek = nullptr;
    uint32_t openTime = 0;  // the announcement's sparks stop here
    float uAlpha = 0.0f;
    int showAboutDev = 0;
    float devA = 0.0f, dDevA = 0.0f;

    // The frame's own: the pointer over the tabs, and how far each tab has sunk.
    int week1Over = 0, week2Over = 0;
    float week1ady = 0.0f, week2ady = 0.0f;

    // The visit: 0 menu, 1 play, 2 the awards room; the city guide was chosen.
    int wynik = 0;
    int _vtrPediaClicked = 0;

    // Loading, once at start-up.
    void setup();
    void loadStages(const std::string& file);
    void loadTexts(const std::string& file);

    // A visit: prepare, frames, finish. 1 when a day was confirmed and loaded, 0 for the menu.
    int mainLoop() override;
    void prepare();
    void finish();
    // Reads the current profile's day records from its progress file again.
    void reloadDayRecords();

    TMapStage* getMapStageByStageNr(int id) const;
    int getStageDays(int id) const;
    int getStageDayNightType(int id) const;
    int getPlayerMaxLevelForStage(int id) const;
    int didPlayerPassed(int id, int day) const;
    int playerPlayedAll() const;
    int getWeekStarsNeed() const;
    std::string getLevelTxtData(int id, int day) const override;
    std::string getLevelTxtData2(int id, int day) const override;

    void setClicked(const Stage& marker, int unused = 0);
    void setClickedLevel(int day);
    void setWeek(int k);
    void setWeek2(int k);
    void setHighestDayInWeek();
    void setFirstPassibleLevel();
    int setEarliestUnplayedLevel();
    int setEarliestLowerLevel();
    int checkStars(int stageId) const;
    // Day 1, a played day and the day after a played one are open.
    int dayOpen(int stageId, int day) const;
    // The stage's second week tab can be used.
    int secondWeekOpen(int stageId) const;
    // The week after the highest one the stars reach; null when they reach the last.
    const TWeekData* weekToReach() const;
    int comparePlayerHighestWeek(int stageId) const;
    void unlock();
    void showHiddenLastStage();
    // The announcement of an opened week is on screen or still to fade away.
    bool announcing() const;
    void resetOpenStage();

    void goSummary();
    void checkIfNe();
    void goOk();
    void goOk2();
    void goAwards();
    void goStats();
    void linkScreens();
    void fadeMeDown();
    void addAllLevels();
    void uaktualnijPunkt(int stage, int day, int stars) {}
    void wyczyscPunkty() {}
    // The second half of a confirmation: the chosen day goes to the level
    // sequencer and is loaded. False when no stage is chosen.
    bool handOverChoice();
    // Chooses a stage's marker and a day and names them to the level
    // sequencer without loading (for tools); false when the map has no marker
    // for the stage.
    bool select(int stageId, int day);

    void update();
    void draw() const;
    void _updateCards(int flag);
    void _updateCardsSpec();

    int stageId() const override { return aktualnyStage ? aktualnyStage->id : 0; }
    Stage markerOf(int id) const;

    // Rule steps, open for the tests.
    void _prepareStages();
    void _prepareWeeksAndCards();
    void _checkCardsAndWeeks();
    void _prepareWeeks();
    void _checkWeek();
    void _prepareEraseCards();
    void _prepareUnlocked();

private:
    // Loaded once by setup().
    BitmapFontPtr font2, fontOP;  // the star counter's; the notices', centred
    platform::Image playBack_back, devUnlockedImg, starsBox, cityLights, unlockedImg;
    std::array<TDim, 2> weekDimStart, weekDimEnd, weekDimM;  // the tabs' flight in: from, to, through
    std::string txtPlay, txtMenu, txtMiles, txtLicense, txtSummary, txtStage;
    std::array<std::string, 13> txtStat;  // the statistics screen's captions
    std::string txtNotToMuchStars, txtNotToMuchStarsTitle, txtAllLevels, txtAllLevelsTitle;

    // The rules' own.
    int levelGracza = 1;  // the player's day when the visit began
    int changingWeeks = 0;
    float weekPer = 0.0f, dWeekPer = 0.0f;  // the tabs' flight in

    // The frame's own, kept by update() for draw().
    Stage over;
    int rot = 0;  // the announcement sparks' direction
    float beamRot = 0.0f, dBeamRot = 5.0f;
    std::array<TDim, 2> weekDim;
    float duAlpha = 0.0f;
    int starsEarned = 0;  // the counter's figure

    // The visit's flow.
    int goExit = 1;
    uint32_t gogogo = 0;  // when a delayed confirmation goes ahead; 0 for none

    void nameChoiceToSequencer();
    void chooseDay(const Stage& stage, int day);
    void sendCardsOfChosenStage(const char* ofWeek, const char* otherWeek);
    void actOnInput();
    void frame();
    void _updateGO();
    void _updateBeams();
    void _updateStages();
    void _updateFade();
    void _updateDevNotice();
    void _updateWeeks();
    void _updateUnlocked();
    void _updateStars();
    void _drawBeams(bool front) const;
    void _drawCards() const;
    void _drawWeeks() const;
    void _drawStars() const;
    void _drawUnlocked() const;
    void _drawDevNotice() const;
    void _drawButtons() const;
    void _drawFade() const;
};

// One entry, open, for every stage 1 to 9 the profile's stars unlock.
std::vector<TMapStageData> getStagesList(const TProfile& p);

extern TMapScreen* mapScreen;
