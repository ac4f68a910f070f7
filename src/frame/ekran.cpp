// Shared helpers of the modal screens.
#include "frame/ekran.h"

#include "frame/approach.h"
#include "frame/delta_time.h"
#include "frame/letterbox.h"
#include "frame/mouse.h"
#include "platform/display.h"

void TEkran::_drawFade() const {
    platform::setBlend(platform::BLEND_ALPHA);
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::setAlpha(fade);
    platform::setColor(0, 0, 0);
    platform::drawRect(0, 0, platform::virtualWidth(), platform::virtualHeight());
}

void TEkran::_drawMouse() const { mouse->Draw(1.0f, 1.0f); }

void TEkran::_updatePer() { p = approach(p, dp, pSpeed * frameDelta); }
void TEkran::_updateFade() { fade = approach(fade, dFade, fSpeed * frameDelta); }
void TEkran::_updateAlpha() { alpha = approach(alpha, dAlpha, aSpeed * frameDelta); }

platform::Image TEkran::_getMyScreen() {
    clsLetterbox();
    draw();
    return platform::grabImage(0, 0, 800, 600);
}

void TEkran::STANDARD_DATA() {
    alpha = dAlpha = 1.0f;
    fade = dFade = 0.0f;
}

// The first frame of a screen must not see the long delta piled up before it.
void TEkran::_prepareDelta() {
    for (int i = 0; i < 25; ++i) updateDelta();
}
