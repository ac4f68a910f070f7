// Emitter timing and the sparkle trail.
#include "frame/emitters.h"

#include <cmath>

#include "frame/combo_particles.h"
#include "frame/sparks.h"
#include "platform/clock.h"
#include "platform/random.h"

ParticleList<TEmitter> emitterList;
std::function<void(int)> comboPointsHook;

namespace {
int now() { return int(platform::millis()); }

constexpr int kThrowEvery = 100;  // ms

void throwSpark(const TEmitter& e) {
    TSpark* s = TSpark::Create(comboParticleImage, float(int(e.x + float(platform::rndInt(-5, 5)))),
                               float(int(e.y + float(platform::rndInt(-5, 5)))), 1.0f,
                               float(e.partLife), e.rr, e.gg, e.bb, platform::BLEND_LIGHT, 0);
    s->setVelocity(float(platform::rnd(-0.2, 0.2)), float(platform::rnd(-0.2, 0.2)));
}
}  // namespace

void TEmitter::update() {
    int t = now();
    if (t <= time) return;
    if (t > emTime) {
        throwSpark(*this);
        emTime = t + kThrowEvery;
    }
    if (t > lifeTime) destroy();
}

void TEmitter::destroy() {
    if (w != 0 && comboPointsHook) comboPointsHook(w);
    emitterList.remove(this);
}

TEmitter* createEmitter(float x, float y, int delay, int duration, int r, int g, int b,
                        int points) {
    TEmitter* e = emitterList.make();
    int t = now();
    e->x = x;
    e->y = y;
    e->time = t + delay;
    e->lifeTime = t + delay + duration;
    e->rr = r;
    e->gg = g;
    e->bb = b;
    e->w = points;
    return e;
}

// One emitter per 3 px of the straight distance along a curve bent toward the
// screen's upper right corner, timed so the trail runs its length in a second.
void emitSparkleTrail(float x1, float y1, float x2, float y2, int r, int g, int b, int points) {
    const double cx = 800, cy = 0;
    double d = std::hypot(double(x2) - x1, double(y2) - y1);
    // Equal points: one step past the end, so the start gets its emitter and
    // the final one follows, with no division by zero.
    double step = d > 0 ? 3.0 / d : 1.0;
    for (int i = 0;; ++i) {
        double t = i * step;
        if (t >= 1.0) break;
        double u = 1.0 - t;
        double px = u * u * x1 + 2 * u * t * cx + t * t * x2;
        double py = u * u * y1 + 2 * u * t * cy + t * t * y2;
        createEmitter(float(int(px)), float(int(py)), int(t * 1000), 500, r, g, b, 0);
    }
    createEmitter(x2, y2, 1000, 500, r, g, b, points);
}

void updateEmitters() {
    emitterList.walk([](TEmitter& e) { e.update(); });
}
