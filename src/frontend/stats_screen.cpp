// The statistics screen: its figures, fades and drawing.
#include "frontend/stats_screen.h"

#include <algorithm>
#include <cstdlib>

#include "frame/delta_time.h"
#include "frame/fonts.h"
#include "frame/form.h"
#include "frame/screen_name.h"
#include "frame/widget.h"
#include "frame/modal_frame.h"
#include "frame/program.h"
#include "frame/resources.h"
#include "frame/texts.h"
#include "frontend/money_text.h"
#include "platform/drawn_texts.h"
#include "player/award_list.h"
#include "player/profile.h"
#include "player/upgrade_item.h"

TStats* stats = nullptr;

namespace {
// The panel steps 0.04 and the figures 0.05 per unit of frameDelta: 25 and 20 frames at a delta of
// 1.
constexpr float kPanelStep = 0.04f, kFiguresStep = 0.05f;
// The shop items of power-ups 1 to 6.
constexpr int kPowerUpItems[6] = {29, 30, 31, 32, 36, 37};

// The y of row k: three groups of rows with a gap between them.
int rowY(int k) { return (k < 3 ? 50 : k < 9 ? 61 : 72) + 28 * (k + 1); }

void colour(int r, int g, int b) { platform::setColor(r, g, b); }
}  // namespace

// The six captions are looked up by their numbers in the texts file.
void TStats::setup() {
    back = platform::loadCentredImage(BDIR + "gfx/stats/back.png");
    font = loadBitmapFontFile(BDIR + "gfx/fonts/whitesmall_22.fnt");
    font2 = loadBitmapFontFile(BDIR + "gfx/fonts/whitesmall_15.fnt");
    res = TResources::Create("data/gui/stats-res.txt");
    form = TForm::Create("data/gui/stats-gui.txt", res);
    auto texts = loadTextFile(BDIR + "data/texts.txt");
    getTexts(*texts, {{&txtPickUps, 647}, {&txtDropOffs, 648}, {&txtEarly, 649}, {&txtOnTime, 650},
                      {&txtLate, 651}, {&txtNone, 626}});
}

// Minutes are not folded into hours: 754 gives "12:34" and 7200 gives "120:00".
std::string TStats::countTime(int seconds) {
    auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

std::string TStats::countMoney(int amount) { return "$" + groupedAmount(amount) + ".00"; }

// Strict greater-than keeps the first of equal counts. Uses {3, 5, 5, 0, 0, 0} pick index 1, item
// 30. All counts at 0, or an id with no item, give txtNone.
std::string TStats::favouritePowerUp(const TProfile& player) const {
    const int uses[6] = {player.useOfPowerUp1, player.useOfPowerUp2, player.useOfPowerUp3,
                         player.useOfPowerUp4, player.useOfPowerUp5, player.useOfPowerUp6};
    int best = 0;
    for (int i = 1; i < 6; ++i)
        if (uses[i] > uses[best]) best = i;
    if (uses[best] <= 0) return txtNone;
    const TUpgradeItem* item = TUpgradeItem::getItemById(kPowerUpItems[best]);
    return item ? item->name : txtNone;
}

void TStats::prepare() {
    // The panel sets off towards 1 while the figures wait at 0. update raises their target when
    // the panel arrives.
    p = 0;
    dp = 1;
    a = da = 0;
    statsData = {};
    // Without a profile the rows stay empty.
    if (!profile) return;
    TProfile& me = *profile;
    // The stars are recounted before they are read into row 3.
    me.countStars();
    // No definitions loaded means no share of them held.
    int share = awardList.empty() ? 0 : int(double(me.countAllAwards()) / double(awardList.size()) * 100);
    statsData[0] = std::to_string(me.levelsList.size());
    statsData[1] = std::to_string(std::abs(me.miles)) + " " + txtMiles;
    statsData[2] = countTime(me.timePlayed);
    statsData[3] = std::to_string(me.stars);
    statsData[4] = std::to_string(me.customers);
    statsData[5] = countMoney(me.faresReceived);
    statsData[6] = countMoney(me.cashFromTips);
    // tipCatch is a fraction, so 0.456 shows as 45%.
    statsData[7] = std::to_string(int(me.tipCatch * 100)) + "%";
    statsData[8] = countMoney(me.faresReceived + me.cashFromTips);
    statsData[9] = std::to_string(share) + "%";
    statsData[10] = std::to_string(me.useOfPowerUp1 + me.useOfPowerUp2 + me.useOfPowerUp3 + me.useOfPowerUp4 +
                                   me.useOfPowerUp5 + me.useOfPowerUp6);
    statsData[11] = favouritePowerUp(me);
    for (int i = 0; i < 3; ++i) {
        pickUps[i] = std::to_string(me.pickUps[i]);
        dropOffs[i] = std::to_string(me.dropOffs[i]);
    }
}

// The panel arrives before the figures show, and leaves after they are gone;
// a close while the panel still arrives is undone when it gets there.
void TStats::update() {
    if (p < dp) {
        p += kPanelStep * frameDelta;
        if (p >= dp) p = dp, da = 1;
    } else if (p > dp) {
        // The panel leaves only after the figures reach 0, which sets dp to 0. It is clamped so it
        // stops exactly at its target.
        p = std::max(p - kPanelStep * frameDelta, dp);
    }
    if (a < da) {
        a = std::min(a + kFiguresStep * frameDelta, da);
    } else if (a > da) {
        a -= kFiguresStep * frameDelta;
        // The figures arriving at 0 from above send the panel out.
        if (a <= da) a = da, dp = 0;
    }
    if (form) form->Update();
}

void TStats::mainLoop() {
    ScreenScope screen("stats");
    prepare();
    // The close button only lowers the figures' target. The loop ends once the panel has faded out
    // after them.
    do {
        modalFrame([this] { update(); }, [this] { draw(); });
        auto close = form ? form->Button("1") : nullptr;
        if (close && close->click) da = 0;
    } while (p != 0 || dp != 0);
}

void TStats::draw() const {
    _drawBack();
    _drawPanel();
    _drawData();
    _drawGUI();
}

void TStats::_drawBack() const {
    if (drawBackdrop) drawBackdrop();
}

void TStats::_drawPanel() const {
    colour(255, 255, 255);
    platform::setBlend(platform::BLEND_ALPHA);
    platform::setAlpha(p);
    // The panel turns half a turn as it fades in: 180 degrees at p 0, 360 at p 1.
    platform::setRotation(180 + 180 * p);
    platform::drawImage(back, 400, 300);
    platform::setRotation(0);
    // Standing whole, the panel hides the map's texts behind it.
    if (p == 1.0f) platform::forgetDrawnTextsUnder(back, 400, 300);
}

void TStats::_drawData() const {
    platform::setAlpha(a);
    colour(255, 255, 0);
    drawBitmapText(font, (profile ? profile->nazwa : "") + " - " + txtLicense, 400, 40, TextAlign::centre);
    for (int k = 0; k < 12; ++k) {
        colour(255, 255, 255);
        // rowY gaps the groups: rows 0 to 2 at 78 to 134, rows 3 to 8 at 173 to 313, rows 9 to 11
        // from 352. The separators at 163 and 345 fall in those gaps.
        drawBitmapText(font, txtStats[size_t(k)], 400, rowY(k), TextAlign::right);
        colour(0, 255, 0);
        drawBitmapText(font, statsData[size_t(k)], 410, rowY(k), TextAlign::left);
    }
    // The three columns are early, on time and late, in green, yellow and red.
    const int columnX[3] = {445, 555, 662};
    const int columnColour[3][3] = {{0, 255, 0}, {255, 255, 0}, {255, 0, 0}};
    const std::string* heads[3] = {&txtEarly, &txtOnTime, &txtLate};
    for (int i = 0; i < 3; ++i) {
        colour(columnColour[i][0], columnColour[i][1], columnColour[i][2]);
        drawBitmapText(font2, *heads[i], columnX[i], 440, TextAlign::centre);
        drawBitmapText(font2, pickUps[i], columnX[i], 460, TextAlign::centre);
        drawBitmapText(font2, dropOffs[i], columnX[i], 488, TextAlign::centre);
    }
    colour(255, 255, 255);
    drawBitmapText(font2, txtPickUps, 400, 460, TextAlign::right);
    drawBitmapText(font2, txtDropOffs, 400, 488, TextAlign::right);
    // The separators stop short of the card's inner frame on both sides.
    const float inset = 14, left = 400 - platform::imageWidth(back) / 2.0f + inset;
    const float width = float(platform::imageWidth(back)) - 2 * inset;
    platform::drawRect(left, 163, width, 4);
    platform::drawRect(left, 345, width, 4);
}

void TStats::_drawGUI() const {
    // Without a form, nothing is drawn and the close button never fires.
    if (form) form->Draw();
}
