// Creation of the global instances, in the order the rest of the game relies on
// (the Overview's), and their destruction in reverse order at exit.
#include "game/globals.h"

#include "frame/branding.h"
#include "frame/delta_time.h"
#include "frame/global_snd.h"
#include "frame/loading_screen.h"
#include "frame/mouse.h"
#include "frame/options.h"
#include "frame/play_log.h"
#include "frame/playlog_sender.h"
#include "frame/program.h"
#include "frame/song_manager.h"
#include "frame/zbuffer.h"
#include "frontend/awards_room.h"
#include "frontend/credits_screen.h"
#include "frontend/map_popup.h"
#include "frontend/map_screen.h"
#include "frontend/options_screen.h"
#include "frontend/profile_dialogs.h"
#include "frontend/shop_screen.h"
#include "frontend/stage_score.h"
#include "frontend/stats_screen.h"
#include "frontend/title_screen.h"
#include "gameplay/ass_manager.h"
#include "gameplay/award_popup.h"
#include "gameplay/captions.h"
#include "gameplay/heli.h"
#include "gameplay/help_box.h"
#include "gameplay/help_tip.h"
#include "gameplay/help_tips.h"
#include "gameplay/hud.h"
#include "gameplay/in_game_menu.h"
#include "gameplay/in_game_options.h"
#include "gameplay/klienci.h"
#include "gameplay/level_effects.h"
#include "gameplay/level_figures.h"
#include "gameplay/level_sequencer.h"
#include "gameplay/level_services.h"
#include "gameplay/mapa.h"
#include "gameplay/miasto.h"
#include "gameplay/obiekt.h"
#include "gameplay/paths.h"
#include "gameplay/play_log_record.h"
#include "gameplay/power_ups.h"
#include "gameplay/shop.h"
#include "gameplay/street_loader.h"
#include "gameplay/street_paths.h"
#include "gameplay/taxi_manager.h"
#include "gameplay/tips.h"
#include "gameplay/tips_panel.h"
#include "gameplay/ulice.h"
#include "gameplay/world_map.h"
#include "gameplay/yes_or_no.h"
#include "player/award_list.h"
#include "player/profile.h"
#include "player/upgrade_manager.h"

#include <functional>
#include <utility>
#include <vector>

namespace {
// Deletes of the instances made so far, in the order they were made.
std::vector<std::function<void()>> destroyers;

template <class T, class... Args>
void make(T*& global, Args&&... args) {
    global = new T(std::forward<Args>(args)...);
    destroyers.push_back([&global] {
        delete global;
        global = nullptr;
    });
}
}  // namespace

void createSoundServices() {
    make(songManager);
    make(globalSnd);
}

void createBranding() { make(branding); }

void createPlaylogSender() { make(playlogSender); }

void createFrameTimer() { make(frameTimer, 60); }

// The table's forty, in its order; the pieces this game splits off one of
// them (profile dialogs, shop screen, power-ups) are made right after it.
void createGlobals() {
    make(miasto);
    make(taxiManager);
    make(ulice);
    make(klienci);
    make(managerObiektow);
    make(mouse);
    make(captionManager);
    make(hud);
    make(activePowerUps);
    make(powerUpButtons);
    mouse->summaryShowing = [] { return hud->rules.czyRysowacLevelSummary != 0; };
    make(mapa);
    make(paths);
    make(zBuffer);
    make(levelSequencer);
    make(tips);
    make(upgradeManager);
    playLogFiller = fillPlayLog;
    make(shopScreen);
    shop = shopScreen;
    make(inGameMenu);
    make(titleScreen);
    make(mapScreen);
    worldMap = mapScreen;
    make(profiles);
    make(profileDialogs);
    make(awardsRoom);
    make(options);
    make(creditsScreen);
    creditsRoll = [] { creditsScreen->pokaz(); };
    make(optionsScreen);
    make(inGameOptions);
    make(streetLoader);
    streetLoader->loadDot();
    make(streetPaths);
    make(streetPathsASS);
    make(stageScore);
    make(helpTips);
    make(yesOrNo);
    make(assManager);
    make(dajAward);
    make(heliManager);
    make(stats);
    make(tipsPanel);
    make(helpBox);
    make(loadingScreen);
    make(mapPopUp);
    messagePopUp = [](const std::string& title, const std::string& text, int mode) {
        return mapPopUp->mainLoop(title, text, mode);
    };
    make(creditsScreen2);
}

void destroyGlobals() {
    worldMap = nullptr;
    shop = nullptr;
    creditsRoll = nullptr;
    messagePopUp = nullptr;
    playLogFiller = nullptr;
    while (!destroyers.empty()) {
        destroyers.back()();
        destroyers.pop_back();
    }
}

namespace {

// What the profile reads of the campaign, the world map and the level's end.
void linkProfiles() {
    profileLinks.weeks = &levelSequencer->weeks;
    // The map's days of a stage; the campaign's while the map has no marker for it.
    profileLinks.stageDays = [](int stageId) {
        if (mapScreen->getMapStageByStageNr(stageId)) return mapScreen->getStageDays(stageId);
        const TStage* stage = levelSequencer->getStageById(stageId);
        return stage ? stage->maxLevels : 0;
    };
    profileLinks.levelEndFlags = [] {
        return LevelEndFlags{levelFigures.values().manualFilling, levelFigures.values().amazingCatch, levelFigures.values().bylNiezadowolony};
    };
    profileLinks.giveAward = [](int id) { levelEffects->giveAward(id); };
    profileLinks.showTip = showHelpTip;
}

}  // namespace

void loadDefinitions() {
    levelSequencer->wczytajUstawienia();
    managerObiektow->wgrajDefinicjeObiektow();
    awardsRoom->setup();
    linkProfiles();
    profiles->profilesUrl = profilesUrl;
    profiles->wczytajListe();
}
