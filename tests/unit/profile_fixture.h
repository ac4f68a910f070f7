// A profile store over a fresh profiles folder, the game's award definitions
// and upgrade catalogue (without pictures), and a fresh owned-upgrades state;
// the session's save failures are as they were afterwards.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "frame/save_failures.h"
#include "player/award_list.h"
#include "player/profile.h"
#include "player/upgrade_manager.h"
#include "temp_folder.h"

inline std::string contentData(const std::string& file) {
    return std::string(VANTRO_FIXTURES) + "/../../content/data/" + file;
}

class ProfileStoreTest : public testing::Test {
protected:
    void SetUp() override {
        TAwards::_setupAwards(contentData("awards.tsc"), contentData("texts.txt"), false);
        saved = {profiles, profile, upgradeManager};
        keptFailures = saveFailures;
        store.profilesUrl = folder.path;
        profiles = &store;
        upgradeManager = &owned;
        profileLinks = {};
    }
    void TearDown() override {
        profiles = saved.store;
        profile = saved.player;
        upgradeManager = saved.upgrades;
        profileLinks = {};
        awardList.clear();
        saveFailures = keptFailures;
    }

    TempFolder folder{"vantro-profiles"};
    TProfiles store;
    TUpgradeManager owned;
    struct {
        TProfiles* store;
        TProfile* player;
        TUpgradeManager* upgrades;
    } saved{};
    SaveFailures keptFailures;
};
