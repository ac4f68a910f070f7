// Flying, countdown and dot particles.
#include "frame/combo_particles.h"

#include <algorithm>
#include <cmath>

#include "frame/approach.h"
#include "frame/delta_time.h"
#include "frame/zbuffer.h"
#include "platform/clock.h"
#include "platform/random.h"

// The one list that owns every particle of all three kinds; update and draw walk it through
// virtual calls, so each kind runs its own update and draw.
ParticleList<TComboParticle> comboParticleList;
platform::Image comboParticleImage;
platform::Image dotParticleImage;
std::array<platform::Image, 4> countdownImages;

namespace {

platform::Image loadCentred(const std::string& path) {
    return platform::loadCentredImage(path, platform::IMG_FILTER);
}

float now() { return float(platform::millis()); }

}  // namespace

void loadComboParticleImages() {
    comboParticleImage = loadCentred("gfx/particle-2.png");
    dotParticleImage = loadCentred("gfx/particles/dot.png");
    // The order matters: TTextParticle::n indexes this array, so n 0 draws "go" and n 1 to 3 draw
    // the matching number.
    const char* names[4] = {"go", "1", "2", "3"};
    for (size_t i = 0; i < countdownImages.size(); ++i)
        countdownImages[i] = loadCentred(std::string("gfx/particles/") + names[i] + ".png");
}

void drawComboParticles() {
    comboParticleList.look([](const TComboParticle& p) { p.draw(); });
}

void updateComboParticles() {
    comboParticleList.walk([](TComboParticle& p) { p.update(); });
}

// Before its start time a particle neither moves nor draws, but it still sits on the list.
bool TComboParticle::waiting() const { return now() < time; }

void TComboParticle::Destroy() { comboParticleList.remove(this); }

void TComboParticle::update() {
    if (waiting()) return;
    // Progress grows 0.01 per unit of delta, so about 100 frames at the target rate, and it is
    // clamped so the last frame lands exactly on the end point.
    per = std::min(per + 0.01f * frameDelta, 1.0f);
    // This is the quadratic Bézier (1-t)²·p1 + 2t(1-t)·m + t²·p2 in expanded form: at per 0 it
    // gives x1, and at per 1 it gives x2.
    x = x1 + 2 * per * (mx - x1) + per * per * (x2 - 2 * mx + x1);
    y = y1 + 2 * per * (my - y1) + per * per * (y2 - 2 * my + y1);
    rot += 5 * frameDelta;
    // The removal comes after the final position is set, so the particle's last computed place is
    // the target.
    if (per >= 1.0f) Destroy();
}

void TComboParticle::draw() const {
    if (waiting()) return;
    zBuffer->addImage(8, comboParticleImage, x, y, 0, alpha, r, g, b, rot, scale, scale, 0,
                      platform::BLEND_LIGHT);
}

bool TComboParticle::approachTargets(float dScale, float dAlpha) {
    scale = approach(scale, dScale, 0.04f * frameDelta);
    alpha = approach(alpha, dAlpha, 0.04f * frameDelta);
    // Spent means a target of zero has been reached by scale or by alpha. A text particle (scale
    // to 2, alpha to 0) ends when it has faded out; a point particle (scale to 0, alpha held at
    // 0.5) ends when it has shrunk away.
    return (scale == 0 && dScale == 0) || (alpha == 0 && dAlpha == 0);
}

void TTextParticle::update() {
    if (waiting()) return;
    if (approachTargets(dScale, dAlpha)) Destroy();
}

void TTextParticle::draw() const {
    if (waiting()) return;
    // The index is taken modulo 4, so an n of 4 shows "go" again instead of reading past the
    // array.
    zBuffer->addImage(8, countdownImages[size_t(n) % countdownImages.size()], x, y, 0, alpha, r, g,
                      b, rot, scale, scale, 0, platform::BLEND_ALPHA);
}

void TPointParticle::update() {
    if (waiting()) return;
    if (approachTargets(dScale, dAlpha)) Destroy();
}

void TPointParticle::draw() const {
    if (waiting()) return;
    zBuffer->addImage(5, dotParticleImage, x, y, 0, alpha, r, g, b, rot, scale, scale, 0,
                      platform::BLEND_LIGHT);
}

TTextParticle* spawnTextParticle(int n, float x, float y) {
    auto p = std::make_unique<TTextParticle>();
    p->n = n;
    p->x = x;
    p->y = y;
    p->scale = 1.0f;
    p->dScale = 2.0f;
    p->alpha = 1.0f;
    p->dAlpha = 0.0f;
    p->time = now();
    // The pointer is taken before ownership moves into the list; it stays valid until the particle
    // removes itself.
    TTextParticle* raw = p.get();
    comboParticleList.add(std::move(p));
    return raw;
}

TPointParticle* spawnPointParticle(float x, float y) {
    auto p = std::make_unique<TPointParticle>();
    p->x = x;
    p->y = y;
    p->scale = 1.0f;
    p->dScale = 0.0f;
    p->alpha = p->dAlpha = 0.5f;
    p->time = now();
    TPointParticle* raw = p.get();
    comboParticleList.add(std::move(p));
    return raw;
}

TComboParticle* spawnComboParticle(float x, float y, float tx, float ty, int delay) {
    auto p = std::make_unique<TComboParticle>();
    p->x1 = p->x = x;
    p->y1 = p->y = y;
    p->x2 = tx;
    p->y2 = ty;
    // The delay is in milliseconds on the same clock as waiting(), so the particle appears delay
    // ms after it is spawned.
    p->time = now() + float(delay);
    p->alpha = 0.7f;
    p->scale = 1.0f;
    // Each channel is drawn from 1 to 255, giving every particle its own light-blended tint.
    p->r = platform::rndInt(1, 255);
    p->g = platform::rndInt(1, 255);
    p->b = platform::rndInt(1, 255);
    // The control point bends the flight away from the screen centre.
    bool left = x <= 400, top = y <= 300;
    // Left and top are judged against 400, 300. For example, a particle spawned at (100, 100)
    // flying to (740, 550) has both true, so its control point is (840, 0).
    if (left == top) {
        p->mx = tx + 100;
        p->my = y - 100;
    } else if (top) {
        p->mx = x - 100;
        p->my = ty;
    } else {
        p->mx = tx - 100;
        p->my = y - 100;
    }
    // A jitter of up to 25 px keeps the particles of one burst from sharing a single path.
    p->mx += float(platform::rndInt(-25, 25));
    p->my += float(platform::rndInt(-25, 25));
    return comboParticleList.add(std::move(p));
}

// Particle i waits i times a random 30 to 100 ms, so later particles tend to leave later. For
// example, particle 3 waits 90 to 300 ms. Every particle flies to (740, 550) from an origin
// shifted by up to 15 px.
void spawnComboBurst(float x, float y, int n) {
    for (int i = 1; i <= n; ++i)
        spawnComboParticle(x + float(platform::rndInt(-15, 15)),
                           y + float(platform::rndInt(-15, 15)), 740, 550,
                           i * platform::rndInt(30, 100));
}
