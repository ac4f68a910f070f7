// The coin manager: loading, throwing a tip, the frame's walk and the queue.
#include "gameplay/tips.h"

#include <algorithm>

#include "frame/global_snd.h"
#include "frame/program.h"
#include "player/profile.h"
#include "gameplay/level_figures.h"
#include "gameplay/klienci.h"
#include "gameplay/taxi_manager.h"
#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "platform/random.h"

// tip.cpp reads its parameters and images through this pointer.
TTips* tips = nullptr;

namespace {
// Client type 8 throws wrenches, which ignore the chosen tipper and are not counted as thrown
// tips.
constexpr int kWrenchClient = 8;
constexpr float kAccumulatorCap = 155.0f;

// loadStrip pins the handle at the given point, such as a parachute's top; loadCentredStrip puts
// it in the middle.
platform::Image loadStrip(const std::string& path, int w, int h, int frames, float hx, float hy) {
    platform::Image img = platform::loadAnimImage(BDIR + path, w, h, 0, frames);
    platform::setImageHandle(img, hx, hy);
    return img;
}

platform::Image loadCentredStrip(const std::string& path, int w, int h, int frames) {
    platform::Image img = platform::loadAnimImage(BDIR + path, w, h, 0, frames);
    platform::midHandleImage(img);
    return img;
}

// The player's cab keeps the tip accumulator; past the cap it drops back to
// the combo level's own share.
int raiseTipLevel(float comboAdd) {
    // With no cab the level is 1. Otherwise the level is accumulator / 30 + 1: 95 gives level 4.
    // Past 155 the accumulator drops to combo × 31, so combo 3 resets it to 93, which is still
    // level 4.
    TTaxi* cab = playerTaxi();
    if (!cab) return 1;
    cab->_remComboKiller += comboAdd;
    if (cab->_remComboKiller > kAccumulatorCap) cab->_remComboKiller = float(cab->combo * 31);
    return int(cab->_remComboKiller / 30 + 1);
}

const std::array<int, 3>& tableFor(const TDKlient& kind, float mood) {
    // A mood at or above MOOD_ONTIME picks the happy table; a mood above MOOD_LATE picks the
    // normal table; anything else picks the angry table.
    if (mood >= MOOD_ONTIME) return kind.tipsHappy;
    if (mood > MOOD_LATE) return kind.tipsNormal;
    return kind.tipsAngry;
}
}  // namespace

void TTips::wgrajGfx() {
    img[0] = loadCentredStrip("gfx/tip-goldcoin.png", 40, 40, 8);
    img[1] = loadCentredStrip("gfx/tip-silvercoin.png", 44, 46, 8);
    img[2] = loadCentredStrip("gfx/tip-coppercoin.png", 32, 32, 8);
    img[3] = platform::loadImage(BDIR + "gfx/tips/wrench.png");
    platform::midHandleImage(img[3]);
    parachute[0] = loadStrip("gfx/para2_base.png", 80, 80, 8, 39, 73);
    parachute[1] = loadStrip("gfx/para3_base.png", 96, 96, 8, 49, 89);
    parachute[2] = loadStrip("gfx/para1_base.png", 64, 64, 8, 32, 63);
    baloon = loadStrip("gfx/tips/baloon_1.png", 64, 128, 16, 32, 32);
    baloon2 = loadStrip("gfx/tips/baloon_2.png", 64, 128, 16, 32, 32);
    font = loadBitmapFontFile(BDIR + "gfx/fonts/whitesmall_15.fnt");
    fontTitle = loadBitmapFontFile(BDIR + "gfx/fonts/whitesmall_22.fnt");
    TSCDoc doc = CreateTSCFile();
    LoadTSCFile(doc, BDIR + "data/tippersData.tsc");
    // The parameters are read last; any key missing from the file keeps its default.
    params = readTipperParams(doc);
}

std::string TTips::checkTipper(int tipperId) {
    switch (tipperId) {
    // Tipper ids 33 to 36 name the modes. Any other id, including 0 when there is no profile,
    // gives the empty mode, which is the plain fall.
    case 33: return "PARACHUTE";
    case 34: return "BALOON";
    case 35: return "MAGNET";
    case 36: return "COLLECTOR";
    default: return "";
    }
}

void TTips::dodaj(int x, int y, float mood, int clientType, float factor, float comboAdd) {
    // The level is raised before the client is checked, so the accumulator grows even when no coin
    // is thrown.
    const int level = raiseTipLevel(comboAdd);
    if (!klienci || clientType < 1 || clientType > TKlienci::maxKinds || !klienci->typ[clientType - 1]) return;
    const std::array<int, 3>& table = tableFor(*klienci->typ[clientType - 1], mood);
    int at = int(platform::millis());
    int ordinal = 0;
    for (int kind = 0; kind < 3; ++kind) {
        // The count is int(table × level × factor). For example, 2 × 3 × 0.5 gives 3 coins. Gold
        // is thrown first, then silver, then copper. Each coin activates 200 to 500 ms after the
        // one before, and ordinal counts across all kinds.
        const int count = int(float(table[kind] * level) * factor);
        for (int c = 0; c < count; ++c) {
            throwCoin(x, y, kind, ++ordinal, clientType, at);
            at += platform::rndInt(200, 500);
        }
    }
}

void TTips::throwCoin(int x, int y, int kind, int ordinal, int clientType, int at) {
    auto t = std::make_unique<TTip>();
    t->x = float(x);
    t->y = float(y);
    t->sx = x;
    t->sy = y;
    t->nPhase_D = params.normal_phase_delta;
    if (clientType != kWrenchClient) {
        t->tryb = checkTipper(profile ? profile->wybranyTipper : 0);
        if (t->tryb == "PARACHUTE") {
            // Only odd-numbered coins get parachutes, and they fall at half gravity. Even-numbered
            // coins fall plainly.
            if (ordinal % 2 == 0) t->tryb.clear();
            else t->nPhase_D *= 0.5f;
        } else if (t->tryb == "BALOON") {
            // A balloon starts 30 pixels lower and up to 30 pixels to either side.
            t->y = float(y + 30);
            t->x = float(x + platform::rndInt(-30, 30));
            t->pickRgb();
        } else if (t->tryb == "COLLECTOR") {
            t->setCollector();
        }
    }
    // setPhase reads both the final y and the mode, so it runs after both are set.
    t->setPhase();
    t->coin = clientType == kWrenchClient ? 3 : kind;
    t->czasAktywacji = at;
    t->dir = float(platform::rnd(0.5, 1.5));
    if (platform::rndInt(0, 1)) t->dir = -t->dir;
    // Near the left edge (x below 150) a coin always drifts right at 0.6 to 2. Near the right edge
    // (x above 650) it drifts left at 0.7 to 2.
    if (x < 150) t->dir = float(platform::rnd(0.6, 2.0));
    if (x > 650) t->dir = -0.5f - float(platform::rnd(0.2, 1.5));
    if (clientType != kWrenchClient) {
        levelFigures.addTipThrown();
        platform::diagnosticf("DODALEM : %d\n", levelFigures.values().tipsTotal);
    }
    lista.push_back(std::move(t));
}

// Coins caught or lost during the walk leave the list after it, so a coin is
// never counted twice in one frame.
void TTips::updateAll() {
    bool pulled = false;
    // Each coin reports 1 while the magnet pulls it. One pulled coin is enough to keep the magnet
    // sound playing.
    for (size_t i = 0; i < lista.size(); ++i)
        if (lista[i]->update()) pulled = true;
    lista.erase(std::remove_if(lista.begin(), lista.end(), [](const auto& t) { return t->gone; }), lista.end());
    if (globalSnd) {
        if (pulled) globalSnd->play_magnes();
        else globalSnd->magnes_stop();
    }
    // The check marks the help as seen before showing it, so it opens once per player.
    if (moznaPokazacPomoc()) showHelp();
}

void TTips::rysujWszystkie() const {
    for (const auto& t : lista) t->rysuj();
}

int TTips::moznaPokazacPomoc() {
    // Without a profile, or once helpTipAv is set, the method returns 0. It returns 1 the first
    // time any coin has flown for more than 10 units.
    if (!profile || profile->helpTipAv) return 0;
    for (const auto& t : lista)
        if (t->_flyTime > 10) {
            profile->helpTipAv = 1;
            return 1;
        }
    return 0;
}
