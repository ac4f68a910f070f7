// The stage title bar: its slide and its caption.
#include "frontend/stage_title.h"

#include "frame/approach.h"
#include "frame/delta_time.h"

void TStageTitle::load(platform::Image background, BitmapFontPtr ownFont) {
    back = std::move(background);
    font = std::move(ownFont);
    // The font is centred once here, so the x passed in draw is the caption's middle.
    if (font) font->setAlign(platform::TextAlign::centre);
}

void TStageTitle::setTitle(const std::string& newTitle, int day) {
    title = newTitle;
    n = day;
}

std::string TStageTitle::caption() const { return title + " - " + txtLevel + " " + std::to_string(n); }

void TStageTitle::update() {
    a = approach(a, da, 0.025f * frameDelta);
    y = 8;
    // x = w*a - w: at a 0 the bar sits its full width off the left edge, at a 1 it is at 0. With w
    // 400 and a 0.5, x is -200.
    float w = float(platform::imageWidth(back));
    x = w * a - w;
}

void TStageTitle::draw() const {
    platform::setAlpha(1.0f);
    platform::drawImage(back, x, y);
    platform::setAlpha(a);
    platform::setColor(255, 255, 0);
    // The caption stays at a fixed x while the bar slides, and fades with a instead.
    if (font) font->draw(caption(), platform::imageWidth(back) / 2 + 35, 12);
    platform::setColor(255, 255, 255);
}
