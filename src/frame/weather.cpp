// Weather particle spawning, movement and fading.
#include "frame/weather.h"

#include "frame/approach.h"
#include "frame/delta_time.h"
#include "frame/zbuffer.h"
#include "platform/clock.h"
#include "platform/random.h"

// Particles leave this list only through TPogoda::destroy.
ParticleList<TPogoda> weatherList;
std::array<platform::Image, 9> weatherImages;

namespace {

// These values match the typ numbers listed in TPogoda.
enum Kind { rain = 0, snow = 1, leaf = 2, sand = 3, bubble = 4 };

int now() { return int(platform::millis()); }
float rndf(double min, double max) { return float(platform::rnd(min, max)); }

// A particle that keeps alpha and scale at their starting values.
TPogoda* spawn(int typ, int n, float x, float y, float alpha, float dAlpha, float scale) {
    TPogoda* p = weatherList.make();
    p->typ = typ;
    p->n = n;
    p->x = x;
    p->y = y;
    p->alpha = alpha;
    p->dAlpha = dAlpha;
    // scale starts at its target, so it never changes, and only alpha can fade.
    p->scale = p->dScale = scale;
    return p;
}

}  // namespace

void loadWeatherImages() {
    const char* names[9] = {"kropla", "ball",    "lisc1",   "lisc2", "lisc3",
                            "ziarno", "ziarno2", "ziarno3", "banka"};
    for (size_t i = 0; i < weatherImages.size(); ++i) {
        weatherImages[i] = platform::loadImage(std::string("gfx/particles/") + names[i] + ".png",
                                               platform::IMG_FILTER);
        platform::midHandleImage(weatherImages[i]);
    }
}

TPogoda* spawnRaindrop(float x, float y) {
    // lifeTime stays 0, so a raindrop's alpha moves toward 0 from its first update, and the drop
    // is destroyed when alpha reaches 0.
    TPogoda* p = spawn(rain, 0, x, y, 1, 0, 1);
    p->ax = rndf(-0.5, -0.04);
    p->ay = rndf(5, 6);
    return p;
}

TPogoda* spawnSnowflake(float x) {
    TPogoda* p = spawn(snow, 1, x, 0, 1, 0, 1);
    p->ax = rndf(-0.01, 0.01);
    p->ay = rndf(0.5, 1);
    // A snowflake keeps full alpha for 1 to 39 whole seconds and then fades toward 0.
    p->lifeTime = now() + platform::rndInt(1, 39) * 1000;
    return p;
}

TPogoda* spawnLeaf(float x) {
    TPogoda* p = spawn(leaf, platform::rndInt(2, 4), x, 0, 1, 0, 1);
    p->ax = rndf(-0.2, 0.2);
    p->ay = rndf(0.2, 0.5);
    p->rSpeed = rndf(-0.5, 0.5);
    p->lifeTime = now() + platform::rndInt(1, 39) * 1000;
    return p;
}

TPogoda* spawnSandGrain(int direction) {
    // A negative direction starts the grain at x 850 moving left; otherwise it starts at -50
    // moving right.
    TPogoda* p = spawn(sand, platform::rndInt(6, 7), direction < 0 ? 850.0f : -50.0f,
                       float(platform::rndInt(-100, 600)), 0.2f, 0.2f, 1);
    p->ax = rndf(1, 2) * float(direction);
    p->ay = 0.4f;
    p->aSpeed = rndf(0.001, 0.005);
    return p;
}

void spawnBubbles(int count) {
    float x = float(platform::rndInt(100, 700));
    float y = float(platform::rndInt(200, 550));
    float ay = -rndf(0.7, 1);
    int spacing = platform::rndInt(80, 200);
    int t = now();
    for (int i = 0; i < count; ++i) {
        // Bubbles also keep a constant alpha and end only once they rise above y -10.
        TPogoda* p = spawn(bubble, 8, x, y, 0.5f, 0.5f, rndf(0.8, 1));
        p->ax = rndf(-0.1, 0.1);
        p->ay = ay;
        p->aSpeed = rndf(0.001, 0.005);
        // All bubbles start at one point but are released one by one: with a spacing of 100,
        // bubble i appears i × 100 ms later.
        p->startTime = t + i * spacing;
    }
}

void TPogoda::update() {
    int t = now();
    // Until startTime a particle neither moves, fades nor gets removed off screen.
    if (t <= startTime) return;
    // Sand is off screen past the edge it moves toward: x > 800 when moving right, x < 0 when
    // moving left.
    bool offScreen = (typ == sand && (ax >= 0 ? x > 800 : x < 0)) || (typ == bubble && y < -10);
    if (offScreen) {
        destroy();
        return;
    }
    if (t > lifeTime) {
        alpha = approach(alpha, dAlpha, aSpeed * frameDelta);
        scale = approach(scale, dScale, sSpeed * frameDelta);
    }
    x += ax * frameDelta;
    y += ay * frameDelta;
    rot += rSpeed * frameDelta;
    // The removal comes last, so nothing reads the particle's members after it is removed from the
    // list.
    if (scale == 0 || alpha == 0) destroy();
}

void TPogoda::draw() const {
    if (now() < startTime) return;
    // The index is taken modulo 9, so any n picks one of the loaded images.
    zBuffer->addImage(12, weatherImages[size_t(n) % weatherImages.size()], x, y, 0, alpha, 255, 255,
                      255, rot, scale, scale, 0, 0);
}

void TPogoda::destroy() { weatherList.remove(this); }

void updateWeather() {
    weatherList.walk([](TPogoda& p) { p.update(); });
}

void drawWeather() {
    weatherList.look([](const TPogoda& p) { p.draw(); });
}
