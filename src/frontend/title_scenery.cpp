// Clouds and houses of the title screen.
#include "frontend/title_scenery.h"

#include <cmath>
#include <numbers>

#include "frame/delta_time.h"
#include "frontend/title_screen.h"
#include "platform/random.h"

namespace {
float sinDeg(float degrees) { return std::sin(degrees * std::numbers::pi_v<float> / 180.0f); }

// This is a cubic Bezier: t 0 gives p0, t 1 gives p1, and c0 and c1 bend the path between them.
float bezier(float t, int p0, int c0, int c1, int p1) {
    float u = 1.0f - t;
    return u * u * u * float(p0) + 3 * t * u * u * float(c0) + 3 * t * t * u * float(c1) +
           t * t * t * float(p1);
}

// How far along the path a house moves per frame: far layers drift slower.
constexpr float kLayerSpeed[3] = {0.0015f, 0.001f, 0.0005f};
}  // namespace

TChmurka TChmurka::dodaj() {
    TChmurka c;
    c.x = 940.0f + float(platform::rnd(0, 60));
    c.y = float(platform::rnd(0, 250));
    c.img = platform::rndInt(0, 2);
    return c;
}

bool TChmurka::update() {
    x -= 0.5f * frameDelta;
    y += 0.05f * frameDelta;
    // Past -130 the cloud is gone, and the caller replaces it with a new one.
    return x < -130.0f;
}

float TBudynek::getX(float t) const { return bezier(t, x1, vx1, vx2, x2); }

float TBudynek::getY(float t) const { return bezier(t, y1, vy1, vy2, y2); }

void TBudynek::update() {
    x = getX(pos);
    y = getY(pos) + 2.0f;
    // krok grows as the house moves left: 0 at x 800, 90 at x 400, 180 at x 0.
    krok = int(((800.0f - x) / 400.0f) * 90.0f);
    // The position is advanced after x and y are taken, so each frame shows where pos stood before
    // the step.
    pos += kLayerSpeed[layer] * frameDelta;
    // The tilt runs from 25 degrees at krok 0 to -8 at krok 180.
    rot = 25.0f - 33.0f * sinDeg(float(krok) / 2.0f);
    // Left of x 400 the scale shrinks linearly: ss at 400, 0.75 ss at 200, half ss at 0.
    s = x >= 400.0f ? ss : ss * (0.5f + 0.5f * x / 400.0f);
}

void TBudynek::rysuj(const TTitleScreen& screen) const {
    platform::setColor(255, 255, 255);
    platform::setRotation(rot);
    platform::setScale(s, s);
    platform::setAlpha(a);
    platform::drawImage(screen.houses[typ][color], x + screen.xOffset, y + screen.yOffset);
}
