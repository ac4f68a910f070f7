// The help strip's fades, band and text wrapping.
#include "gameplay/help_tip.h"

#include <algorithm>

#include "frame/delta_time.h"
#include "frame/wrapped_text.h"
#include "gameplay/hud.h"
#include "gameplay/miasto.h"
#include "platform/clock.h"

// Runs a help-strip tip from start to end. start puts it at opacity 0 in state 0. The display's
// update then fades it in, holds it for tipTime milliseconds by the clock, fades it out and drops
// it from hud->actTip. Each completed update step re-measures the wrapped text into h, which sets
// the band's height.
platform::Image THelpTip::picture;
BitmapFontPtr THelpTip::font;
std::vector<std::unique_ptr<THelpTip>> helpTipList;

namespace {
constexpr int kStripY = 488;
constexpr int kWrapWidth = 600;
constexpr int kTextX = 110;
constexpr float kFadeStep = 0.05f;
constexpr float kBandMargin = 10;

// Without a loaded font every line counts as 0 high, so the band falls back to the picture's
// height plus ten.
int lineHeight(const std::string& line) { return THelpTip::font ? THelpTip::font->textHeight(line) : 0; }
}  // namespace

void THelpTip::start() {
    alpha = 0;
    dAlpha = 1.0f;
    // Back to state 0 even from a hold or a fade-out, so a restarted tip fades in again from
    // nothing.
    state = 0;
    showTime = int(platform::millis());
}

std::vector<std::string> THelpTip::wrapLines(const std::string& text) { return ::wrapLines(text, font, kWrapWidth); }

float THelpTip::measure(const std::vector<std::string>& lines) {
    float sum = 0;
    for (const std::string& line : lines) sum += float(lineHeight(line));
    return sum;
}

float THelpTip::drawLines(const std::vector<std::string>& lines, int x, int y) {
    int top = y;
    for (const std::string& line : lines) {
        drawBitmapText(font, line, x, top, TextAlign::left);
        top += lineHeight(line);
    }
    return measure(lines);
}

// The x and y arguments are not read: the text goes at kTextX and at the tip's own y.
float THelpTip::_drawWrappedText(const std::string& text, int, int) const {
    return drawLines(wrapLines(text), kTextX, y);
}

float THelpTip::_drawWrappedText2(const std::string& text, int x, int y) const {
    return drawLines(wrapLines(text), x, y);
}

// The fade-in waits while the goals form or the menu shows, and on a frame
// that took longer than two; the hold ends by the clock whatever the state.
// The band is measured here and drawn later in the frame.
void THelpTip::update() {
    y = kStripY;
    const int now = int(platform::millis());
    switch (state) {
    case 0: {
        const bool playing = miasto->stanGry == stan::play || miasto->stanGry == stan::countdown;
        // At a frame delta of 1 the fade-in takes 20 frames, at 0.05 each.
        if (frameDelta > 2.0f || !playing || hud->rules.czyRysowacCele) return;
        alpha += kFadeStep * frameDelta;
        if (alpha < 1.0f) return;
        alpha = 1.0f;
        // With a tipTime of 5000, the hold ends five seconds after the tip is fully shown.
        time = now + tipTime;
        state = 1;
        break;
    }
    case 1:
        if (now > time) state = 2;
        break;
    case 2:
        alpha -= kFadeStep * frameDelta;
        if (alpha <= 0) {
            alpha = 0;
            // Once the display drops the tip, nothing updates it, so it rests at state 2 and
            // opacity 0 until the next start.
            hud->actTip = nullptr;
        }
        break;
    default: return;
    }
    // The early returns of state 0 skip this, so during the fade-in h keeps its last measured
    // value.
    h = measure(wrapLines(txt));
}

// The band starts ten pixels above the text and ends ten below its last line.
float THelpTip::bandHeight() const {
    // For text 60 high and a picture 40 high: max(60 + 20, 40 + 10) = 80.
    return std::max(h + 2 * kBandMargin, float(platform::imageHeight(picture) + 10));
}

void THelpTip::draw(int dy) const {
    const int picH = platform::imageHeight(picture);
    platform::setBlend(platform::BLEND_ALPHA);
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::setColor(0, 0, 0);
    platform::setAlpha(alpha * 0.5f);
    platform::drawRect(0, float(bandTop() + dy), 800, bandHeight());
    platform::setColor(255, 255, 255);
    platform::setAlpha(alpha);
    platform::drawImage(picture, 50, float(y + dy + picH / 2));
    _drawWrappedText(txt, kTextX, y);
}

void THelpTip::draw2(int dy, float a) const {
    const int picH = platform::imageHeight(picture);
    platform::setColor(255, 255, 255);
    platform::setAlpha(a);
    platform::drawImage(picture, 60, float(kStripY + dy + picH / 2));
    _drawWrappedText2(txt, 115, kStripY + dy);
}

void showHelpTip(int id) {
    hud->actTip = nullptr;
    // With more than one tip of this id, each is started and the last becomes the current one.
    for (const auto& tip : helpTipList)
        if (tip->id == id) {
            hud->actTip = tip.get();
            tip->start();
        }
}
