// The helicopter's flight, its drop points and its drawing.
#include "gameplay/heli.h"

#include <cmath>

#include "frame/degrees.h"
#include "frame/delta_time.h"
#include "frame/program.h"
#include "gameplay/tips.h"
#include "platform/diagnostics.h"
#include "platform/random.h"

THeliManager* heliManager = nullptr;

namespace {
constexpr float kStartX = 900, kStartY = 200, kFlightY = 140, kGoneX = -100;
constexpr float kPackageY = 700;
}  // namespace

void THeliManager::setup() {
    heli = THelicopter{};
    heli.img = platform::loadAnimImage(BDIR + "gfx/heli/heli.png", 80, 60, 0, 4);
    platform::setImageHandle(heli.img, 32, 32);
}

// A start during a flight begins it again and adds drop points to those left.
void THeliManager::start() {
    heli.p = 0;
    startX = kStartX;
    startY = kStartY;
    heli.xx = kStartX;
    heli.yy = kFlightY;
    state = "FLY";
    createPackages();
}

void THeliManager::createPackages() {
    const int count = platform::rndInt(5, 10);
    for (int i = 0; i < count; ++i) listaPaczek.push_back({float(platform::rndInt(100, 700)), kPackageY, 0});
}

// A level load forgets the drop points and any flight in progress.
void THeliManager::clear() {
    listaPaczek.clear();
    state.clear();
}

void THeliManager::update() {
    if (state == "FLY") {
        heli.update(startX, startY);
        if (heli.x < kGoneX) state.clear();
    }
    for (size_t i = 0; i < listaPaczek.size();) {
        if (listaPaczek[i].update(heli)) listaPaczek.erase(listaPaczek.begin() + long(i));
        else ++i;
    }
}

// Bobs between y 140 and 260 while it flies left at 5 pixels a frame.
void THelicopter::update(float, float startY) {
    const float dt = frameDelta;
    if (p == dp) dp = 1 - dp;
    p = dp > p ? std::min(dp, p + 0.001f * dt) : std::max(dp, p - 0.001f * dt);
    xx -= 5 * dt;
    yy = startY + 60 * sinDeg(p * 3600);
    frame += 0.4f * dt;
    if (frame > 3) frame = 0;
    x = xx;
    y = yy;
}

bool TPackage::update(const THelicopter& heli) {
    if (heli.x > x) return false;
    h = std::fabs(heli.y - y);
    platform::diagnostic("_______________ HELICOPTER ________________\n");
    tips->dodaj(int(x), int(y - h + 40), 1.0f, 1, 1.0f, 0);
    return true;
}

void THeliManager::draw() const {
    if (state.empty()) return;
    platform::setAlpha(1.0f);
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::setColor(255, 255, 255);
    platform::drawImage(heli.img, heli.x, heli.y, int(heli.frame));
}
