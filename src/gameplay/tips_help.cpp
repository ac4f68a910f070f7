// The tip-catch help: shown once per player over the frozen level, the first
// time a coin of theirs comes into view.
#include "frame/delta_time.h"
#include "frame/fade_seen.h"
#include "frame/letterbox.h"
#include "frame/mouse.h"
#include "frame/screen_name.h"
#include "frame/wrapped_text.h"
#include "gameplay/hud.h"
#include "gameplay/miasto.h"
#include "gameplay/tips.h"
#include "platform/display.h"
#include "platform/input.h"

namespace {
constexpr float kFadeStep = 0.03f;

void drawCentred(const BitmapFontPtr& font, const std::string& text, int y) {
    drawBitmapText(font, text, 400, y, TextAlign::centre);
}

void drawHelp(const TTips& t, float alpha) {
    platform::setBlend(platform::BLEND_ALPHA);
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::setColor(255, 255, 255);
    platform::setAlpha(alpha);
    platform::drawImage(hud->pictures->tipCatchImg, 400, 300);
    drawCentred(t.fontTitle, hud->txtTipsTitle, 190);
    TTips::_drawWrappedText(hud->txtHelpTipCatch, t.font, 400, 240, 280);
    platform::setColor(255, 255, 0);
    drawCentred(t.font, hud->txtClickHelp, 390);
    platform::setColor(255, 255, 255);
}
}  // namespace

// Split at every blank, empty pieces kept; a first word wider than the width
// leaves an empty first line.
void TTips::_drawWrappedText(const std::string& text, const BitmapFontPtr& font, int x, int y, int width) {
    drawCentredLines(wrapWords(text, font, width), font, x, y);
}

void TTips::showHelp() {
    const StanGry kept = miasto->stanGry;
    miasto->stanGry = stan::tipHelpOpen;
    ScreenScope screen("dialog");
    float alpha = 0, target = 1;
    while (target != 0 || alpha != 0) {
        clsLetterbox();
        updateDelta();
        const float step = kFadeStep * frameDelta;
        alpha = alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step);
        mouse->fetchState(0);
        updateGameFrame();
        drawHelp(*this, alpha);
        mouse->updateAddOn();
        mouse->Draw(1, 1);
        platform::present();
        platform::setAlpha(1.0f);
        const bool pressed = mouse->leftPressed() || platform::keyHit(platform::key::Escape);
        if (pressed && halfSeen(alpha)) target = 0;
    }
    miasto->stanGry = kept;
}
