// Drawing the shop: background, tabs, the tab's content and panels, the
// buttons, the item's details, the stat bars and the fade-in.
#include <sstream>

#include "frame/my_button.h"
#include "frontend/shop_screen.h"
#include "player/profile.h"
#include "player/upgrade_manager.h"

namespace {

// Under an improvement's panel: its name, its stars this far down, its price further.
constexpr int kImprovementStarsDown = 28;
constexpr int kImprovementPriceDown = 40;

void drawAt(const platform::Image& image, int x, int y, float scale = 1.0f) {
    platform::setScale(scale, scale);
    platform::drawImage(image, float(x), float(y));
    platform::setScale(1, 1);
}

void drawColoured(const BitmapFontPtr& font, const std::string& text, int x, int y, TextAlign align, int r, int g,
                  int b) {
    platform::setColor(r, g, b);
    drawBitmapText(font, text, x, y, align);
    platform::setColor(255, 255, 255);
}

// Right-aligned at x and shrunk as a whole when wider than its field, so a
// fortune never reaches over the caption before it.
void drawMoneyWithin(const BitmapFontPtr& font, const std::string& text, int x, int y, int field) {
    const int width = font ? font->textWidth(text) : 0;
    const float scale = width > field ? float(field) / float(width) : 1.0f;
    platform::setScale(scale, scale);
    const int shift = int((1 - scale) * float(bitmapLineHeight(font)) / 2);  // stays centred on its line
    drawColoured(font, text, x, y + shift, TextAlign::right, 0, 200, 0);
    platform::setScale(1, 1);
}

// The item of a category at an owned level, for the stat bars.
int statAt(const UpgradeItems& list, int level) {
    const TUpgradeItem* item = TUpgradeManager::getItemByLevel(level, list);
    return item ? item->stat : 0;
}

}  // namespace

void TItemPanel::draw() const {
    const auto& frames = panelFrames[size];
    const bool highlighted = over || (shopScreen && shopScreen->pickedPanel == this);
    drawAt(frames[!canBeOver() ? 0 : highlighted ? 2 : 1], x, y);
    if (!item) return;
    const int w = platform::imageWidth(panelFrames[1][0]), h = platform::imageHeight(panelFrames[1][0]);
    const bool powerUp = item->typ == "POWER-UPS";
    drawAt(item->img, x + w / 2 - (powerUp ? 6 : 0), y + h / 2);
    if (checked) drawAt(checkImg, x + w / 2 + 15, y + h / 2 + 20);
    if ((checked && !powerUp) || item->level == 5 || !shopScreen) return;
    const bool improvements = shopScreen->shownTab() == TShopScreen::improvementsTab;
    drawBitmapText(shopScreen->smallFont, TShopScreen::getCashTxt(item->cena), x + w / 2,
                   y + h + (improvements ? kImprovementPriceDown : 5), TextAlign::centre);
}

void TShopScreen::draw() const {
    platform::setColor(255, 255, 255);
    platform::setAlpha(1.0f);
    _drawBack();
    _drawZakladki();
    _drawZawartosc();
    _drawPanele();
    _drawGUI();
    _drawOver();
    _drawPicked();
    _drawStats();
    _drawOverUpdate();
    _drawFade();
}

void TShopScreen::_drawBack() const {
    drawAt(img, 67, 26);
    drawAt(sidePanel, 465, 84);
    drawAt(malpa, 530, 342);
}

void TShopScreen::_drawZakladki() const {
    auto drawTab = [this](const TZakladka& tab) {
        drawAt(tab.img, 87, 85);
        if (tab.over) drawAt(tabHover[tab.tabN], 87 + tab.x, 85);
        drawAt(tabIcons[tab.n], 87 + tab.x + 47, 98);
    };
    for (const auto& tab : zakladka)
        if (tab.get() != wybranaZakladka) drawTab(*tab);
    if (wybranaZakladka) drawTab(*wybranaZakladka);
}

void TShopScreen::_drawZawartosc() const {
    switch (shownTab()) {
    case improvementsTab: _drawImprovements(); break;
    case tippersTab: _drawTippers(); break;
    case powerUpsTab: _drawPowerUps(); break;
    default: break;
    }
}

void TShopScreen::_drawImprovements() const {
    drawAt(cab, 177, 172);
    drawAt(line[0], 172, 150);
    drawAt(line[1], 304, 150);
    drawAt(line[2], 370, 282);
    drawAt(line[3], 165, 337);
    // Gas tank, seats, engine, tyres: under each panel its name, then the
    // owned level's stars, then (drawn by the panel) the price.
    static const int namePlaces[4][2] = {{137, 194}, {405, 204}, {406, 417}, {134, 416}};
    const int* owned = upgradeManager->improv;
    for (int i = 0; i < 4; ++i) {
        drawBitmapText(smallFont, improvementTexts[i], namePlaces[i][0], namePlaces[i][1], TextAlign::centre);
        _drawStars(owned[i], namePlaces[i][0] - 30, namePlaces[i][1] + kImprovementStarsDown);
    }
}

void TShopScreen::_drawTippers() const {
    drawAt(assistantImg[0], 233, 255, 0.7f);
    drawAt(assistantImg[1], 190, 216);
    drawAt(assistantImg[2], 313, 216);
    drawAt(assistantImg[3], 190, 326);
    if (!profile || profile->wybranyTipper == 0) return;
    if (const TUpgradeItem* chosen = TUpgradeItem::getItemById(profile->wybranyTipper)) drawAt(chosen->img, 265, 288);
}

void TShopScreen::_drawPowerUps() const {
    drawAt(powerHudUp, 95, 127);
    // The lower bar starts below the second row's prices; on it the radio and
    // hot-spot buttons stand each under its own item.
    drawAt(powerHudDown, 95, 422);
    drawAt(radioHud, 211, 431, 0.4f);
    drawAt(hotSpotHud, 278, 427, 0.8f);
}

void TShopScreen::_drawStars(int level, int x, int y) const {
    for (int k = 0; k < 5; ++k) {
        drawAt(starImg[0], x + 15 * k, y);
        if (k < level) drawAt(starImg[1], x + 15 * k, y);
        if (k == level) drawAt(starImg[2], x + 15 * k, y);
    }
}

void TShopScreen::_drawPanele() const {
    for (const auto& panel : panele) panel->draw();
    if (shownTab() != powerUpsTab) return;
    // A power-up's count sits in its frame's top left corner, clear of the price below.
    for (const auto& panel : panele)
        if (panel->item && panel->item->ilosc() > 0)
            drawBitmapText(nrFont, std::to_string(panel->item->ilosc()), panel->x + 13, panel->y + 2,
                           TextAlign::centre);
}

void TShopScreen::_drawGUI() const {
    exitButton->draw();
    buyButton->draw();
    sellButton->draw();
}

void TShopScreen::_drawItemData(const TUpgradeItem& item) const {
    drawBitmapText(costFont, upgradeManager->txtCost, 480, 437, TextAlign::left);
    drawColoured(moneyFont, getCashTxt(item.cena), 710, 437, TextAlign::right, 0, 200, 0);
    drawColoured(smallFont, item.name, 600, 190, TextAlign::centre, 255, 255, 0);
    _drawWrappedText(item.opis, 475, 215, 200);
}

void TShopScreen::_drawOver() const {
    if (upgradeManager->over) _drawItemData(*upgradeManager->over);
}

void TShopScreen::_drawPicked() const {
    if (!upgradeManager->over && upgradeManager->picked) _drawItemData(*upgradeManager->picked);
    constexpr int captionX = 480, cashRight = 710, gap = 10;
    drawBitmapText(costFont, upgradeManager->txtMoney, captionX, 465, TextAlign::left);
    const int caption = costFont ? costFont->textWidth(upgradeManager->txtMoney) : 0;
    drawMoneyWithin(moneyFont, getCashTxt(upgradeManager->cash()), cashRight, 465, cashRight - captionX - caption - gap);
}

// Words are added to a line while the line with the next word still fits.
void TShopScreen::_drawWrappedText(const std::string& text, int x, int y, int width) const {
    if (!smallFont) return;
    std::istringstream words(text);
    std::string lineText, word;
    auto flush = [&] {
        drawBitmapText(smallFont, lineText, x, y, TextAlign::left);
        y += smallFont->textHeight(lineText);
    };
    while (words >> word) {
        const std::string longer = lineText.empty() ? word : lineText + " " + word;
        if (!lineText.empty() && smallFont->textWidth(longer) > width) {
            flush();
            lineText = word;
        } else {
            lineText = longer;
        }
    }
    if (!lineText.empty()) flush();
}

void TShopScreen::_drawStatRow(int row, int value) const {
    const int y = 90 + 25 * row;
    drawAt(paski, _x_, y);
    for (int k = value; k <= 13; ++k) drawAt(statNull, _x_ + 8 * k, y);
}

// Comfort, speed, safety and fuel: seats, engine, tyres and gas tank.
void TShopScreen::_drawStats() const {
    const std::string* captions[4] = {&upgradeManager->txtComfort, &upgradeManager->txtSpeed,
                                      &upgradeManager->txtSafety, &upgradeManager->txtFuel};
    const int* owned = upgradeManager->improv;
    const int values[4] = {statAt(seatsItems, owned[1]), statAt(engineItems, owned[2]), statAt(tiresItems, owned[3]),
                           statAt(gasTankItems, owned[0])};
    for (int row = 0; row < 4; ++row) {
        drawBitmapText(smallFont, *captions[row], 590, 90 + 25 * row, TextAlign::right);
        _drawStatRow(row, values[row]);
    }
}

// The hovered improvement's row shows what the next level would give.
void TShopScreen::_drawOverUpdate() const {
    const TUpgradeItem* item = upgradeManager->over;
    if (!item || shownTab() != improvementsTab) return;
    static const char* const rowTypes[4] = {"IMPROVEMENTS2", "IMPROVEMENTS3", "IMPROVEMENTS4", "IMPROVEMENTS1"};
    const UpgradeItems* rowLists[4] = {&seatsItems, &engineItems, &tiresItems, &gasTankItems};
    for (int row = 0; row < 4; ++row) {
        if (item->typ != rowTypes[row]) continue;
        const TUpgradeItem* next = TUpgradeManager::getItemByLevel(item->level + 1, *rowLists[row]);
        _drawStatRow(row, next ? next->stat : 14);
    }
}

void TShopScreen::_drawFade() const {
    if (fade <= 0.0f) return;
    platform::setColor(0, 0, 0);
    platform::setAlpha(fade);
    platform::drawRect(0, 0, 800, 600);
    platform::setAlpha(1.0f);
    platform::setColor(255, 255, 255);
}
