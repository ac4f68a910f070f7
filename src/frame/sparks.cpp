// Spark movement, fading and drawing.
#include "frame/sparks.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "frame/delta_time.h"
#include "frame/zbuffer.h"

ParticleList<TSpark> sparkList;
ParticleList<TSpark2> spark2List;
std::array<platform::Image, 5> particleImages;

namespace {

// For example, 90 gives pi / 2 and 180 gives pi.
double radians(int degrees) { return degrees * std::numbers::pi / 180.0; }

template <class T>
T* createOn(ParticleList<T>& list, const platform::Image& image, float x, float y, float scale,
            float lifetime, int r, int g, int b, int blending, int showUp) {
    T* s = list.make();
    s->img = image;
    s->x = x;
    s->y = y;
    s->scale = scale;
    // life and lifetime start equal, so every alpha formula begins at life / lifetime = 1.
    s->life = s->lifetime = lifetime;
    s->r = r;
    s->g = g;
    s->b = b;
    s->blending = blending;
    s->showUp = showUp;
    return s;
}

}  // namespace

void loadParticleImage(int slot, const std::string& path) {
    // An out-of-range slot is ignored and leaves all five images unchanged.
    if (slot < 0 || slot >= int(particleImages.size())) return;
    particleImages[size_t(slot)] = platform::loadImage(path, platform::IMG_FILTER);
}

TSpark* TSpark::Create(const platform::Image& image, float x, float y, float scale, float lifetime,
                       int r, int g, int b, int blending, int showUp) {
    return createOn(sparkList, image, x, y, scale, lifetime, r, g, b, blending, showUp);
}

void TSpark::setVelocity(float nvx, float nvy) {
    vx = nvx;
    vy = nvy;
}

void TSpark::setMovementType(int narcus, int nradius, int ncx, int ncy) {
    arcus = narcus;
    radius = nradius;
    cx = ncx;
    cy = ncy;
    // Type 1 is circular motion: from now on move places the spark on the circle and ignores vx
    // and vy.
    sparkType = 1;
}

void TSpark::move() {
    // The angle is kept whole, so frames shorter than 1/60 s leave it standing.
    if (sparkType == 1 || sparkType == 2) arcus = int(float(arcus) + 1.0f * frameDelta);
    if (sparkType == 1) {
        // The position is set outright around (cx, cy), so the x and y given at creation are
        // replaced on the first move.
        x = float(std::cos(radians(arcus)) * radius + cx);
        y = float(std::sin(radians(arcus)) * radius + cy);
        return;
    }
    // Any other type moves by its velocity times frameDelta. Type 2 also turns, which shows only
    // in the rotation passed when drawing.
    x += vx * frameDelta;
    y += vy * frameDelta;
}

void TSpark::updateAlpha() {
    if (showUp == 0) {
        // Alpha falls linearly from 0.8 at birth to -0.2 at death; for example, lifetime 100 and
        // life 60 give 0.4. A showUp other than 0 or 1 leaves alpha unchanged.
        alpha = life / lifetime - 0.2f;
    } else if (showUp == 1) {
        // Alpha rises from -0.2 at birth to 0.8 once 30% of life is used, holds 0.8 until 70%,
        // then falls back to -0.2 at life 0.
        if (life >= 0.7f * lifetime)
            alpha = (lifetime - life) / (0.3f * lifetime) - 0.2f;
        else if (life >= 0.3f * lifetime)
            alpha = 0.8f;
        else
            alpha = life / (0.3f * lifetime) - 0.2f;
    }
}

bool TSpark::age() {
    life -= 1.0f * frameDelta;
    // A spark dies once life falls below 1, not 0. With lifetime 60 and frameDelta 1, age succeeds
    // 59 times and fails on the 60th call.
    return life >= 1.0f;
}

void TSpark::Destroy() { sparkList.remove(this); }
bool TSpark::allDestroyed() { return sparkList.empty(); }
void TSpark::destroyAll() { sparkList.clear(); }

void TSpark::UpdateAll() {
    sparkList.walk([](TSpark& s) {
        s.move();
        s.updateAlpha();
        // The spark is queued for drawing before it ages, so it is still drawn on its last frame.
        // arcus also serves as its rotation.
        zBuffer->addImage(s.lll, s.img, s.x, s.y, 0, s.alpha, s.r, s.g, s.b, float(s.arcus), s.scale,
                          s.scale, 0, s.blending);
        if (!s.age()) s.Destroy();
    });
}

TSpark2* TSpark2::Create(const platform::Image& image, float x, float y, float scale,
                         float lifetime, int r, int g, int b, int blending, int showUp) {
    return createOn(spark2List, image, x, y, scale, lifetime, r, g, b, blending, showUp);
}

void TSpark2::Destroy() { spark2List.remove(this); }
bool TSpark2::allDestroyed() { return spark2List.empty(); }
void TSpark2::destroyAll() { spark2List.clear(); }

void TSpark2::StepAll() {
    spark2List.walk([](TSpark2& s) {
        // A spark whose age fails is marked spent and removed only on the next step, so a DrawAll
        // between the two steps still draws it once more.
        if (s.spent) {
            s.Destroy();
            return;
        }
        s.move();
        s.updateAlpha();
        s.spent = !s.age();
    });
}

void TSpark2::DrawAll() {
    // The static vector keeps its capacity across frames, so it allocates only when the spark
    // count grows. Each light points at its spark's img, so the list must not change before
    // drawLights runs.
    static std::vector<platform::Light> lights;  // reused frame after frame
    lights.clear();
    // Every light takes the current global rotation rather than the spark's own arcus, which
    // TSpark::UpdateAll uses instead.
    const float rotation = platform::getRotation();
    spark2List.look([rotation](const TSpark2& s) {
        lights.push_back({.img = &s.img, .x = s.x, .y = s.y, .r = s.r, .g = s.g, .b = s.b, .alpha = s.alpha,
                          .rotation = rotation, .scaleX = s.scale, .scaleY = s.scale});
    });
    platform::drawLights(lights.data(), lights.size());
}
