// Drawing the title screen: the scene, the cab, the menu, the version text and the fade.
#include <cmath>
#include <numbers>

#include "frame/fonts.h"
#include "frame/form.h"
#include "frame/label.h"
#include "frame/program.h"
#include "frontend/title_screen.h"
#include "platform/clock.h"

namespace {
float sinDeg(float degrees) { return std::sin(degrees * std::numbers::pi_v<float> / 180.0f); }

int nowMs() { return int(platform::millis()); }

void plainWhite(float alpha = 1.0f) {
    platform::setColor(255, 255, 255);
    platform::setRotation(0);
    platform::setScale(1, 1);
    platform::setAlpha(alpha);
}

// The headlights flash twice near the start of each cycle.
bool headlightsOn(int sinceFlash) {
    return (sinceFlash > 14300 && sinceFlash < 14600) || (sinceFlash > 14800 && sinceFlash < 15100);
}
}  // namespace

void TTitleScreen::rysuj() {
    rysujStuff();
    plainWhite(0.6f);
    platform::drawImage(menu_back, 493.0f + form->xo, 197);
    platform::setAlpha(1.0f);
    form->Draw();
    helloLabel->draw();
    drawVersion();
    drawFade();
}

void TTitleScreen::rysujBezMenu() {
    rysujStuff();
    helloLabel->draw();
    drawVersion();
    drawFade();
    platform::setColor(0, 0, 0);
    platform::setAlpha(0.25f);
    platform::drawRect(0, 0, 800, 600);
    plainWhite();
}

void TTitleScreen::rysujStuff() {
    plainWhite();
    platform::drawImage(bg, 0, 0);
    platform::drawImage(bgCity, 10, 498.0f - 2.0f * yOffset);
    for (const TChmurka& c : chmurki) platform::drawImage(clouds[c.img], c.x, c.y);
    rysujBudynki();
    platform::drawImage(roads[road], xOffset, 600.0f + yOffset);
    rysujCab();
    int now = nowMs();
    if (eye == 2 && now - lastEyeChange > 3000) {
        eye = 3;
        lastEyeChange = now;
    } else if (eye == 3 && now - lastEyeChange > 500) {
        eye = 2;
        lastEyeChange = now;
    }
    platform::setScale(logoS, logoS);
    platform::setAlpha(logoAlpha);
    platform::drawImage(logo, float(logoX), 130);
    plainWhite();
}

// Far houses first; the sky laid thinly over each farther layer hazes it.
void TTitleScreen::rysujBudynki() {
    const float haze[3] = {0, 0.3f, 0.4f};
    for (int layer = 2; layer >= 0; --layer) {
        for (const TBudynek& b : buildingsList[layer]) {
            b.rysuj(0, *this);
            b.rysuj(1, *this);
        }
        if (layer == 0) break;
        plainWhite(haze[layer]);
        platform::drawImage(bg, 0, 0);
    }
    plainWhite();
}

void TTitleScreen::rysujCab() {
    float b = 10.0f * sinDeg(float(cab_deg));
    float dx = xOffset, dy = cabyoff + yOffset - b;
    platform::setScale(cabSX, cab_sy > 1.0f ? cab_sy : cabSY);
    platform::drawImage(cab[0], 269 + dx, 502 + dy);
    platform::setScale(1, 1);
    platform::drawImage(cab[1], 291 + dx, 508 + dy);
    platform::drawImage(cab[eye], 351 + dx, 398 + dy);
    int sinceFlash = nowMs() - flash;
    if (headlightsOn(sinceFlash)) {
        platform::drawImage(cab[4], 284 + dx, 432 + dy);
        platform::drawImage(cab[4], 400 + dx, 432 + dy);
    }
    if (sinceFlash > 62609) flash = nowMs();
}

void TTitleScreen::drawVersion() {
    platform::setColor(0, 0, 0);
    drawText(versionText, 11, 581);
    platform::setColor(255, 255, 255);
    drawText(versionText, 10, 580);
}

// At fade 0 the rectangle would change no pixel.
void TTitleScreen::drawFade() {
    if (fade <= 0.0f) return;
    platform::setColor(0, 0, 0);
    platform::setBlend(platform::BLEND_ALPHA);
    platform::setRotation(0);
    platform::setScale(1, 1);
    platform::setAlpha(fade);
    platform::drawRect(0, 0, 800, 600);
    platform::setColor(255, 255, 255);
    platform::setAlpha(1.0f);
}
