// Drawing, fading and shaking the loading screen.
#include "frame/loading_screen.h"

#include <algorithm>

#include "frame/delta_time.h"
#include "frame/global_snd.h"
#include "frame/letterbox.h"
#include "frame/my_button.h"
#include "frame/texts.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/random.h"

// Starts null; nothing in this file assigns it.
TLoadingScreen* loadingScreen = nullptr;

namespace {

// Both engine pictures are loaded with centred handles, so this is their shared centre before the
// shake offsets are added.
constexpr float engineX = 408, engineY = 338;

void drawBlackCover(float a) {
    platform::setColor(0, 0, 0);
    platform::setAlpha(a);
    platform::drawRect(0, 0, 800, 600);
}

}  // namespace

void TLoadingScreen::setup() {
    txt = getText(*loadTextFile("data/texts.txt"), 658);
    font = loadBitmapFontFile("gfx/fonts/whitesmall_22.fnt");
    if (font) font->setAlign(platform::TextAlign::centre);
    back = platform::loadImage("gfx/loading/back.jpg");
    gray = platform::loadCentredImage("gfx/loading/engine2.png");
    engine = platform::loadCentredImage("gfx/loading/engine.png");
    // With 15 steps, each call to draw shows one more fifteenth of the full engine.
    maxL = 15;
    ile = 0;
}

float TLoadingScreen::loadedFraction() const {
    // A zero maxL counts as fully loaded. For example, ile 6 of 15 gives 0.4, and any ile past
    // maxL is clamped to 1.
    return maxL > 0 ? std::min(float(ile) / float(maxL), 1.0f) : 1.0f;
}

void TLoadingScreen::_drawLoaded() const {
    float c = loadedFraction();
    platform::setBlend(platform::BLEND_ALPHA);
    platform::setAlpha(1.0f);
    platform::setScale(sx, sy);
    platform::setRotation(rot);
    platform::drawImage(gray, engineX + ax, engineY + ay);
    // The bottom c of the full engine, placed so that it covers the empty one
    // from its bottom edge up.
    float w = float(platform::imageWidth(engine)), h = float(platform::imageHeight(engine));
    // Example: h = 200 and c = 0.4 give hidden = 120, so source rows 120 to 200 are drawn 120
    // pixels lower, filling the bottom 80 rows.
    float hidden = h * (1.0f - c);
    // At c = 0 no slice of the full engine is drawn.
    if (c > 0)
        platform::drawSubImageRect(engine, engineX + ax, engineY + ay + hidden, w, c * h, 0, hidden,
                                   w, c * h);
    platform::setRotation(0);
}

void TLoadingScreen::_draw() const {
    // All drawing state is reset first, because an earlier frame may have left scale, rotation,
    // colour or blend changed.
    clsLetterbox();
    platform::setColor(255, 255, 255);
    platform::setScale(1, 1);
    platform::setAlpha(1.0f);
    platform::setBlend(platform::BLEND_ALPHA);
    platform::setRotation(0);
    platform::drawImage(back, 0, 0);
    platform::setColor(255, 255, 0);
    TMyButton::drawMyText(txt, 400, 540, font, 1);
    platform::setColor(255, 255, 255);
    _drawLoaded();
}

// The window's events are read at every step, the loading between steps
// being the only frame the program runs meanwhile.
void TLoadingScreen::draw() {
    platform::pollEvents();
    _draw();
    platform::present();
    clsLetterbox();
    // The step is counted after presenting, so the first call shows the engine at ile 0.
    ile += 1;
}

void TLoadingScreen::fadeMeUp() {
    for (int i = 0; i < 10; ++i) updateDelta();
    float a = 1.0f;
    while (a > 0) {
        updateDelta();
        clsLetterbox();
        _draw();
        // At a frame delta of 1, the black cover clears in 20 frames.
        a -= 0.05f * frameDelta;
        drawBlackCover(a);
        platform::present();
        if (a < 0) a = 0;
    }
}

bool TLoadingScreen::updateShake() {
    int now = int(platform::millis());
    // Past the end time the offsets return to rest, and true is returned on every later call.
    if (now > allTime) {
        rot = ax = ay = 0;
        return true;
    }
    if (now > time) {
        // Every 50 ms the tilt flips side with a size of 1 or 2, and the offsets follow it. From
        // rot 2, rot becomes -1 or -2 and ax = ay = -1. From rot 0, both turn positive.
        time = now + 50;
        bool tiltedRight = rot > 0;
        rot = float(platform::rndInt(1, 2) * (tiltedRight ? -1 : 1));
        ax = ay = tiltedRight ? -1.0f : 1.0f;
    }
    return false;
}

void TLoadingScreen::fadeMeDown() {
    for (int i = 0; i < 10; ++i) updateDelta();
    float a = 0.0f;
    globalSnd->playDzwiek("loading", 1.0f);
    // The shake lasts 1000 ms from the start of the sound.
    allTime = int(platform::millis()) + 1000;
    while (a < 1) {
        updateDelta();
        // Darkening starts only once updateShake reports the shake over. It then reaches black in
        // 20 frames at delta 1.
        if (updateShake()) a += 0.05f * frameDelta;
        clsLetterbox();
        _draw();
        drawBlackCover(a);
        platform::present();
        if (a > 1) a = 1;
    }
    platform::setClearColor(0, 0, 0);  // what follows starts on black
}
