// The award pop-up's giving, fades, wrapped text and spark burst.
#include "gameplay/award_popup.h"

#include <algorithm>

#include "frame/combo_particles.h"
#include "frame/delta_time.h"
#include "frame/fade_seen.h"
#include "frame/fonts.h"
#include "frame/global_snd.h"
#include "frame/modal_frame.h"
#include "frame/mouse.h"
#include "frame/program.h"
#include "frame/screen_name.h"
#include "frame/sparks.h"
#include "gameplay/miasto.h"
#include "platform/diagnostics.h"
#include "platform/draw.h"
#include "platform/random.h"
#include "player/profile.h"

// Null until assigned elsewhere.
TDajAward* dajAward = nullptr;

namespace {
constexpr int kTextWidth = 500;

// Moves value toward target by step, stopping at it.
void approach(float& value, float target, float step) {
    // Never overshoots: 0.9 toward 1 by 0.2 gives 1, not 1.1.
    value = value < target ? std::min(value + step, target) : std::max(value - step, target);
}

// The text split at blanks into lines no wider than kTextWidth.
std::vector<std::string> wrapped(const platform::BitmapFontPtr& font, const std::string& text) {
    std::vector<std::string> lines;
    std::string line, word;
    // A word is only moved to a new line when the line already holds text, so one word wider than
    // kTextWidth still gets a line of its own; with no font nothing wraps.
    auto add = [&] {
        if (word.empty()) return;
        std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && font && font->textWidth(longer) > kTextWidth) {
            lines.push_back(line);
            longer = word;
        }
        line = longer;
        word.clear();
    };
    for (char c : text) {
        // Consecutive blanks give empty words, which add ignores; any other character, newlines
        // included, stays in the word.
        if (c == ' ')
            add();
        else
            word += c;
    }
    add();
    // Empty text yields no lines, so its height is 0.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

int lineHeight(const platform::BitmapFontPtr& font) { return font ? font->lineHeight() : 0; }
}  // namespace

void TDajAward::setup() { font = loadBitmapFontFile(BDIR + "gfx/fonts/whitesmall_22.fnt"); }

bool TDajAward::ready(int id) {
    fade = 0;
    // The dimming heads toward 0.5 and the award toward full opacity.
    dFade = 0.5f;
    alpha = 0;
    dAlpha = 1.0f;
    award = TAward::getAwardById(id);
    if (!award || !profile) {
        platform::diagnostic("award " + std::to_string(id) + " has no definition: nothing given\n");
        // All four targets are zeroed, and run is never entered for this id.
        fade = dFade = alpha = dAlpha = 0;
        return false;
    }
    platform::diagnostic("GIVING AWARD: " + std::to_string(id) + "  NAME : " + award->name + "\n");
    // Centred on an 800 by 600 screen: an overall width of 300 puts x at 250.
    x = 400 - getAllWidth() / 2.0f;
    y = 300 - getHight(award->info) / 2.0f;
    generate1();
    return true;
}

bool TDajAward::prepare(int id) {
    if (!ready(id)) return false;
    // Only prepare adds the award to the profile; show displays it without adding.
    profile->awardy.push_back(award);
    return true;
}

void TDajAward::mainLoop(int id) {
    if (prepare(id)) run();
}

void TDajAward::show(int id) {
    if (ready(id)) run();
}

void TDajAward::run() {
    ScreenScope screen("dialog");
    globalSnd->playDzwiek("award", 1.0f);
    while (!finished()) {
        modalFrame([this] { update(); }, [this] { draw(); });
        // A click counts only once halfSeen(alpha) holds, so an early click does not cut the
        // fade-in short.
        if (mouse->leftPressed() && halfSeen(alpha)) goExit();
    }
}

// Both targets drop to 0, so the following frames fade the dimming and the award back out.
void TDajAward::goExit() { dFade = dAlpha = 0; }

void TDajAward::update() {
    _updateFade();
    _updateAlpha();
    TSpark2::StepAll();
}

void TDajAward::_updateFade() { approach(fade, dFade, 0.02f * frameDelta); }
void TDajAward::_updateAlpha() { approach(alpha, dAlpha, 0.05f * frameDelta); }

void TDajAward::draw() const {
    _drawBack();
    _drawFade();
    _drawAward();
    TSpark2::DrawAll();
    // Resets scale, alpha, blend, colour and rotation to plain defaults after the award and sparks
    // drawing have changed them.
    platform::setScale(1, 1);
    platform::setAlpha(1);
    platform::setBlend(platform::BLEND_ALPHA);
    platform::setColor(255, 255, 255);
    platform::setRotation(0);
}

void TDajAward::_drawBack() const { drawGameScene(); }

void TDajAward::_drawFade() const {
    platform::setColor(0, 0, 0);
    platform::setAlpha(fade);
    // Dims the whole 800 by 600 screen.
    platform::drawRect(0, 0, 800, 600);
}

void TDajAward::_drawAward() const {
    if (!award) return;
    platform::setColor(255, 255, 255);
    platform::setAlpha(alpha);
    platform::setScale(1, 1);
    int imgW = platform::imageWidth(award->img);
    platform::drawImage(award->img, x + imgW / 2.0f, 300);
    // The text starts right after the image's width, at the height ready worked out.
    _drawWrappedText(award->info, int(x + imgW), int(y));
}

int TDajAward::_drawWrappedText(const std::string& text, int tx, int ty) const {
    int k = 0;
    for (const auto& line : wrapped(font, text)) drawBitmapText(font, line, tx, ty + k++ * lineHeight(font), TextAlign::left);
    // Returns the height of the drawn block, line count times line height.
    return k * lineHeight(font);
}

int TDajAward::getHight(const std::string& text) const { return int(wrapped(font, text).size()) * lineHeight(font); }

int TDajAward::getWidth() const {
    if (!award || !font) return 0;
    // Capped at kTextWidth, the widest a wrapped line of several words can be.
    return std::min(kTextWidth, font->textWidth(award->info));
}

// Image plus text plus a 10-unit margin; ready centres the award with this total.
int TDajAward::getAllWidth() const { return (award ? platform::imageWidth(award->img) : 0) + getWidth() + 10; }

// A burst rising from below the screen, in random colours.
void TDajAward::generate1() {
    // The burst is cut so the sparks alive never exceed kMostSparks, at most kBurst at once, and
    // none when already full.
    int room = std::clamp(kMostSparks - int(spark2List.size()), 0, kBurst);
    for (int i = 0; i < room; ++i) {
        // Each spark starts at a random x across the screen, 50 below its bottom edge.
        TSpark2* s = TSpark2::Create(comboParticleImage, float(platform::rnd(0, 800)), 650, 1.0f, 800, platform::rndInt(1, 255),
                                     platform::rndInt(1, 255), platform::rndInt(1, 255), platform::BLEND_LIGHT, 0);
        // A negative y velocity sends each spark upward, with a small random sideways drift.
        s->setVelocity(float(platform::rnd(-1, 1)), -float(platform::rnd(1, 3)));
    }
}
