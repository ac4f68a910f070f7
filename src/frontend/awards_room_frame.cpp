// One frame of the awards room: the buttons and the wheel, the sliding
// panel, the list with its chosen entry, the award grid and the black cover.
#include <algorithm>

#include "frame/approach.h"
#include "frame/delta_time.h"
#include "frame/mouse.h"
#include "frame/pending_input.h"
#include "frame/wrapped_text.h"
#include "frontend/awards_room.h"
#include "platform/input.h"
#include "player/profile.h"

namespace {
constexpr float kPanelStep = 0.05f, kFadeStep = 0.05f;

void white() {
    platform::setColor(255, 255, 255);
    platform::setAlpha(1);
}
}  // namespace

// Until the black cover is half lifted, a press acts nowhere.
void TAwardsRoom::update() {
    dropInputUnderCover(fade);
    _updateButtons();
    _updateWheel();
    panelPer = approach(panelPer, dPP, kPanelStep * frameDelta);
    _updateList();
    _updateAwards();
    fade = approach(fade, dFade, kFadeStep * frameDelta);
}

// The buttons slide with the panel.
void TAwardsRoom::_updateButtons() {
    clickedButton = TMyButton2::updateAll(buttons);
    for (const auto& b : buttons) b->x = b->pomX - 800 * panelPer;
    if (auto up = TMyButton2::getButton(buttons, "UP")) up->active = canScrollUp();
    if (auto down = TMyButton2::getButton(buttons, "DOWN")) down->active = canScrollDown();
}

void TAwardsRoom::_updateWheel() {
    const float z = float(platform::mouseZ());
    if (z > mousew) {
        mousew = z;
        scrollUp();
    } else if (z < mousew) {
        mousew = z;
        scrollDown();
    }
}

// The rows' hover test stays where the rows are in the encyclopedia view.
void TAwardsRoom::_updateList() {
    overItem = nullptr;
    const int last = std::min(startN + ilosc, int(aktList.size()) - 1);
    for (int i = startN; i <= last; ++i)
        if (aktList[size_t(i)]->update(xx, yy + (i - startN) * dist)) overItem = aktList[size_t(i)];
    if (mouse->leftPressed() && overItem) pickedItem = overItem;
}

// A held award under the pointer comes first; of those not held, only one
// with an entry in the list can be chosen.
void TAwardsRoom::_updateAwards() {
    overAward = nullptr;
    for (const auto& a : playerAwardsList) {
        if (!a) continue;
        a->update(0, panelPer);
        if (a->over) overAward = a;
    }
    if (!overAward)
        for (const auto& a : awardList) {
            if (a->playerHaveThisAward()) continue;
            a->update(0, panelPer);
            if (a->over && awardNaLiscie(a)) overAward = a;
        }
    if (mouse->leftPressed() && overAward) pickAward(overAward);
}

void TAwardsRoom::draw() const {
    white();
    platform::drawImage(back1, -800 * panelPer, 0);
    platform::drawImage(back2, 800 - 800 * panelPer, 0);
    TMyButton2::drawAll(buttons);
    // Slid wholly off the screen, the guide's texts are not drawn at all.
    if (panelPer < 1.0f) {
        _drawList();
        _drawPicked();
    }
    _drawAwards();
    _drawFade();
}

void TAwardsRoom::_drawList() const {
    const int x = int(xx - 800 * panelPer);
    const int last = std::min(startN + ilosc, int(aktList.size()) - 1);
    for (int i = startN; i <= last; ++i) {
        const Item& e = aktList[size_t(i)];
        e->draw(x, yy + (i - startN) * dist, e == overItem, e == pickedItem);
    }
}

// An award not held shows its locked picture and what earns it. The texts
// are wrapped when the choice changes, not every frame.
void TAwardsRoom::_drawPicked() const {
    if (!pickedItem) return;
    const TGameItem& e = *pickedItem;
    const bool lockedAward = e.obj && !e.obj->playerHaveThisAward();
    if (wrappedFor != pickedItem) {
        wrappedFor = pickedItem;
        pickedName = wrapWords(e.name, titleFont, 300);
        pickedText = wrapWords(lockedAward ? e.before : e.opis, opisFont, 550);
    }
    white();
    drawWrappedLines(pickedName, titleFont, int(165 - 800 * panelPer), 80);
    const platform::Image& picture = lockedAward ? e.locked : e.bigImg ? e.bigImg : e.img;
    platform::drawImage(picture, 560 - 800 * panelPer, 215);
    drawWrappedLines(pickedText, opisFont, int(180 - 800 * panelPer), 360);
}

void TAwardsRoom::_drawAwards() const {
    white();
    for (const auto& [award, locked] : wall) award->draw(locked, panelPer);
    if (overAward && overAward->playerHaveThisAward()) overAward->drawInfo(panelPer, titleFont, lowestAwardRow());
}

void TAwardsRoom::_drawFade() const {
    platform::setColor(0, 0, 0);
    platform::setAlpha(fade);
    platform::drawRect(0, 0, 800, 600);
    white();
}
