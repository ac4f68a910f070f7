// The partner-screen player.
#include "frame/branding.h"

#include "frame/delta_time.h"
#include "frame/letterbox.h"
#include "frame/mouse.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/input.h"

TBranding* branding = nullptr;

void TBranding::setup() {
    // Tries numbers 1 to 10 in order. A missing number is skipped, so gaps are allowed, and a
    // picture that fails to load is left out.
    for (int n = 1; n <= 10; ++n) {
        std::string path = "gfx/branding/partnerscreen-" + std::to_string(n) + ".jpg";
        if (platform::fileType(path) != platform::FileType::file) continue;
        if (platform::Image img = platform::loadImage(path)) imgList.push_back(img);
    }
}

bool TBranding::prepare() {
    fade = 1.0f;
    dFade = 0.0f;
    _prepareDelta();
    getNextImg();
    mouse->reset();
    // fade starts at 1 and dFade at 0 whenever a run begins.
    return !aktImg;
}

void TBranding::getNextImg() {
    if (imgList.empty()) {
        aktImg = nullptr;
        return;
    }
    aktImg = imgList.front();
    imgList.pop_front();  // released once shown
    dFade = 0.0f;
    // Each picture stays for 1,500 ms before _updateTime sets dFade to 1.
    time = int(platform::millis()) + 1500;
}

void TBranding::_updateTime() {
    if (int(platform::millis()) > time) dFade = 1.0f;
    // The next picture is taken only once fade has reached 1 while dFade is 1.
    if (fade == 1.0f && dFade == 1.0f) getNextImg();
}

void TBranding::update() {
    updateDelta();
    _updateTime();
    _updateFade();
}

void TBranding::draw() const {
    platform::setColor(255, 255, 255);
    platform::setBlend(platform::BLEND_ALPHA);
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::setAlpha(1.0f);
    if (aktImg) platform::drawImage(aktImg, 0, 0);
    _drawFade();
}

void TBranding::mainLoop() {
    if (prepare()) return;
    // Ends only when fade and dFade are both 1 and no picture is left. A left click sets dFade at
    // once, which speeds up the current picture's fade-out.
    while (!(fade == 1.0f && dFade == 1.0f && !aktImg)) {
        clsLetterbox();
        update();
        draw();
        platform::present();
        if (platform::mouseHit(platform::MOUSE_LEFT) > 0) dFade = 1.0f;
    }
    mouse->reset();
}
