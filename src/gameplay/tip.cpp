// One tip coin: its fall in each tipper mode, the balloon's bounce, the
// catch under the pointer, the collection and its drawing.
#include <cmath>

#include "frame/degrees.h"
#include "frame/delta_time.h"
#include "frame/global_snd.h"
#include "frame/mouse.h"
#include "frame/sparks.h"
#include "frame/zbuffer.h"
#include "gameplay/hud.h"
#include "gameplay/level_figures.h"
#include "gameplay/queued_image.h"
#include "gameplay/taxi_manager.h"
#include "gameplay/tips.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace {
// A coin that falls below this y is lost in check.
constexpr float kBottom = 600.0f;
constexpr float kLostAbove = -1000.0f;  // a coin this high will never come back
constexpr float kMinPull = 1e-3f;       // the pointer on the coin: nothing to pull toward

// The counter wraps to 0 rather than to value − end. For example, 7.8 + 0.5 = 8.3 becomes 0, so
// the strip restarts at its first frame.
void advance(float& value, float step, float end) {
    value += step;
    if (value >= end) value = 0;
}

// The parameters are read through the global tips, so tips must be set before any coin updates.
const TipperParams& params() { return tips->params; }
}  // namespace

void TTip::setPhase() {
    // The upward start speed depends on the spawn height: −0.5 above y 100, −2.5 below y 300 (−2.0
    // with a parachute), and −1.5 in between. A balloon also gets a random drift with a random
    // sign and a rise speed, which pamAY keeps for the bounce.
    h = 0;
    adh = -1.5f;
    if (y < 100) adh = -0.5f;
    if (y > 300) adh = tryb == "PARACHUTE" ? -2.0f : -2.5f;
    if (tryb != "BALOON") return;
    const TipperParams& p = params();
    ax = float(platform::rnd(p.baloon_xy_speed_range[0], p.baloon_xy_speed_range[1]));
    if (platform::rndInt(0, 1)) ax = -ax;
    ay = -float(platform::rnd(p.baloon_up_speed_range[0], p.baloon_up_speed_range[1]));
    pamAY = ay;
}

// Collection starts 0.5 to 2 seconds from now; update_collector compares collectTime with the
// clock.
void TTip::setCollector() { collectTime = int(platform::millis()) + platform::rndInt(500, 2000); }

void TTip::pickRgb() {
    rgbr = platform::rndInt(0, 255);
    rgbg = platform::rndInt(0, 255);
    rgbb = platform::rndInt(0, 255);
}

int TTip::update() {
    // Coins thrown in sequence wait for their staggered activation times. Until then they neither
    // move nor count as pulled.
    if (gone || platform::millis() <= uint32_t(czasAktywacji)) return 0;
    const float dt = frameDelta;
    // The coin sound plays once, in the first active frame.
    if (!_odkryta) {
        if (globalSnd) globalSnd->play_giveCoins();
        _odkryta = 1;
    }
    _flyTime += dt;
    // Only the wrench spins.
    if (coin == 3) rot += 5 * dt;
    int pulled = 0;
    if (tryb == "PARACHUTE") update_spadochron();
    else if (tryb == "MAGNET") pulled = update_magnez();
    else if (tryb == "BALOON") update_baloon();
    else if (tryb == "COLLECTOR") update_collector();
    else update_default();
    // The mode update may already have collected the coin, in which case check is skipped.
    if (!gone) check();
    return pulled;
}

void TTip::update_default() {
    advance(frame, frameDelta, 8);
    _phaseUpdate();
}

void TTip::update_spadochron() {
    advance(frame, 0.3f * frameDelta, 8);
    paraFrame += 0.3f * frameDelta;
    if (paraFrame > 7) paraFrame = 0;
    _phaseUpdate();
}

// A capped fall from the spawn line: parachutes fall at most a pixel a frame.
void TTip::_phaseUpdate() {
    const float dt = frameDelta;
    // Gravity adds half of nPhase_D per unit of delta up to the cap. For example, with nPhase_D
    // 0.1 and adh −1.5, the coin rises for 30 frames of delta 1 before it starts to fall. y is
    // always the spawn line sy plus the fall h.
    adh = std::min(adh + nPhase_D * dt * 0.5f, tryb == "PARACHUTE" ? 1.0f : 3.0f);
    h += adh * dt;
    x += (dir / params().normal_x_speed_delta_divider) * 0.5f * dt;
    y = float(sy) + h;
}

// The pull grows as the coin comes closer; out of range the coin falls on
// from where the magnet left it.
int TTip::update_magnez() {
    const float dt = frameDelta;
    advance(frame, dt, 8);
    const TipperParams& p = params();
    const float dx = float(mouse->x) - x, dy = float(mouse->y) - y;
    const float d = std::sqrt(dx * dx + dy * dy);
    // On the frame the coin enters range, its phase, fall speed and y are saved. The pull is dt ×
    // range / d × power; with range 120 and power 1.5 that is 3 per frame at d 60 and 1.5 at the
    // edge.
    if (d < p.magnet_range) {
        if (!byloWZasiegu) {
            pamPhase = phase;
            pamAdh = adh;
            pamY = y;
        }
        // Inside kMinPull the pull is skipped: the division by d would explode and atan2 has no
        // direction.
        if (d >= kMinPull) {
            const float a = std::atan2(dy, dx);
            const float pull = dt * (p.magnet_range / d) * p.magnet_power;
            x += pull * std::cos(a);
            y += pull * std::sin(a);
        }
        // Resetting sy, h and adh makes the pulled spot the coin's new spawn line with no speed of
        // its own.
        sy = int(y);
        h = 0;
        adh = 0;
        byloWZasiegu = 1;
        return 1;
    }
    // On leaving range, phase and fall speed come back. _phaseUpdate then sets y from sy, the last
    // pulled spot, so the coin falls on from there.
    if (byloWZasiegu) {
        phase = pamPhase;
        adh = pamAdh;
        y = pamY;
    }
    _phaseUpdate();
    byloWZasiegu = 0;
    return 0;
}

void TTip::update_baloon() {
    const float dt = frameDelta;
    x += ax * dt;
    y += ay * dt;
    // The bounce runs only after makeBounce has set a stage.
    if (bounceStage != 0) update_baloon_bounce();
    advance(frame, 0.3f * dt, 8);
    baloonFrame += 0.1f * dt;
    if (baloonFrame > 15) baloonFrame = 0;
}

// Squash against the top, drop back, hang, rise again.
void TTip::update_baloon_bounce() {
    // There is one rate per stage; index 0 is never used because stage 0 does not call this
    // method. At delta 1, stages 1, 2 and 4 each take 20 frames, and stage 3 takes 100.
    static constexpr float kRate[5] = {0, 0.05f, 0.05f, 0.01f, 0.05f};
    stageP = std::min(1.0f, stageP + kRate[bounceStage] * frameDelta);
    const float in = sinDeg(90 * stageP), out = sinDeg((1 - stageP) * 90);
    switch (bounceStage) {
    // Stage 1 squashes the balloon to 0.7 while the rise slows to 0. Stage 2 unsquashes it while
    // it drops at up to twice the rise speed, since pamAY is negative. Stage 3 lets the speed
    // saved at the end of stage 2 die away. Stage 4 builds the rise back up to pamAY.
    case 1: scaleY = 0.7f + 0.3f * out; ay = pamAY * out; break;
    case 2: scaleY = 0.7f + 0.3f * in; ay = 2.0f * (-pamAY * in); break;
    case 3: ay = pam3 * out; break;
    default: ay = pamAY * in; break;
    }
    if (stageP != 1.0f) return;
    stageP = 0;
    if (bounceStage == 2) pam3 = ay;
    // After stage 4 the balloon is marked bounced, so check lets it leave the screen above y −50
    // instead of bouncing again.
    if (bounceStage == 4) {
        ay = pamAY;
        bounceStage = 0;
        bounced = 1;
        return;
    }
    ++bounceStage;
}

void TTip::makeBounce() {
    // A bounce starts only from rest, never in the middle of another.
    if (bounceStage != 0) return;
    bounceStage = 1;
    stageP = 0;
    ay = 0;
}

void TTip::update_collector() {
    const float dt = frameDelta;
    advance(frame, dt, 8);
    const TipperParams& p = params();
    phase += p.collector_phase_delta * dt;
    x += (dir / p.collector_x_speed_delta_divider) * dt;
    // The drop below the spawn line grows with the square of the phase.
    y = float(sy) + phase * phase * dt;
    if (platform::millis() < uint32_t(collectTime)) return;
    // Once collection starts, collectPer grows 0.04 per unit of delta, so the coin is collected
    // after about 25 frames. rysuj hides it as soon as collectPer is nonzero.
    collectPer += 0.04f * dt;
    if (collectPer >= 1.0f) collectTip();
}

bool TTip::caught() const {
    if (!mouse) return false;
    const float dx = std::fabs(float(mouse->x) - x), dy = std::fabs(float(mouse->y) - y);
    // A balloon is caught within a 40-pixel square around its point; other coins within half their
    // image's width and height.
    if (tryb == "BALOON") return dx < 20 && dy < 20;
    const platform::Image& image = tips->img[coin];
    return dx < float(platform::imageWidth(image) / 2) && dy < float(platform::imageHeight(image) / 2);
}

void TTip::check() {
    // Runaway values are dropped before the catch test. The catch is tested before the bottom
    // line, so a coin at the bottom can still be caught.
    if (!std::isfinite(x) || !std::isfinite(y) || y < kLostAbove) {
        gone = true;
        return;
    }
    if (caught()) {
        collectTip();
        return;
    }
    if (y > kBottom) {
        gone = true;
        return;
    }
    // A balloon that rises above y 25 bounces once. After that it is lost above y −50.
    if (tryb != "BALOON" || y >= 25) return;
    if (!bounced) makeBounce();
    else if (y < -50) gone = true;
}

void TTip::collectTip() {
    // The gone flag stops a coin from paying twice, whether it was caught or collected.
    if (gone) return;
    gone = true;
    TTaxi* cab = playerTaxi();
    const int combo = cab ? cab->combo : 1;
    if (coin < 3) {
        // The worth is (3 − coin) × combo: gold 3, silver 2, copper 1. For example, silver at
        // combo 4 is worth 8. Without a cab the combo counts as 1.
        const int worth = (3 - coin) * combo;
        hud->tipCaught(worth);
    } else if (cab) {
        // A wrench adds 6, 8 or 10 fuel, and only when a player cab exists.
        cab->addFuel(float(2 * platform::rndInt(3, 5)));
    }
    for (int n = 0; n < 4; ++n) {
        TSpark* s = TSpark::Create(particleImages[platform::rndInt(0, 1)], float(int(x)), float(int(y)), 1.0f, 300,
                                   platform::rndInt(150, 255), platform::rndInt(150, 255),
                                   platform::rndInt(150, 255), 4, 0);
        // A spark that Create does not return is skipped.
        if (!s) continue;
        s->setVelocity(float(platform::rnd(-0.35, 0.35)), float(platform::rnd(-0.35, 0.35)));
        s->sparkType = 2;
    }
    if (globalSnd) globalSnd->play_collectTip();
}

void TTip::rysuj() const {
    if (platform::millis() < uint32_t(czasAktywacji)) return;
    if (tryb == "PARACHUTE") {
        // The parachute is drawn on layer 8, below the coin on layer 9.
        QueuedImage para{.layer = 8, .img = tips->parachute[coin], .x = x, .y = y, .frame = int(paraFrame)};
        para.zRaise = -10;
        queueImage(para);
    }
    // A balloon is drawn as a tinted body, then an untinted second strip on the coin's frame. The
    // method returns early, so the coin image is never drawn for a balloon.
    if (tryb == "BALOON") {
        QueuedImage back{.layer = 8, .img = tips->baloon, .x = x, .y = y, .r = rgbr, .g = rgbg, .b = rgbb,
                         .sx = scaleX, .sy = scaleY, .frame = int(baloonFrame), .zRaise = -10};
        queueImage(back);
        back.img = tips->baloon2;
        back.r = back.g = back.b = 255;
        back.frame = int(frame);
        queueImage(back);
        return;
    }
    // A collector coin disappears once its collection has begun.
    if (tryb == "COLLECTOR" && collectPer != 0) return;
    // The wrench is drawn with frame −1; the coins use their animation frame.
    queueImage({.layer = 9, .img = tips->img[coin], .x = x, .y = y, .rot = rot, .frame = coin < 3 ? int(frame) : -1});
}
