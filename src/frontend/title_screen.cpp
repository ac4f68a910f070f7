// The title screen's state and its per-frame motion.
#include "frontend/title_screen.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>

#include "frame/delta_time.h"
#include "frame/form.h"
#include "frame/label.h"
#include "frame/program.h"
#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "platform/random.h"
#include "player/profile.h"

TTitleScreen* titleScreen = nullptr;

namespace {
float sinDeg(float degrees) { return std::sin(degrees * std::numbers::pi_v<float> / 180.0f); }

int nowMs() { return int(platform::millis()); }

// Per layer: how often a house is added (ms) and the random delay added on top.
constexpr int kAddEvery[3] = {2600, 4500, 6500};
constexpr int kAddJitter[3] = {200, 500, 1000};
constexpr float kLayerScale[3] = {1.0f, 0.6f, 0.3f};
}  // namespace

TTitleScreen::TTitleScreen()
    : form(std::make_shared<TForm>()), helloLabel(std::make_shared<TLabel>()) {
    newClouds();
    logoStart = lastBump = lastEyeChange = nowMs();
    lastAdd.fill(logoStart);
    colors = {{{179, 149, 246}, {95, 135, 240}, {200, 231, 138}, {235, 81, 123}, {224, 166, 95},
               {255, 255, 255}}};
    const int startHouses[9][2] = {{0, 100}, {0, 300}, {0, 450}, {1, 200}, {1, 600},
                                   {1, 400}, {2, 700}, {2, 400}, {2, 100}};
    for (const auto& h : startHouses) dodajBudynek(h[0], h[1]);
}

void TTitleScreen::newClouds() {
    chmurki.clear();
    for (float x : {100.0f, 400.0f, 700.0f}) {
        TChmurka c = TChmurka::dodaj();
        c.x = x;
        chmurki.push_back(c);
    }
}

void TTitleScreen::reset() {
    fade = 1.0f;
    dFade = 0.0f;
    newClouds();
}

void TTitleScreen::update() {
    int now = nowMs();
    updateLogo(now);
    updateBuildings();
    updateCab();
    updateEyesAndLights(now);
    updateRoad();
    updateClouds();
    updateBump(now);
    updateSlide();
    updateFade();
    updateGreeting();
}

// Every frame, so a rename or a delete in the profile dialogs shows at once.
void TTitleScreen::updateGreeting() {
    greeting.assign(helloText);
    greeting += ' ';
    if (profile) greeting += profile->nazwa;
    helloLabel->text = greeting;
    helloLabel->a = 1.0f;
}

void TTitleScreen::updateLogo(int now) {
    if (now - logoStart < 2500) {
        logoS = 1.0f;
        logoAlpha = 1.0f;
        logoX = 280;
        platform::diagnostic("ok\n");
    } else {
        logoAlpha = std::min(1.0f, logoAlpha + 0.03f * frameDelta);
        logoS = std::min(1.0f, logoS + 0.02f * frameDelta);
    }
    logoX = int(280.0f - 560.0f * (1.0f - sinDeg(logoAlpha * 90.0f)));
}

// The road picture changes on whole steps only: a frame shorter than the
// target rate does not move it on.
void TTitleScreen::updateRoad() {
    roadStage += 0.1f * frameDelta;
    if (roadStage <= 1.0f) return;
    roadStage = 0;
    road = int(float(road) + frameDelta);
    if (road > 2) road = 0;
}

// A cloud that has left on the left makes way for a new one on the right.
void TTitleScreen::updateClouds() {
    size_t gone = std::erase_if(chmurki, [](TChmurka& c) { return c.update(); });
    for (; gone > 0; --gone) chmurki.push_back(TChmurka::dodaj());
}

// A bump of about three seconds, every five seconds.
void TTitleScreen::updateBump(int now) {
    if (cab_deg > 0) {
        cab_deg = int(float(cab_deg) + frameDelta);
        cab_sy = 1.0f + 0.05f * sinDeg(float(cab_deg));
    }
    if (cab_deg > 180) {
        cab_deg = 0;
        lastBump = now;
    }
    if (now - lastBump > 5000 && cab_deg == 0) cab_deg = 1;
}

void TTitleScreen::updateSlide() {
    if (slideIn >= 90.0f) {
        form->xo = 0;
        helloLabel->y = 560;
    } else {
        slideIn += 0.5f * frameDelta;
        float away = 1.0f - sinDeg(slideIn);
        form->xo = 480.0f * away;
        helloLabel->y = int(560.0f + 50.0f * away);
    }
    float shift = sinDeg(std::min(90.0f, 2.0f * slideIn));
    xOffset = -68.0f * shift;
    yOffset = 14.0f * shift;
}

void TTitleScreen::updateFade() {
    float step = 0.05f * frameDelta;
    if (fade < dFade) fade = std::min(dFade, fade + step);
    else if (fade > dFade) fade = std::max(dFade, fade - step);
}

void TTitleScreen::updateCab() {
    currentFrame = int(float(currentFrame) + 6.0f * frameDelta);
    float s = sinDeg(float(currentFrame));
    cabSX = 1.0f + 0.01f * s;
    cabSY = 1.0f + 0.02f * sinDeg(float(currentFrame + 90));
    cabyoff = std::clamp(0.5f * s, -0.375f, 0.375f);
}

// The cab blinks for half a second every three, and its headlights' cycle
// starts again after about a minute.
void TTitleScreen::updateEyesAndLights(int now) {
    if (eye == 2 && now - lastEyeChange > 3000) {
        eye = 3;
        lastEyeChange = now;
    } else if (eye == 3 && now - lastEyeChange > 500) {
        eye = 2;
        lastEyeChange = now;
    }
    if (now - flash > 62609) flash = now;
}

// Houses past the end of their path are off the left edge: they are dropped so
// the lists stay short however long the menu stays open.
void TTitleScreen::updateBuildings() {
    int now = nowMs();
    for (int layer = 0; layer < 3; ++layer) {
        if (now - lastAdd[layer] <= kAddEvery[layer]) continue;
        dodajBudynek(layer, 0);
        lastAdd[layer] = now + platform::rndInt(0, kAddJitter[layer]);
    }
    for (auto& layer : buildingsList) {
        for (auto& b : layer) b.update();
        std::erase_if(layer, [](const TBudynek& b) { return b.pos > 1.0f; });
    }
}

void TTitleScreen::dodajBudynek(int layer, int startX) {
    TBudynek b;
    b.color = platform::rndInt(0, 4);
    if (startX == 0) {
        b.x = 900;
        b.pos = 0;
    } else {
        b.x = float(startX);
        b.pos = float(800 - startX) / 800.0f;
    }
    b.y = 610;
    b.typ = platform::rndInt(0, TBudynek::kTree);
    if (b.typ == TBudynek::kTree) b.color = TBudynek::kTree;
    b.a = 1.0f;
    b.rot = 25;
    b.layer = layer;
    b.ss = b.s = kLayerScale[layer];
    buildingsList[layer].push_back(b);
}
