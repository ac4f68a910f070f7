// The display's power-up buttons: owned counts, the pointer over them, a
// click using one unit (or refused while one of the kind runs), and the
// building markers of the running propaganda and hot spot.
#include <cstdio>

#include "frame/fonts.h"
#include "frame/global_snd.h"
#include "frame/mouse.h"
#include "frame/zbuffer.h"
#include "gameplay/hud.h"
#include "gameplay/level_figures.h"
#include "gameplay/obiekt.h"
#include "gameplay/power_ups.h"
#include "platform/diagnostics.h"
#include "player/upgrade_item.h"
#include "player/upgrade_manager.h"

TPowerUpButtons* powerUpButtons = nullptr;

int TPowerUpGui::kind() const { return upgradeItem ? upgradeItem->id : 0; }

std::unique_ptr<TPowerUpGui> TPowerUpGui::createPowerUpGUI(const char* image, int x, int y, TUpgradeItem* item) {
    auto b = std::make_unique<TPowerUpGui>();
    b->guiGfx = platform::loadImage(image);
    b->x = x;
    b->y = y;
    b->upgradeItem = item;
    return b;
}

std::unique_ptr<TPowerUp> TPowerUpGui::createPowerUpFromMe() const {
    auto p = std::make_unique<TPowerUp>();
    p->upgradeItem = upgradeItem;
    p->reset();
    return p;
}

void TPowerUpGui::check() {
    const int slot = powerUpSlot(kind());
    rules.light(slot, slot >= 0 && upgradeManager ? upgradeManager->pwrUps[slot] : 0);
    if (rules.active) platform::diagnosticf("OK %d\n", slot < 3 ? slot : 3);
}

void TPowerUpGui::update() {
    const int w = platform::imageWidth(guiGfx), h = platform::imageHeight(guiGfx);
    const bool inside = mouse && mouse->x > x && mouse->x < x + w && mouse->y > y && mouse->y < y + h;
    rules.point(inside, hud && hud->rules.formShows());
}

int TPowerUpGui::getXForPWRUP() const { return x + (rules.n == 0 || rules.n == 2 ? 40 : 30); }

int TPowerUpGui::getYForPWRUP() const { return y + (rules.n == 0 ? 30 : rules.n == 1 ? 12 : 20); }

// The name of the button under the pointer stands on the playfield beside its
// bar, clear of the bar's clock, money and neighbouring buttons: under a
// button of the top bar, over one of the bottom bar.
int TPowerUpGui::nameY() const {
    constexpr int kGap = 2;
    if (y < 300) return y + platform::imageHeight(guiGfx) + kGap;
    return y - bitmapLineHeight(hud->font) - kGap;
}

// The help strip is drawn over the whole scene, so while it shows, a name it
// would cover (under a button of the bottom bar) is left out.
bool TPowerUpGui::nameUnderHelpStrip() const {
    const std::optional<int> strip = hud->helpStripTop();
    return strip && nameY() + bitmapLineHeight(hud->font) > *strip;
}

void TPowerUpGui::draw() const {
    if (!rules.active || !zBuffer || !hud) return;
    int layer = kind() == PU_PROPAGANDA || kind() == PU_HOT_SPOT ? 6 : 5;
    int c = rules.over ? 255 : 230;
    zBuffer->addImage(layer, guiGfx, float(x), float(y), 1, 1.0f, c, c, c, 0, 1, 1, -1, 0);
    if (rules.over && upgradeItem && !nameUnderHelpStrip())
        zBuffer->addBMText(layer + 1, upgradeItem->name, float(x + platform::imageWidth(guiGfx) / 2), float(nameY()),
                           hud->font, 0, 1.0f, 255, 255, 255, 0, 1, 1, -1, 1);
    int count = upgradeManager && rules.n >= 0 ? upgradeManager->pwrUps[rules.n] : 0;
    zBuffer->addBMText(layer + 1, std::to_string(count), float(getXForPWRUP()), float(getYForPWRUP()),
                       hud->fontPorada, 1, 1.0f, 255, 255, 255, 0, 1, 1, -1, 0);
}

void TPowerUpGui::picked() {
    if (!activePowerUps || !upgradeManager || rules.n < 0) return;
    // One of a kind at a time: a building power-up counts while it waits
    // for its pick and while it runs, even while the other kind's pick is
    // pending (when the profile's queries would not see it).
    if (activePowerUps->holds(kind())) return;
    rules.spend(upgradeManager->pwrUps[rules.n]);
    activePowerUps->lista.push_back(createPowerUpFromMe());
    if (globalSnd) globalSnd->gui_powerUp(rules.n);
}

void TPowerUpButtons::wczytajPowerUps() {
    struct Button {
        int kind;
        const char* image;
        int x, y;
    };
    static const Button buttons[] = {
        {PU_ICE_CREAM, "gfx/shop/hud1/shop_powerups_hud_icecream.png", 641, 35},
        {PU_PROPAGANDA, "gfx/upgrades/powerup_radio.png", 465, 540},
        {PU_MAGIC_MUSIC, "gfx/shop/hud1/shop_powerups_hud_music.png", 588, 30},
        {PU_HOT_SPOT, "gfx/shop/hot_spot.png", 540, 558},
        {PU_GAS, "gfx/shop/hud1/shop_powerups_hud_gas.png", 682, 35},
        {PU_TURBO, "gfx/shop/hud1/shop_powerups_hud_turbo.png", 720, 35},
    };
    powerUps.clear();
    for (const Button& b : buttons)
        powerUps.push_back(TPowerUpGui::createPowerUpGUI(b.image, b.x, b.y, TUpgradeItem::getItemById(b.kind)));
    hotSpotImg = platform::loadImage("gfx/shop/hot_spot.png");
    platform::midHandleImage(hotSpotImg);
    propagandaImg = platform::loadImage("gfx/shop/propaganda.png");
    platform::midHandleImage(propagandaImg);
}

void TPowerUpButtons::checkPowerUps() {
    for (auto& b : powerUps) b->check();
}

void TPowerUpButtons::rysujPowerUps() const {
    for (const auto& b : powerUps) b->draw();
}

void TPowerUpButtons::updatePowerUps() {
    for (auto& b : powerUps) {
        b->update();
        if (b->rules.over && mouse && mouse->leftPressed()) usePowerUp(*b);
    }
}

// The use is counted even when the button then refuses.
void TPowerUpButtons::usePowerUp(TPowerUpGui& button) {
    int slot = powerUpSlot(button.kind());
    if (slot >= 0) levelFigures.countPowerUp(slot);
    button.picked();
}

void TPowerUp::drawHotSpot(const TPowerUp* p) {
    if (hotSpotPickMode || !p || !hotSpotBuilding || !powerUpButtons || !zBuffer) return;
    zBuffer->addImage(8, powerUpButtons->hotSpotImg, float(hotSpotBuilding->x), float(hotSpotBuilding->y), 0,
                      p->markerAlpha(), 255, 255, 255, 0, 1, 1, -1, 0);
}

void TPowerUp::drawPropaganda(const TPowerUp* p) {
    if (propagandaPickMode || !p || !propagandaBuilding || !powerUpButtons || !zBuffer) return;
    zBuffer->addImage(8, powerUpButtons->propagandaImg, float(propagandaBuilding->x), float(propagandaBuilding->y), 0,
                      p->markerAlpha(), 255, 255, 255, 0, 1, 1, -1, 0);
}
