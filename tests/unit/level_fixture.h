// A level without its neighbours: a recorder in place of the level's effects
// outside the city; a fresh sequencer, city, display, profile, menu panel,
// pointer and empty city managers (map, streets, trails, clients, cabs,
// captions, coins, helicopter, fuel box); the working directory in a folder of
// campaign files, and a stepped clock.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "frame/form.h"
#include "frame/mouse.h"
#include "frame/program.h"
#include "frame/zbuffer.h"
#include "frontend/map_screen.h"
#include "gameplay/captions.h"
#include "gameplay/heli.h"
#include "gameplay/help_box.h"
#include "gameplay/hud.h"
#include "gameplay/in_game_menu.h"
#include "gameplay/klienci.h"
#include "gameplay/level_effects.h"
#include "gameplay/level_sequencer.h"
#include "gameplay/mapa.h"
#include "gameplay/miasto.h"
#include "gameplay/paths.h"
#include "gameplay/street_loader.h"
#include "gameplay/street_paths.h"
#include "gameplay/taxi_manager.h"
#include "gameplay/tips.h"
#include "gameplay/ulice.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "player/profile.h"

#include "held_global.h"

// Stands in for what the level asks outside the city: records each call in
// order, answers the dialogs and the buttons as told, and loads nothing.
class RecordingLevelEffects : public LevelEffects {
public:
    std::vector<std::string> calls;
    int click = 0;         // the menu button clicked on the next frame
    bool answer = false;   // the yes-or-no dialog's answer
    bool right = false;    // a right press on the next frame
    std::function<void(const std::string&)> onCall;  // sees each call as it is made

    void note(const std::string& what) {
        calls.push_back(what);
        if (onCall) onCall(what);
    }
    bool called(const std::string& what) const {
        return std::find(calls.begin(), calls.end(), what) != calls.end();
    }

    void loadMap(const std::string& file) override { note("loadMap " + file); }
    void loadClients(const TSCDoc&, const std::string& group, const std::vector<std::string>& random) override {
        note("loadClients " + group + " " + std::to_string(random.size()));
    }
    void loadCabs(const TSCDoc&, const std::string& group) override { note("loadCabs " + group); }
    void playMusic(const std::string& file, int slot) override { note("playMusic " + file); }
    void stopMusic(int slot) override { note("stopMusic " + std::to_string(slot)); }
    void stopAllMusic() override { note("stopAllMusic"); }
    void stopMagicMusic() override {}
    void playSound(const std::string& id) override { note("sound " + id); }
    void startEngine() override { note("startEngine"); }
    void stopEngine() override { note("stopEngine"); }
    void runShop() override { note("shop"); }
    void runCredits() override { note("credits"); }
    bool askYesOrNo(int) override { return answer; }
    void giveAward(int id) override {
        note("award " + std::to_string(id));
        profile->addAward(id);
    }
    void showAward(int id) override { note("show award " + std::to_string(id)); }
    void saveProfile(const std::string& name) override { note("saveProfile"); }
    void createPlayLog(int) override { note("playLog"); }
    float beginFrame() override { return 1.0f; }
    void endFrame(bool) override {}
    int menuClick() override { return std::exchange(click, 0); }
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
        levelEffects = &effects;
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
        klienci = &clients;
        ulice = &roads;
        streetLoader = &streets;
        streetPaths = &trails;
        paths = &route;
        heliManager = &heli;
        helpBox = &fuelBox;
        city.form = std::make_shared<TForm>();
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

    RecordingLevelEffects effects;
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
    TKlienci clients;
    TUlice roads;
    TStreetLoader streets;
    TStreetPaths trails;
    TPaths route;
    THeliManager heli;
    THelpBox fuelBox;

private:
    HeldGlobal<LevelEffects*> heldEffects{levelEffects};
    HeldGlobal<TLevelSequencer*> heldSequencer{levelSequencer};
    HeldGlobal<TMiasto*> heldCity{miasto};
    HeldGlobal<THUD*> heldHud{hud};
    HeldGlobal<TProfile*> heldProfile{profile};
    HeldGlobal<TMapScreen*> heldMapScreen{mapScreen};
    HeldGlobal<TWorldMap*> heldWorldMap{worldMap};
    HeldGlobal<TInGameMenu*> heldMenu{inGameMenu};
    HeldGlobal<TMouse*> heldMouse{mouse};
    HeldGlobal<TMapa*> heldCityMap{mapa};
    HeldGlobal<TTaxiManager*> heldCabs{taxiManager};
    HeldGlobal<TZBuffer*> heldQueue{zBuffer};
    HeldGlobal<TCaptionManager*> heldCaptions{captionManager};
    HeldGlobal<TTips*> heldTips{tips};
    HeldGlobal<TKlienci*> heldClients{klienci};
    HeldGlobal<TUlice*> heldRoads{ulice};
    HeldGlobal<TStreetLoader*> heldStreets{streetLoader};
    HeldGlobal<TStreetPaths*> heldTrails{streetPaths};
    HeldGlobal<TPaths*> heldRoute{paths};
    HeldGlobal<THeliManager*> heldHeli{heliManager};
    HeldGlobal<THelpBox*> heldFuelBox{helpBox};
    HeldGlobal<int> heldDeveloper{developerMode};
    std::filesystem::path oldDir;
};
