// Day cards: loading the shared pictures, the flight states and their
// curves, the resting card's lift and star pulse, and the drawing.
#include "frontend/map_card.h"

#include <strings.h>

#include <cmath>

#include "frame/delta_time.h"
#include "frame/mouse.h"
#include "frame/my_button.h"
#include "frame/program.h"

// Filled once by setup() and shared by every card; cards pick from them with nr % 7 and stars.
std::array<platform::Image, 7> TCard::dayCardImages, TCard::nightCardImages, TCard::starImages;
platform::Image TCard::cardBack;
// Each weekday's slot x, 85 pixels apart; slotX reads it with nr % 7, so day 8 takes the column of
// day 1.
const std::array<int, 7> TCard::cardColumnX = {60, 145, 230, 315, 400, 485, 570};
// Low enough to stand on the screen's bottom edge, whole.
const std::array<int, 2> TCard::cardRowY = {552, 552};
std::array<std::string, 7> TCard::dayNames;
// Shared by every card, so all cards in flight move in step and finish their curves on the same
// frame.
float TCard::flightProgress = 0.0f;
BitmapFontPtr TCard::nameFont;

// The quadratic Bezier curve, multiplied out: with a = -100, m = 200, b = 60 and t = 0.5 it gives
// -100 + 300 - 110 = 90, the same as 0.25a + 0.5m + 0.25b.
float quadratic(float a, float m, float b, float t) { return a + 2 * t * (m - a) + t * t * (a + b - 2 * m); }

namespace {
// Cards spin in flight: without filtering the software renderer turns them
// far faster, and at rest they are drawn unturned at their own size.
platform::Image loadCentred(const std::string& path) {
    return platform::loadCentredImage(BDIR + path, platform::IMG_MASK);
}
// A flight lasts 50 frames.
constexpr float kFlightStep = 0.02f;
// The y that cards fly down to and wait at in STAY_OUT, well below the slot row at 552.
constexpr float kOffScreenY = 900.0f;
constexpr int kNameBelowCentre = 26;
}  // namespace

void TCard::setup() {
    for (int i = 0; i < 7; ++i) {
        std::string n = std::to_string(i);
        dayCardImages[i] = loadCentred("gfx/map2/map_day_card" + n + ".png");
        nightCardImages[i] = loadCentred("gfx/map2/map_night_card" + n + ".png");
    }
    for (int i = 0; i < 6; ++i) starImages[i] = loadCentred("gfx/map2/map_star" + std::to_string(i) + ".png");
    starImages[6] = platform::loadImage(BDIR + "gfx/map2/map_star5.png");
    cardBack = loadCentred("gfx/map2/map_day_cardback.png");
}

void TCard::updateProgress() {
    // Scaled by frameDelta so the flight keeps its time at any frame rate; the clamp stops t at
    // the curve's end, which update() tests with t >= 1.
    flightProgress = std::min(1.0f, flightProgress + kFlightStep * frameDelta);
}

// strcasecmp, so "lez" and "LEZ" name the same state.
bool TCard::is(const char* name) const { return strcasecmp(state.c_str(), name) == 0; }

void TCard::setCurve(float fx, float fy, float cx, float cy, float tx, float ty) {
    x1 = fx;
    y1 = fy;
    mx = cx;
    my = cy;
    x2 = tx;
    y2 = ty;
}

void TCard::setState(const std::string& newState) {
    state = newState;
    // FLYIN comes from off the left edge through (200, 300); FLYIN2 rises from below at the card's
    // current x. For the flights out the control point equals the end, so the card drops straight
    // down. Other states keep the old curve.
    if (is("FLYIN")) setCurve(-100, 500, 200, 300, slotX(), slotY());
    else if (is("FLYIN2")) setCurve(x, kOffScreenY, 200, 300, slotX(), slotY());
    else if (is("FLYOUT") || is("FLYOUT2")) setCurve(slotX(), slotY(), slotX(), kOffScreenY, slotX(), kOffScreenY);
}

void TCard::followCurve() {
    float t = flightProgress;
    // Exactly 0 hides the day name for the whole flight; rest() fades it back in.
    txtAlpha = 0.0f;
    x = quadratic(x1, mx, x2, t);
    y = quadratic(y1, my, y2, t);
}

bool TCard::update(bool chosen, bool hovered) {
    const float t = flightProgress;
    if (is("FLYIN") || is("FLYIN2")) {
        followCurve();
        // FLYIN grows from half size to full; FLYIN2 stays full size.
        s = is("FLYIN") ? 0.5f + 0.5f * t : 1.0f;
        // One full turn over the flight, ending unturned at t = 1.
        rot = int(360 * t);
        if (t >= 1.0f) setState("LEZ");
    } else if (is("FLYOUT") || is("FLYOUT2")) {
        followCurve();
        s = is("FLYOUT") ? 1.0f - 0.5f * t : 1.0f;
        rot = is("FLYOUT") ? 0 : int(360 * t);
        if (t >= 1.0f) {
            // A FLYOUT card is finished and the caller gets false; a FLYOUT2 card stays below the
            // screen in STAY_OUT.
            if (is("FLYOUT")) return false;
            setState("STAY_OUT");
        }
    } else if (is("STAY_OUT")) {
        x = slotX();
        y = kOffScreenY;
    } else if (is("LEZ")) {
        rest(chosen, hovered);
    }
    return true;
}

void TCard::rest(bool chosen, bool hovered) {
    x = slotX();
    y = slotY();
    s = 1.0f;
    rot = 0;
    // The name fades in over about 20 frames at 0.05 a frame.
    txtAlpha = std::min(1.0f, txtAlpha + 0.05f * frameDelta);
    if (chosen) {
        // A chosen card's star swings between 1.0 and 1.2, with switch_ giving the direction and
        // flipping at each end.
        if (switch_ == 1) {
            ss += 0.01f * frameDelta;
            if (ss > 1.2f) ss = 1.2f, switch_ = 0;
        } else {
            ss -= 0.01f * frameDelta;
            if (ss < 1.0f) ss = 1.0f, switch_ = 1;
        }
    }
    if (chosen || hovered) {
        // The lift rises 2 a frame up to maxLift, reaching 10 in 5 frames, and sinks at the same
        // rate when the card is neither chosen nor hovered.
        ady = std::min(maxLift, ady + 2 * frameDelta);
        ss = std::min(1.2f, ss + 0.01f * frameDelta);
    } else {
        ady = std::max(0.0f, ady - 2 * frameDelta);
        ss = std::max(1.0f, ss - 0.01f * frameDelta);
    }
}

int TCard::_updateOver() const {
    // No card can be hovered until every flight has ended.
    if (flightProgress < 1.0f) return 0;
    // Every card is tested against the size of the first day picture, centred on its resting
    // point.
    int hw = platform::imageWidth(dayCardImages[0]) / 2, hh = platform::imageHeight(dayCardImages[0]) / 2;
    return mouse->x > x - hw && mouse->x < x + hw && mouse->y > y - hh && mouse->y < y + hh ? 1 : 0;
}

void TCard::draw() const {
    platform::setScale(s, s);
    platform::setAlpha(1.0f);
    platform::setRotation(float(rot));
    platform::setColor(255, 255, 255);
    platform::drawImage(cardBack, x - 1, y - ady);
    // typ 1 takes the night picture, any other value the day one.
    platform::drawImage((typ == 1 ? nightCardImages : dayCardImages)[nr % 7], x, y - ady);
    drawDayName();
    // The star is drawn at 0.6 of its pulse scale, 20 pixels above the card's centre.
    platform::setScale(0.6f * ss, 0.6f * ss);
    platform::drawImage(starImages[stars], x, y - 20 - ady);
}

void TCard::drawMeActual() const {
    platform::setAlpha(1.0f);
    platform::setColor(255, 255, 255);
    // The card grows by up to a tenth as its name fades in: s = 1 and txtAlpha = 1 give g = 1.1,
    // and the star sits 22 pixels up.
    float g = s + 0.1f * txtAlpha;
    platform::setScale(g, g);
    platform::drawImage(cardBack, x, y - ady);
    platform::drawImage((typ == 1 ? nightCardImages : dayCardImages)[nr % 7], x, y - ady);
    drawDayName();
    platform::setScale(0.6f * ss, 0.6f * ss);
    platform::drawImage(starImages[stars], x, y - 20 * g - ady);
}

void TCard::drawDayName() const {
    // An exact test, since followCurve sets txtAlpha to exactly 0.
    if (txtAlpha == 0) return;  // in flight: nothing to see
    float sx, sy;
    // The caller's scale is saved and restored, because draw() sets the star's scale after this
    // returns.
    platform::getScale(sx, sy);
    // Days not yet open show their name at 30% of the fade.
    platform::setAlpha(passed ? txtAlpha : 0.3f * txtAlpha);
    platform::setScale(0.65f * s, 0.65f * s);
    // On the card under its star, clear of the week tabs' captions above the cards.
    TMyButton::drawMyText(dayNames[nr % 7], int(x), int(y + kNameBelowCentre - ady), nameFont, 1);
    platform::setAlpha(1.0f);
    platform::setScale(sx, sy);
}
