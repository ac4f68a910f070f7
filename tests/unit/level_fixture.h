// A level without its neighbours: a recorder in place of the level services,
// fresh sequencer, city, display, profile, menu panel, pointer, map and cab
// manager, the working directory in a folder of campaign files, and a
// stepped clock.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame/mouse.h"
#include "frame/program.h"
#include "frame/zbuffer.h"
#include "frontend/map_screen.h"
#include "gameplay/captions.h"
#include "gameplay/hud.h"
#include "gameplay/in_game_menu.h"
#include "gameplay/level_sequencer.h"
#include "gameplay/level_services.h"
#include "gameplay/mapa.h"
#include "gameplay/miasto.h"
#include "gameplay/taxi_manager.h"
#include "gameplay/tips.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "player/profile.h"

class RecordingLevelServices : public LevelServices {
public:
    std::vector<std::string> calls;
    int click = 0;         // the menu button clicked on the next frame
    bool answer = false;   // the yes-or-no dialog's answer
    bool right = false;    // a right press on the next frame

    void note(const std::string& what) { calls.push_back(what); }
    bool called(const std::string& what) const {
        return std::find(calls.begin(), calls.end(), what) != calls.end();
    }

    void clearCaptions() override { note("clearCaptions"); }
    void clearWeather() override { note("clearWeather"); }
    void stopEngine() override { note("stopEngine"); }
    void clearTrails() override { note("clearTrails"); }
    void clearMap() override { note("clearMap"); }
    void clearClients() override { note("clearClients"); }
    void clearCabs() override { note("clearCabs"); }
    void clearRouteDisplay() override { note("clearRouteDisplay"); }
    void clearTips() override { note("clearTips"); }
    void loadLevelEndForm() override { note("loadLevelEndForm"); }
    void loadMap(const std::string& file) override { note("loadMap " + file); }
    void loadClients(const TSCDoc&, const std::string& group, const std::vector<std::string>& random) override {
        note("loadClients " + group + " " + std::to_string(random.size()));
    }
    void loadCabs(const TSCDoc&, const std::string& group) override { note("loadCabs " + group); }
    void checkPowerUps() override { note("checkPowerUps"); }
    void removeAssistants() override { note("removeAssistants"); }
    void clearHeliPackages() override { note("clearHeliPackages"); }
    void resetFuelWarning() override { note("resetFuelWarning"); }
    void playMusic(const std::string& file, int slot) override { note("playMusic " + file); }
    void playSound(const std::string& id) override { note("sound " + id); }
    void spawnCountdown(int index) override { note("countdown " + std::to_string(index)); }
    void giveAward(int id) override {
        note("award " + std::to_string(id));
        profile->addAward(id);
    }
    void saveProfile(const std::string& name) override { note("saveProfile"); }
    void runShop() override { note("shop"); }
    void runCredits() override { note("credits"); }
    int menuClick() override { return std::exchange(click, 0); }
    bool askYesOrNo(int) override { return answer; }
    void updatePlay() override { note("updatePlay"); }
    void stopMusic(int slot) override { note("stopMusic " + std::to_string(slot)); }
    void stopAllMusic() override { note("stopAllMusic"); }
    void stopMagicMusic() override {}
    void startEngine() override { note("startEngine"); }
    void setCabFuel(float) override {}
    void addCabCombo() override {}
    void createPlayLog(int) override { note("playLog"); }

    // The scene, the menu panel and the out-of-fuel box touch nothing here.
    void updateScene() override {}
    void drawMap() const override {}
    void queueWorld() const override {}
    void queueOverHud() const override {}
    void drawQueue() const override {}
    void drawOverQueue() const override {}
    void updateMenuForm() override {}
    void resetMenuForm() override {}
    void setMenuFormAlpha(float) override {}
    void drawMenuForm() const override {}
    void updateHelpBox() override {}
    float beginFrame() override { return 1.0f; }
    void endFrame(bool) override {}
    bool rightPressed() override { return std::exchange(right, false); }
};

// A world map that answers as told, and records that it ran; answering 1 it
// chooses the day after the one being played and loads it.
class ScriptedMap : public TMapScreen {
public:
    int answer = 1;
    int runs = 0;
    int mainLoop() override {
        ++runs;
        if (answer == 1) choose(levelSequencer->stage, levelSequencer->stageLevel + 1);
        return answer;
    }
    // Chooses a day as a click on its card and the goals screen's play do,
    // with a marker made for the stage the first time.
    void choose(int stageId, int day) {
        Stage m = markerOf(stageId);
        if (!m) {
            m = std::make_shared<TMapStage>();
            m->id = stageId;
            const TStage* s = levelSequencer->getStageById(stageId);
            m->days = s ? s->maxLevels : 0;
            mapStages.push_back(m);
        }
        aktualnyStage = m;
        aktualnyLevel = day;
        handOverChoice();
    }
};

class LevelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        saved = {levelServices, levelSequencer, miasto, hud, profile, mapScreen, inGameMenu};
        levelServices = &services;
        levelSequencer = &sequencer;
        miasto = &city;
        hud = &display;
        profile = &player;
        mapScreen = &map;
        worldMap = &map;
        inGameMenu = &menu;
        mouse = &pointer;
        mapa = &cityMap;
        taxiManager = &cabs;
        zBuffer = &queue;
        captionManager = &captionList;
        tips = &coins;
        queue.setup(15);
        levelFigures = TLevelFigures{};
        developerMode = 0;
        oldDir = std::filesystem::current_path();
        std::filesystem::current_path(std::string(VANTRO_FIXTURES) + "/levels");
        platform::useSteppedClock(100000);
        platform::flushKeys();
    }
    void TearDown() override {
        std::filesystem::current_path(oldDir);
        levelServices = saved.services;
        levelSequencer = saved.sequencer;
        miasto = saved.city;
        hud = saved.display;
        profile = saved.player;
        mapScreen = saved.map;
        worldMap = saved.map;
        inGameMenu = saved.menu;
        mouse = nullptr;
        mapa = nullptr;
        taxiManager = nullptr;
        zBuffer = nullptr;
        captionManager = nullptr;
        tips = nullptr;
        developerMode = 0;
    }

    // Loads a day as the world map does.
    void play(int stageId, int day) {
        sequencer.wczytajUstawienia();
        map.choose(stageId, day);
    }
    void pressEscape() {
        platform::injectKey(platform::key::Escape, true);
        platform::injectKey(platform::key::Escape, false);
    }
    // Frames of 1/60 s for `ms` milliseconds; the last frame's result.
    int run(int ms) {
        int rc = 0;
        for (int t = 0; t < ms; t += 16) {
            platform::stepClock(16);
            rc = city.updateAll();
        }
        return rc;
    }

    RecordingLevelServices services;
    TLevelSequencer sequencer;
    TMiasto city;
    TCaptionManager captionList;
    TTips coins;
    THUD display;
    TProfile player;
    ScriptedMap map;
    TInGameMenu menu;
    TMouse pointer;
    TMapa cityMap;
    TTaxiManager cabs;
    TZBuffer queue;

private:
    struct {
        LevelServices* services;
        TLevelSequencer* sequencer;
        TMiasto* city;
        THUD* display;
        TProfile* player;
        TMapScreen* map;
        TInGameMenu* menu;
    } saved{};
    std::filesystem::path oldDir;
};
