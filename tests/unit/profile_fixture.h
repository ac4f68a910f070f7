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
#include "held_global.h"
#include "temp_folder.h"

inline std::string contentData(const std::string& file) {
    return std::string(VANTRO_FIXTURES) + "/../../content/data/" + file;
}

class ProfileStoreTest : public testing::Test {
protected:
    void SetUp() override {
        TAwards::_setupAwards(contentData("awards.tsc"), contentData("texts.txt"), false);
        store.profilesUrl = folder.path;
        profiles = &store;
        upgradeManager = &owned;
        profileLinks = {};
    }

    TempFolder folder{"vantro-profiles"};
    TProfiles store;
    TUpgradeManager owned;
    HeldGlobal<TProfiles*> heldStore{profiles};
    HeldGlobal<TProfile*> heldPlayer{profile};
    HeldGlobal<TUpgradeManager*> heldUpgrades{upgradeManager};
    HeldGlobal<ProfileLinks> heldLinks{profileLinks};
    HeldGlobal<decltype(awardList)> heldAwards{awardList};
    HeldGlobal<SaveFailures> heldFailures{saveFailures};
};
