// One frame of the world map, in its fixed order: the delayed confirmation,
// beams, markers, title bar, buttons, cards, fade, notices, week tabs and the
// unlock announcement, then the drawing from the background to the fade.
#include <cmath>

#include "frame/approach.h"
#include "frame/delta_time.h"
#include "frame/emitters.h"
#include "frame/fade_seen.h"
#include "frame/global_snd.h"
#include "frame/mouse.h"
#include "frame/pending_input.h"
#include "frame/sparks.h"
#include "frontend/map_screen.h"
#include "gameplay/level_sequencer.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace {
constexpr float kPi = 3.14159265f;
// Where the tabs stand before they sink: their x, the y of the face, of the
// back and of the caption. They stand high enough over the row of day cards
// that a lifted card leaves the caption of a sunk tab whole.
constexpr int kTabX[2] = {150, 330};
constexpr int kTabFaceY = 524, kTabBackY = 522, kTabCaptionY = 452;

void resetDrawing() {
    platform::setColor(255, 255, 255);
    platform::setAlpha(1.0f);
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::setBlend(platform::BLEND_ALPHA);
}
}  // namespace

// Until the black cover is half lifted, a press acts nowhere.
void TMapScreen::update() {
    dropInputUnderCover(fade);
    _updateGO();
    _updateBeams();
    _updateStages();
    title.update();
    for (const auto& b : buttons) b->update();
    _updateCards(1);
    _updateFade();
    _updateDevNotice();
    _updateWeeks();
    _updateUnlocked();
    _updateStars();
    updateEmitters();
    TSpark2::StepAll();
}

void TMapScreen::_updateGO() {
    if (gogogo == 0 || platform::millis() <= gogogo) return;
    goOk();
    gogogo = 0;
}

void TMapScreen::_updateBeams() {
    float before = beamRot;
    beamRot = approach(beamRot, dBeamRot, 0.1f * frameDelta);
    if (beamRot == dBeamRot) dBeamRot = before < dBeamRot ? -5.0f : 5.0f;
}

void TMapScreen::_updateStages() {
    Stage previous = over;
    over = nullptr;
    for (const Stage& m : mapStages)
        if (m->update()) over = m;
    if (over && mouse->leftPressed()) {
        setClicked(over);
        globalSnd->gui_location_click();
    }
    if (over && over != previous) globalSnd->gui_location_over();
}

void TMapScreen::_updateCardsSpec() {
    TCard::updateProgress();
    for (size_t i = 0; i < cards.size();) {
        if (cards[i]->update(cards[i] == clickedCard, cards[i] == overCard)) ++i;
        else cards.erase(cards.begin() + i);
    }
}

// With flag 0 no card can be hovered.
void TMapScreen::_updateCards(int flag) {
    TCard::updateProgress();
    Card previous = overCard;
    overCard = nullptr;
    if (flag)
        for (const Card& c : cards)
            if (c->_updateOver()) overCard = c;
    if (clicked && overCard && !overCard->passed) overCard = nullptr;
    for (size_t i = 0; i < cards.size();) {
        if (cards[i]->update(cards[i] == clickedCard, cards[i] == overCard)) ++i;
        else cards.erase(cards.begin() + i);
    }
    if (overCard && mouse->leftPressed()) {
        clickedCard = overCard;
        globalSnd->gui_card_picked();
    }
    if (overCard && overCard != previous) globalSnd->gui_card_over();
}

void TMapScreen::_updateFade() { fade = approach(fade, dFade, 0.05f * frameDelta); }

bool TMapScreen::announcing() const { return newWeek && (platform::millis() <= openTime || uAlpha > 0); }

// The all-stages notice waits for the week's announcement to end: the two
// stand in the same place. It grows in, and shrinks away on a press made
// once it stands at half its size.
void TMapScreen::_updateDevNotice() {
    if (fade != 0 || !showAboutDev || announcing()) return;
    devA = approach(devA, dDevA, 0.05f * frameDelta);
    if (dDevA == 1 && halfSeen(devA) && mouse->leftPressed()) dDevA = 0;
}

void TMapScreen::_updateWeeks() {
    if (weeks != 2) return;
    // A tab as it is seen: the width of its face, from the top of its caption
    // down to where a lifted day card begins.
    const int w = platform::imageWidth(playBack[0]);
    const float cardsTop = float(TCard::cardRowY[0] - platform::imageHeight(TCard::cardBack) / 2) - TCard::maxLift;
    auto inside = [&](int tab, float ady) {
        return mouse->x > kTabX[tab] - w / 2 && mouse->x < kTabX[tab] + w / 2 && mouse->y > kTabCaptionY + ady &&
               mouse->y < cardsTop;
    };
    week1Over = week1Active && inside(0, week1ady);
    week2Over = week2Active && inside(1, week2ady);
    weekPer = approach(weekPer, dWeekPer, 0.05f * frameDelta);
    float& shown = week == 1 ? week1ady : week2ady;
    float& sunk = week == 1 ? week2ady : week1ady;
    sunk = std::min(10.0f, sunk + 1);
    shown = std::max(0.0f, shown - 1);
    for (int i = 0; i < 2; ++i) {
        weekDim[i].x = int(quadratic(weekDimStart[i].x, weekDimM[i].x, weekDimEnd[i].x, weekPer));
        weekDim[i].y = int(quadratic(weekDimStart[i].y, weekDimM[i].y, weekDimEnd[i].y, weekPer));
    }
}

void TMapScreen::_updateUnlocked() {
    if (!newWeek) return;
    if (platform::millis() <= openTime) {
        duAlpha = 1;
        const TMapStage* m = getMapStageByStageNr(newWeek->stageId);
        for (int i = 0, n = int(5 * frameDelta); m && i < n; ++i) {
            rot += 2;
            float x = float(m->x + platform::rndInt(-5, 5)), y = float(m->y + platform::rndInt(-5, 5));
            TSpark2* s = TSpark2::Create(particleImages[1], x, y, 1.0f, 100, platform::rndInt(1, 255),
                                         platform::rndInt(1, 255), platform::rndInt(1, 255), platform::BLEND_LIGHT, 0);
            s->setVelocity(1.3f * std::cos(rot * kPi / 180), 1.3f * std::sin(rot * kPi / 180));
        }
    } else {
        duAlpha = 0;
    }
    uAlpha = approach(uAlpha, duAlpha, 0.05f * frameDelta);
}

// Records come and go during a visit (the developer's key fills them all): the
// counter shows the count of this frame.
void TMapScreen::_updateStars() { starsEarned = profile->countStars(); }

void TMapScreen::draw() const {
    resetDrawing();
    // The backdrop is opaque: copied without blending, it looks the same and costs less.
    platform::setBlend(platform::BLEND_SOLID);
    platform::drawImage(back, 0, 0);
    platform::setBlend(platform::BLEND_ALPHA);
    _drawBeams(false);
    const int playerStage = stageGracza ? stageGracza->id : 0;
    for (const Stage& m : mapStages) m->draw(over.get(), clicked.get(), playerStage);
    _drawBeams(true);
    title.draw();
    _drawWeeks();
    _drawCards();
    _drawStars();
    _drawUnlocked();
    _drawDevNotice();
    _drawButtons();
    TSpark2::DrawAll();
    _drawFade();
}

void TMapScreen::_drawBeams(bool front) const {
    struct Beam {
        int x, y, angle;
    };
    static const Beam rear[] = {{360, 270, 250}, {410, 270, 310}};
    static const Beam ahead[] = {{340, 325, 250}, {370, 275, 270}, {405, 275, 290}, {425, 325, 310}};
    if (front)
        for (const Beam& b : ahead) {
            platform::setRotation(b.angle + beamRot);
            platform::drawImage(cityLights, b.x, b.y);
        }
    else
        for (const Beam& b : rear) {
            platform::setRotation(b.angle - beamRot);
            platform::drawImage(cityLights, b.x, b.y);
        }
    platform::setRotation(0);
}

// The chosen card lies on top, its neighbours overlapping towards it.
void TMapScreen::_drawCards() const {
    auto chosen = std::find(cards.begin(), cards.end(), clickedCard);
    if (TCard::flightProgress >= 1 && aktualnyStage == clicked && chosen != cards.end()) {
        for (auto it = cards.begin(); it != chosen; ++it) (*it)->draw();
        for (auto it = cards.end(); it != chosen + 1;) (*--it)->draw();
        platform::setRotation(0);
        (*chosen)->drawMeActual();
    } else {
        for (const Card& c : cards) c->draw();
    }
    resetDrawing();
}

void TMapScreen::_drawWeeks() const {
    if (weeks != 2) return;
    const int face = aktualnyStage ? aktualnyStage->dayOrNight : 0;
    const int active[2] = {week1Active, week2Active};
    if (TCard::flightProgress < 1 && !changingWeeks) {
        platform::setRotation(360 * weekPer);
        for (int i = 0; i < 2; ++i) {
            platform::setAlpha(active[i] ? 1.0f : 0.5f);
            platform::drawImage(playBack_back, weekDim[i].x, weekDim[i].y);
            platform::drawImage(playBack[face], weekDim[i].x, weekDim[i].y);
        }
        resetDrawing();
        return;
    }
    const float ady[2] = {week1ady, week2ady};
    const int over[2] = {week1Over, week2Over};
    const std::string* caption[2] = {&txtWeek1, &txtWeek2};
    for (int i = 0; i < 2; ++i) {
        platform::setAlpha(active[i] ? 1.0f : 0.5f);
        platform::drawImage(playBack_back, kTabX[i] + 2, kTabBackY + ady[i]);
        platform::drawImage(playBack[face], kTabX[i], kTabFaceY + ady[i]);
        if (week == i + 1) platform::setColor(0, 255, 0);
        else if (over[i]) platform::setColor(255, 255, 0);
        TMyButton::drawMyText(*caption[i], kTabX[i] + 2, int(kTabCaptionY + ady[i]), font, 1);
        platform::setColor(255, 255, 255);
    }
    resetDrawing();
}

void TMapScreen::_drawStars() const {
    resetDrawing();
    platform::drawImage(starsBox, 800, 0);
    const int centre = 830 - platform::imageWidth(starsBox) / 2;
    auto line = [&](const std::string& text, int y) {
        int w = font2 ? font2->textWidth(text) : 0;
        TMyButton::drawMyTextL(text, centre - w / 2, y, font2);
    };
    // With every week reached there is no next week to count towards.
    const bool toReach = weekToReach() != nullptr;
    line(txtStarsEarned, 2);
    if (toReach) line(txtStarsNeeded, 33);
    platform::setColor(255, 255, 0);
    line(std::to_string(starsEarned), 17);
    if (toReach) line(std::to_string(getWeekStarsNeed()), 50);
    platform::setColor(255, 255, 255);
}

void TMapScreen::_drawUnlocked() const {
    if (!newWeek || uAlpha == 0) return;
    const TMapStage* m = getMapStageByStageNr(newWeek->stageId);
    if (!m) return;
    platform::setColor(255, 255, 255);
    platform::setScale(uAlpha, uAlpha);
    platform::setBlend(platform::BLEND_ALPHA);
    platform::setRotation(360 * uAlpha);
    platform::drawImage(unlockedImg, 400, 300);
    platform::drawImage(m->gfx[TMapStage::gfxSelect], 400, 340);
    platform::setRotation(0);
    if (fontOP) {
        fontOP->draw(txtUnlocked1 + " " + std::to_string(newWeek->week) + " " + txtUnlocked2, 400, 300 - 100 * uAlpha);
        fontOP->draw(m->title, 400, 300 - 60 * uAlpha);
    }
    resetDrawing();
}

void TMapScreen::_drawDevNotice() const {
    if (!showAboutDev || devA == 0) return;
    platform::setScale(devA, devA);
    platform::setBlend(platform::BLEND_ALPHA);
    platform::setRotation(360 * devA);
    platform::drawImage(devUnlockedImg, 400, 300);
    platform::setRotation(0);
    if (fontOP) fontOP->draw(txtDev, 400, 290);
    resetDrawing();
}

void TMapScreen::_drawButtons() const {
    resetDrawing();
    for (const auto& b : buttons) b->draw();
    TMyButton::drawMyText(txtPlay, 710, 557, font, 1);
    TMyButton::drawMyText(txtMenu, 50, 30, font, 1);
}

// Drawn even when clear: it is what puts alpha blending back after the
// sparks' light blending, for whatever is drawn over the map next.
void TMapScreen::_drawFade() const {
    resetDrawing();
    platform::setAlpha(fade);
    platform::setColor(0, 0, 0);
    platform::drawRect(0, 0, 800, 600);
    resetDrawing();
}
