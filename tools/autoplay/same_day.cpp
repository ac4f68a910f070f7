// vantro-same-day --content <program folder> --data-home <folder>
// Plays the first day twice from the same seed with the same dispatcher,
// through the in-level loop's own frames: once without drawing, once drawn
// every frame. Fails (exit 1), naming the lines that differ, unless both
// days end with the same level figures and the same player's record, and
// what the play reads of the scene agreed all day.
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>

#include "day_run.h"
#include "frontend/map_screen.h"
#include "gameplay/hud.h"
#include "gameplay/klienci.h"
#include "gameplay/level_effects.h"
#include "gameplay/level_figures.h"
#include "gameplay/stage_loop.h"
#include "gameplay/street_paths.h"
#include "gameplay/taxi_manager.h"
#include "greedy_driver.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "player/profile.h"

namespace {

constexpr unsigned kSeed = 20261215;
constexpr int kDaySeconds = 30;      // a short day keeps the drawn run quick
constexpr int kFrameLimit = 60 * 90;  // the day, its last deliveries and the summary
constexpr int kSummaryFrames = 240;  // the summary opens, fills and offers its button
constexpr int kSceneEvery = 120;     // frames between two looks at the scene

// Every figure of the day but the clock's last tick, which is a moment of
// the running clock rather than of the day.
std::string figuresText(const TLevelFigures::Values& f) {
    std::ostringstream o;
    auto list = [&o](const char* name, const int* v, int n) {
        o << name << ":";
        for (int i = 0; i < n; ++i) o << " " << v[i];
        o << "\n";
    };
    o << "levelScore: " << f.levelScore << "\ntopScore: " << f.topScore << "\nczas: " << f.czas
      << "\nczasGry: " << f.czasGry << "\nodOstatniegoZrzutu: " << f.odOstatniegoZrzutu << "\n";
    list("goals", f.goals.data(), 5);
    list("gvalue", f.gvalue.data(), 5);
    list("gachieved", f.gachieved.data(), 5);
    const int tallies[] = {f.highestCombo,   f.customersServed, f.customersTotal, f.customersLost,
                           f.earlyPickups,   f.ontimePickups,   f.latePickups,    f.earlyDropoffs,
                           f.ontimeDropoffs, f.lateDropoffs,    f.tipsTotal,      f.tipsCollected};
    list("combo served total lost pickups(3) dropoffs(3) tips(2)", tallies, 12);
    list("responseTimes", f.responseTimes.data(), 4);
    const int flags[] = {f.manualFilling, f.nieHappy,           f.hotSpotUsed,      f.collectorUsed,
                         f.cashFromFares, f.cashFromTips,       f.stopedAtGasStation, f.bylNiezadowolony,
                         f.amazingCatch};
    list("flags and cash", flags, 9);
    list("usePowerUp", f.usePowerUp.data(), 6);
    return o.str();
}

// What the next frame's play reads of the scene: where the cab's body stands
// (the planner measures from it), the trail still ahead of the cab (the
// movement follows it), and the waiting clients' faces (the pointer is
// tested against them).
std::string sceneText(int frame) {
    std::ostringstream o;
    o << "frame " << frame << ":";
    if (const TTaxi* cab = playerTaxi()) o << " body " << cab->cab.x << "," << cab->cab.y;
    size_t pieces = 0;
    for (const TStreetLeg& leg : streetPaths->lista) pieces += leg.size();
    o << " trail " << streetPaths->lista.size() << "/" << pieces << " faces";
    for (const TKlient* k : waitingClients) o << " " << k->klatka;
    o << "\n";
    return o.str();
}

// What the day added to the player's record.
struct Record {
    int played, miles, customers, fares, tips, thrown, caught;
};
Record recordOf(const TProfile& p) {
    return {p.played, p.miles, p.customers, p.faresReceived, p.cashFromTips, p.totalTips, p.tipsCollected};
}
std::string grownBy(const Record& a, const Record& b) {
    std::ostringstream o;
    o << "record grew: " << b.played - a.played << " days, " << b.miles - a.miles << " miles, "
      << b.customers - a.customers << " passengers, $" << b.fares - a.fares << " fares, $" << b.tips - a.tips
      << " tips, " << b.caught - a.caught << " of " << b.thrown - a.thrown << " coins\n";
    return o.str();
}

// The level's own effects, but the first day's shop, which would open its
// help pages and wait for a click.
struct NoShop : LevelEffects {
    void runShop() override {}
};

// The day from the seed, each frame's stops queued by the dispatcher before
// the frame; the undrawn frames step the clock as a presented one does.
std::string playSeededDay(bool drawn) {
    const Record before = recordOf(*profile);
    platform::seedRandom(kSeed);
    hud->rules.czyRysowacLevelSummary = 0;
    mapScreen->select(1, 1);
    NoShop services;
    LevelEffects* game = std::exchange(levelEffects, &services);
    TStageLoop loop;
    loop.begin();
    levelFigures.setTimeLimit(kDaySeconds);
    hud->goalsOk();
    int after = 0, f = 0;
    std::string scene;
    for (; f < kFrameLimit && after < kSummaryFrames; ++f) {
        if (TTaxi* cab = playerTaxi()) dispatchGreedily(*cab);
        loop.frame(drawn);
        if (!drawn) platform::stepClock(1000.0 / 60.0);
        if (hud->rules.czyRysowacLevelSummary) ++after;
        if (f % kSceneEvery == 0) scene += sceneText(f);
    }
    levelEffects = game;
    const std::string end = after ? "summary after frame " + std::to_string(f - after) : "the summary never came";
    return figuresText(levelFigures.values()) + grownBy(before, recordOf(*profile)) + scene + end + "\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 || std::string(argv[1]) != "--content" || std::string(argv[3]) != "--data-home") {
        std::fprintf(stderr, "usage: vantro-same-day --content <program folder> --data-home <folder>\n");
        return 2;
    }
    startGameHeadless(argv[2], argv[4], "seeded");
    const std::string undrawn = playSeededDay(false);
    const std::string drawn = playSeededDay(true);
    std::printf("undrawn:\n%s\ndrawn:\n%s", undrawn.c_str(), drawn.c_str());
    if (undrawn == drawn) return 0;
    std::printf("FAULT: the drawn day played differently\n");
    return 1;
}
