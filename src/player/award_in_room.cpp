// A single award in the awards room: whether the current player holds it,
// where it sits in the grid, how it draws and when the pointer is on it.
#include <algorithm>

#include "frame/mouse.h"
#include "frame/my_button.h"
#include "player/award_list.h"
#include "player/profile.h"

int TAward::playerHaveThisAward() const { return profile && profile->getAward(id) ? 1 : 0; }

int TAward::playerHaveHigherLevelOfThisAward() const {
    if (!profile) return 0;
    for (const auto& held : profile->awardy)
        if (held && (held->id == con1 || held->id == con2) && held->level > level) return 1;
    return 0;
}

void TAward::draw(int lockedFlag, float panelPer) const {
    platform::drawImage(lockedFlag ? locked : img, float(centreX(panelPer)), float(centreY()));
}

namespace {
constexpr int kCellHalf = 47;  // half a cell of the wall's grid

int lastAwardColumn() {
    int column = 1;
    for (const auto& a : awardList)
        if (a) column = std::max(column, a->r);
    return column;
}
}  // namespace

void TAward::drawInfo(float panelPer, const BitmapFontPtr& titleFont, int lowestRow) const {
    platform::setColor(255, 255, 255);
    platform::setAlpha(1);
    const int half = titleFont ? titleFont->textWidth(name) / 2 : 0;
    const int left = columnX(1, panelPer) - kCellHalf + half;
    const int right = columnX(lastAwardColumn(), panelPer) + kCellHalf - half;
    const int x = std::clamp(centreX(panelPer), left, std::max(left, right));
    TMyButton::drawMyText2(name, x, 90 * lowestRow + 60, titleFont, 1);
}

int lowestAwardRow() {
    int row = 0;
    for (const auto& a : awardList)
        if (a) row = std::max(row, a->c);
    return row;
}

void TAward::update(int skip, float panelPer) {
    over = 0;
    if (skip) return;
    const float hw = platform::imageWidth(img) / 2.0f, hh = platform::imageHeight(img) / 2.0f;
    const float x = float(centreX(panelPer)), y = float(centreY());
    over = mouse->x > x - hw && mouse->x < x + hw && mouse->y > y - hh && mouse->y < y + hh;
}
