// Drawing the title screen: the scene, the cab, the menu, the version text and the fade.
#include <algorithm>
#include <cmath>
#include <utility>

#include "frame/degrees.h"
#include "frame/button_image.h"
#include "frame/fonts.h"
#include "frame/form.h"
#include "frame/label.h"
#include "frame/program.h"
#include "frontend/title_screen.h"
#include "platform/clock.h"
#include "platform/kept_image.h"

namespace {
int nowMs() { return int(platform::millis()); }

void plainWhite(float alpha = 1.0f) {
    platform::setColor(255, 255, 255);
    platform::setRotation(0);
    platform::setScale(1, 1);
    platform::setAlpha(alpha);
}

// The screen pixels a picture drawn at (x, y) may touch, scaled and turned about
// its handle, with a pixel to spare for rounding, within the 800 by 600 screen.
PixelBox drawnBox(const platform::Image& img, float x, float y, float scale = 1, float degrees = 0) {
    float hx = platform::imageHandleX(img), hy = platform::imageHandleY(img);
    float w = float(platform::imageWidth(img)), h = float(platform::imageHeight(img));
    float c = std::cos(degToRad(degrees)) * scale, s = std::sin(degToRad(degrees)) * scale;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto [dx, dy] : {std::pair{-hx, -hy}, {w - hx, -hy}, {w - hx, h - hy}, {-hx, h - hy}}) {
        float px = x + dx * c - dy * s, py = y + dx * s + dy * c;
        x0 = std::min(x0, px), y0 = std::min(y0, py), x1 = std::max(x1, px), y1 = std::max(y1, py);
    }
    int left = std::max(0, int(std::floor(x0)) - 1), top = std::max(0, int(std::floor(y0)) - 1);
    int right = std::min(800, int(std::ceil(x1)) + 1), bottom = std::min(600, int(std::ceil(y1)) + 1);
    return PixelBox{left, top, right - left, bottom - top};
}

// The headlights flash twice near the start of each cycle.
bool headlightsOn(int sinceFlash) {
    return (sinceFlash > 14300 && sinceFlash < 14600) || (sinceFlash > 14800 && sinceFlash < 15100);
}
}  // namespace

void TTitleScreen::rysuj() const {
    rysujStuff();
    drawMenu();
    helloLabel->draw();
    drawVersion();
    drawFade();
}

// The menu is laid over the moving scene every frame. Once it has stood still
// for a frame, its panel, buttons and captions are composed into a layer,
// drawn from then on as one picture until the menu moves or a button changes.
// A renderer that cannot lay such a layer over gets the menu drawn straight.
void TTitleScreen::drawMenu() const {
    lookOfMenu(menuNow);
    const bool steady = menuNow == menuBefore;
    if (!steady) menuBefore = menuNow;
    if (!menuLayer) menuLayer = platform::createKeptLayer(800, 600);
    const bool kept = menuNow == menuKept && platform::keptImageHolds(menuLayer);
    const bool composing = !kept && steady && menuNow.onlyImageButtons && platform::beginKeptLayer(menuLayer);
    if (!kept) drawMenuStraight();
    if (composing) {
        platform::endKeptImage();
        menuKept = menuNow;
    }
    const PixelBox& b = menuNow.box;
    if (kept || composing) platform::drawKeptLayer(menuLayer, b.x, b.y, b.w, b.h);
}

void TTitleScreen::drawMenuStraight() const {
    plainWhite(0.6f);
    platform::drawImage(menu_back, 493.0f + form->xo, 197);
    platform::setAlpha(1.0f);
    form->Draw();
}

void TTitleScreen::lookOfMenu(TMenuLook& look) const {
    look.xo = form->xo;
    look.onlyImageButtons = true;
    look.buttons.resize(form->controls.size());
    PixelBox box = drawnBox(menu_back, 493.0f + form->xo, 197);
    int right = box.x + box.w, bottom = box.y + box.h;
    for (size_t i = 0; i < form->controls.size(); ++i) {
        const auto* b = dynamic_cast<const TButtonImage*>(form->controls[i].get());
        if (!b) {
            look.onlyImageButtons = false;
            continue;
        }
        TMenuLook::Button& seen = look.buttons[i];
        seen.visible = b->visible, seen.over = b->over, seen.hold = b->hold, seen.alpha = b->alpha;
        seen.xo = b->xo, seen.yo = b->yo;
        seen.text = b->text;
        const float left = float(b->x) + b->xo, top = float(b->y) + b->yo;
        box.x = std::max(0, std::min(box.x, int(std::floor(left)) - 1));
        box.y = std::max(0, std::min(box.y, int(std::floor(top)) - 1));
        right = std::min(800, std::max(right, int(std::ceil(left)) + b->width + 1));
        bottom = std::min(600, std::max(bottom, int(std::ceil(top)) + b->height + 1));
    }
    box.w = right - box.x, box.h = bottom - box.y;
    look.box = box;
}

void TTitleScreen::rysujBezMenu() const {
    rysujStuff();
    helloLabel->draw();
    drawVersion();
    drawFade();
    platform::setColor(0, 0, 0);
    platform::setAlpha(0.25f);
    platform::drawRect(0, 0, 800, 600);
    plainWhite();
}

void TTitleScreen::rysujStuff() const {
    plainWhite();
    drawSkyAndCity();
    for (const TChmurka& c : chmurki) platform::drawImage(clouds[c.img], c.x, c.y);
    rysujBudynki();
    platform::drawImage(roads[road], xOffset, 600.0f + yOffset);
    rysujCab();
    platform::setScale(logoS, logoS);
    platform::setAlpha(logoAlpha);
    platform::drawImage(logo, float(logoX), 130);
    plainWhite();
}

// The city moves only while the menu slides in; in between the picture is
// composed once and drawn as one opaque copy. Without a picture to draw
// into, both are drawn straight.
void TTitleScreen::drawSkyAndCity() const {
    const float cityY = 498.0f - 2.0f * yOffset;
    if (!skyAndCity) skyAndCity = platform::createKeptImage(800, 600);
    const bool kept = cityY == skyAndCityY && platform::keptImageHolds(skyAndCity);
    const bool composing = !kept && platform::beginKeptImage(skyAndCity, 0, 0, 0);
    if (!kept) {
        platform::drawImage(bg, 0, 0);
        platform::drawImage(bgCity, 10, cityY);
    }
    if (composing) {
        platform::endKeptImage();
        skyAndCityY = cityY;
    }
    if (kept || composing) platform::drawImage(skyAndCity, 0, 0);
}

// Far houses first; the sky laid thinly over each farther layer hazes it.
void TTitleScreen::rysujBudynki() const {
    const float haze[3] = {0, 0.3f, 0.4f};
    hazeCover.clear();
    hazeCover.add(drawnBox(bgCity, 10, 498.0f - 2.0f * yOffset));
    for (const TChmurka& c : chmurki) hazeCover.add(drawnBox(clouds[c.img], c.x, c.y));
    for (int layer = 2; layer >= 0; --layer) {
        for (const TBudynek& b : buildingsList[layer]) {
            b.rysuj(*this);
            hazeCover.add(drawnBox(houses[b.typ][b.color], b.x + xOffset, b.y + yOffset, b.s, b.rot));
        }
        if (layer == 0) break;
        hazeUnder(haze[layer]);
    }
    plainWhite();
}

// The sky at that alpha over everything drawn on it so far. Where nothing
// was, blending the sky onto itself would change no pixel, so only the
// covered places are drawn, each once.
void TTitleScreen::hazeUnder(float alpha) const {
    plainWhite(alpha);
    const int floor = hazeFloor();
    for (const PixelBox& b : hazeCover.cover()) {
        int bottom = std::min(b.y + b.h, floor);
        if (bottom <= b.y) continue;
        float x = float(b.x), y = float(b.y), w = float(b.w), h = float(bottom - b.y);
        platform::drawSubImageRect(bg, x, y, w, h, x, y, w, h);
    }
}

// The road is drawn over the houses unfaded across the whole width, so the
// haze below the top of its solid rows would be covered whole: it stops there.
int TTitleScreen::hazeFloor() const {
    const float left = xOffset, right = xOffset + float(platform::imageWidth(roads[size_t(road)]));
    if (!hazeAboveRoad || left > 0 || right < 800) return 600;
    return int(std::ceil(600.0f + yOffset)) - roadSolidRows[size_t(road)];
}

void TTitleScreen::rysujCab() const {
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
}

void TTitleScreen::drawVersion() const {
    platform::setColor(0, 0, 0);
    drawText(versionText, 11, 581);
    platform::setColor(255, 255, 255);
    drawText(versionText, 10, 580);
}

// At fade 0 the rectangle would change no pixel.
void TTitleScreen::drawFade() const {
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
