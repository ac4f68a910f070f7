// A world map on a small campaign made in code: stages 1 and 2 of fourteen
// days, stage 3 of seven, the hidden stage 8 and its stand-in 9, the city
// guide; six weeks with their stars; a profile saved into a folder of its own.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/delta_time.h"
#include "frame/global_snd.h"
#include "frame/mouse.h"
#include "frame/options.h"
#include "frame/song_manager.h"
#include "frontend/map_screen.h"
#include "player/profile.h"
#include "platform/files.h"
#include "gameplay/hud.h"
#include "gameplay/level_sequencer.h"
#include "platform/clock.h"

#include "held_global.h"
#include "temp_folder.h"

class MapFixture : public ::testing::Test {
protected:
    void SetUp() override {
        levelSequencer = &sequencer;
        profile = &player;
        profiles = &store;
        store.profilesUrl = folder.path;
        store.wybrany = &player;
        player.nazwa = "Tester";
        mapScreen = &map;
        mouse = &pointer;
        globalSnd = &sounds;
        songManager = &songs;
        options = &opts;
        hud = &display;
        opts.soundVol = 0;  // effects are only recorded
        sounds.onPlay = [this](const std::string& id) { heard.push_back(id); };
        if (!frameTimer) frameTimer = new TDeltaTime(60);
        platform::useSteppedClock(100000);
        updateDelta();  // the next frame's delta measures from here
        frameDelta = 1.0f;
        profileLinks.weeks = &sequencer.weeks;
        profileLinks.stageDays = [](int id) { return mapScreen->getStageDays(id); };
        TCard::flightProgress = 0;

        const int weekTable[][3] = {{1, 1, 0}, {1, 2, 10}, {2, 1, 30}, {2, 2, 45}, {3, 1, 60}, {8, 1, 150}};
        for (const auto& w : weekTable) {
            TWeekData d;
            d.stageId = w[0];
            d.week = w[1];
            d.stars = w[2];
            d.nr = int(sequencer.weeks.size()) + 1;
            sequencer.weeks.push_back(d);
        }
        addMarker(1, "STAGE", 14);
        addMarker(2, "STAGE", 14);
        addMarker(3, "STAGE", 7, 1);
        addMarker(8, "HIDDEN", 7);
        addMarker(9, "HIDDEN", 0);
        addMarker(10, "VTRPEDIA", 0);
        map.txtLevel = map.title.txtLevel = "Day";
    }

public:  // the rule tables' set-up functions reach the helpers
    void addMarker(int id, const char* typ, int days, int night = 0) {
        auto m = std::make_shared<TMapStage>();
        m->id = id;
        m->typ = typ;
        m->days = days;
        m->dayOrNight = night;
        m->title = "Stage " + std::to_string(id);
        map.mapStages.push_back(m);
    }
    // Records for days first to last of a stage, each with the same stars.
    void played(int stage, int first, int last, int stars) {
        for (int d = first; d <= last; ++d) player.levelsList.push_back(TLevel{stage, d, 100, stars, 1});
    }
    // The profile was written since the last look (its file is taken away).
    bool takeSavedFile() {
        const std::string file = store.profileFile(player.nazwa);
        if (platform::fileType(file) != platform::FileType::file) return false;
        std::filesystem::remove(file);
        return true;
    }
    const TCard* card(int day) const {
        for (const auto& c : map.cards)
            if (c->stageId == map.stageId() && c->nr + 1 == day) return c.get();
        return nullptr;
    }

    TLevelSequencer sequencer;
    TempFolder folder{"vantro-map"};
    TProfile player;
    TProfiles store;
    TMapScreen map;
    TMouse pointer;
    TGlobalSnd sounds;
    TSongManager songs;
    TOptions opts;
    THUD display;
    std::vector<std::string> heard;  // effects asked for, in order

private:
    HeldGlobal<TLevelSequencer*> heldSequencer{levelSequencer};
    HeldGlobal<TProfile*> heldPlayer{profile};
    HeldGlobal<TProfiles*> heldStore{profiles};
    HeldGlobal<TMapScreen*> heldMap{mapScreen};
    HeldGlobal<TMouse*> heldMouse{mouse};
    HeldGlobal<TGlobalSnd*> heldSound{globalSnd};
    HeldGlobal<TSongManager*> heldSongs{songManager};
    HeldGlobal<TOptions*> heldOptions{options};
    HeldGlobal<THUD*> heldHud{hud};
    HeldGlobal<ProfileLinks> heldLinks{profileLinks};
};
