// The shop between days: four tabs of item panels over the dimmed city, the
// exit, buy and sell buttons, the item's details and the cab's stat bars.
// It trades on the owned upgrades of the upgrade manager.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/fonts.h"
#include "gameplay/shop.h"
#include "platform/draw.h"
#include "player/upgrade_item.h"

class TMyButton;

// One clickable item frame.
class TItemPanel {
public:
    TUpgradeItem* item = nullptr;
    int x = 0, y = 0;
    int over = 0;
    int size = 1;  // frame set 0, 1 or 2
    int available = 1;
    int checked = 0;  // owned
    int known = 1;    // 0 while the item's first day is still to come

    static std::shared_ptr<TItemPanel> createNormalPanel(TUpgradeItem* item, int size, int x, int y);
    bool canBeOver() const { return available && known; }
    void update();
    void draw() const;
};

// One tab of the strip.
class TZakladka {
public:
    std::string name;
    platform::Image img;
    int x = 0;
    int tabN = 1;  // which orange hover image: 0 left, 1 middle, 2 right
    int over = 0;
    int n = 0;

    static std::shared_ptr<TZakladka> createZakladka(int index);
    void update(bool shown);
};

class TShopScreen : public TShop {
public:
    enum Tab { improvementsTab = 0, tippersTab = 1, assistantsTab = 2, powerUpsTab = 3 };

    platform::Image img, divide, malpa, powerHudUp, powerHudDown, radioHud, hotSpotHud, sidePanel;
    std::array<platform::Image, 5> assistantImg;
    float fade = 0.0f, dFade = 0.0f;
    platform::Image statNull, paski, cab;
    std::array<platform::Image, 4> line;
    std::shared_ptr<TMyButton> exitButton, buyButton, sellButton;
    BitmapFontPtr font, costFont, moneyFont, smallFont, nrFont;
    std::array<std::shared_ptr<TZakladka>, 4> zakladka;
    std::array<platform::Image, 4> tabIcons;
    std::array<platform::Image, 3> tabHover;  // left, middle, right
    TZakladka* wybranaZakladka = nullptr;
    const UpgradeItems* lista = nullptr;
    std::vector<std::shared_ptr<TItemPanel>> panele;
    TItemPanel* pickedPanel = nullptr;
    int _x_ = 600;
    uint32_t time = 0;

    // One-time load: captions, catalogue, pictures and fonts, buttons.
    void setup();
    void prepare();
    void mainLoop() override;

    void update();
    void draw() const;

    void setZakladka(int index);
    void setList(const UpgradeItems& list);
    void pickPanel(TUpgradeItem* item, TItemPanel* panel, uint32_t now);
    void pickImprovement(const TUpgradeItem& selected);
    void checkItem(TItemPanel& panel) const;
    int playerCanBuyUpgrade() const;
    std::string getTypDzialania() const;
    static std::string getCashTxt(int amount);
    void buy();
    void sell();
    void cheat();
    void cheat2();
    // What closing the shop does: assistants, cash, power-up buttons, award 25, save.
    void leave();
    int shownTab() const { return wybranaZakladka ? wybranaZakladka->n : 0; }

private:
    void _setupGFX();
    void _setupGUI();
    void SETLIST_Improvements();
    void SETLIST_tips();
    void SETLIST_Assistants();
    void SETLIST_PowerUps();
    void addPanel(TUpgradeItem* item, int size, int x, int y, bool checked);
    void reselect();
    // The first-day visit: no shop, only the help pages.
    void firstDay();
    void developerKeys();

    void _updateZakladki();
    void _updatePanele();
    void _updateGUI();
    void _updateFade();

    void _drawBack() const;
    void _drawZakladki() const;
    void _drawZawartosc() const;
    void _drawImprovements() const;
    void _drawTippers() const;
    void _drawPowerUps() const;
    void _drawStars(int level, int x, int y) const;
    void _drawPanele() const;
    void _drawGUI() const;
    void _drawItemData(const TUpgradeItem& item) const;
    void _drawOver() const;
    void _drawPicked() const;
    void _drawWrappedText(const std::string& text, int x, int y, int width) const;
    void _drawStats() const;
    void _drawStatRow(int row, int value) const;
    void _drawOverUpdate() const;
    void _drawFade() const;
};

extern TShopScreen* shopScreen;

// The frame images of a panel size (unavailable, normal, pointer over);
// loaded by the shop's set-up.
extern std::array<std::array<platform::Image, 3>, 3> panelFrames;
extern platform::Image checkImg;
extern std::array<platform::Image, 3> starImg;  // empty, full, glowing
