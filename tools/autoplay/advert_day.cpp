// vantro-advert-day --content <program folder> --data-home <folder>
// The ninth day of the first stage for a player who owns every assistant and
// power-up: the day opens with two limousine clients, one bound for the
// other's building, and about frame 700 the player lays the radio advert on
// the corner shop. Played through the in-level loop's own frames, without
// drawing, with nobody driving the player's cab. Fails (exit 1) on the first
// frame where a client claimed by an assistant is missing from its plan, or
// when the limousine does not deliver at least its two opening clients.
#include <cstdio>
#include <string>
#include <utility>

#include "day_run.h"
#include "frame/mouse.h"
#include "frontend/map_screen.h"
#include "gameplay/ass_manager.h"
#include "gameplay/hud.h"
#include "gameplay/klienci.h"
#include "gameplay/level_effects.h"
#include "gameplay/level_services.h"
#include "gameplay/mapa.h"
#include "gameplay/power_ups.h"
#include "gameplay/stage_loop.h"
#include "platform/clock.h"
#include "player/profile.h"
#include "player/upgrade_manager.h"

namespace {

constexpr int kAdvertFrame = 600;
constexpr int kFrameLimit = 60 * 200;  // the day, its last deliveries and the summary

// The shop's leaving with everything bought: every assistant the day can
// use is switched on and every power-up button lit.
struct EverythingOwned : LevelEffects {
    void runShop() override {
        for (int& owned : upgradeManager->astnt) owned = 1;
        for (int& count : upgradeManager->pwrUps) count = 3;
        TSCDoc doc = CreateTSCFile();
        CreateTSCGroup(doc, "", "profile");
        upgradeManager->saveToTSC(doc);
        assManager->ustawAsystentow(doc);
        levelServices.checkPowerUps();
    }
};

// The radio advert's button, then the corner shop.
void layAdvert() {
    for (auto& button : powerUpButtons->powerUps)
        if (button->kind() == PU_PROPAGANDA) powerUpButtons->usePowerUp(*button);
    TObiekt* corner = mapa->znajdzObiekt("corner");
    TPowerUp* advert = TPowerUp::getPropagandaPowerUp();
    if (corner && advert && propagandaPickMode) TPowerUp::setPropaganda(corner, advert);
    std::printf("the advert laid on %s\n", propagandaBuilding ? propagandaBuilding->map_id.c_str() : "nothing");
}

// The first claimed client missing from her assistant's plan; "" when none.
std::string strandedClaim() {
    for (const TKlient* k : waitingClients) {
        if (k->zabieraAsystent < 0) continue;
        const TAssistant& a = assManager->asystenci[size_t(k->zabieraAsystent)];
        bool planned = false;
        for (const ZadaniePtr& z : a.listaZadan) {
            auto* stop = dynamic_cast<const TZadanieA*>(z.get());
            planned = planned || (stop && stop->klient == k && z->obiekt == k->obiekt);
        }
        if (!planned)
            return "the client waiting at " + k->obiekt->map_id + " is claimed by assistant " +
                   std::to_string(k->zabieraAsystent) + ", whose plan has " + std::to_string(a.listaZadan.size()) +
                   " stops and none for her";
    }
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 || std::string(argv[1]) != "--content" || std::string(argv[3]) != "--data-home") {
        std::fprintf(stderr, "usage: vantro-advert-day --content <program folder> --data-home <folder>\n");
        return 2;
    }
    startGameHeadless(argv[2], argv[4], "advert");
    hud->rules.czyRysowacLevelSummary = 0;
    mapScreen->select(1, 9);
    EverythingOwned services;
    LevelEffects* game = std::exchange(levelEffects, &services);
    TStageLoop loop;
    loop.begin();
    hud->goalsOk();
    if (!assManager->asystenci[TAssistant::kLimo].aktywny) {
        std::printf("FAULT: the limousine is not out on the day\n");
        return 1;
    }
    const int limoBefore = profile->zabraniLimuzyna;
    for (int f = 0; f < kFrameLimit && !hud->rules.czyRysowacLevelSummary; ++f) {
        if (f == kAdvertFrame) layAdvert();
        loop.frame(false);
        platform::stepClock(1000.0 / 60.0);
        std::string stranded = strandedClaim();
        if (!stranded.empty()) {
            std::printf("FAULT at frame %d: %s\n", f, stranded.c_str());
            return 1;
        }
    }
    levelEffects = game;
    const int limoRides = profile->zabraniLimuzyna - limoBefore;
    std::printf("the limousine delivered %d clients\n", limoRides);
    if (limoRides >= 2) return 0;
    std::printf("FAULT: the limousine delivered fewer than two clients\n");
    return 1;
}
