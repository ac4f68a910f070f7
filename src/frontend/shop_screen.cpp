// The shop's set-up, a visit from its preparation to its closing, and the
// frame's input: tabs, panels, buttons and the developer keys.
#include "frontend/shop_screen.h"

#include "frame/delta_time.h"
#include "frame/global_snd.h"
#include "frame/modal_frame.h"
#include "frame/mouse.h"
#include "frame/my_button.h"
#include "frame/pending_input.h"
#include "frame/program.h"
#include "frame/screen_name.h"
#include "frame/texts.h"
#include "frame/tsc.h"
#include "gameplay/ass_manager.h"
#include "gameplay/help_tips.h"
#include "gameplay/hud.h"
#include "gameplay/level_effects.h"
#include "gameplay/level_services.h"
#include "gameplay/miasto.h"
#include "gameplay/world_map.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/drawn_texts.h"
#include "platform/input.h"
#include "platform/message_box.h"
#include "player/profile.h"
#include "player/upgrade_manager.h"

// This stays null until set elsewhere; TItemPanel::draw checks it before use.
TShopScreen* shopScreen = nullptr;
// The array is indexed by panel size, then by state: 0 unavailable, 1 normal, 2 hovered, as
// TItemPanel::draw chooses.
std::array<std::array<platform::Image, 3>, 3> panelFrames;
platform::Image checkImg;
std::array<platform::Image, 3> starImg;

namespace {
namespace key = platform::key;
// This counts on the key codes for A to Z being consecutive.
int letter(char c) { return key::A + (c - 'A'); }

// The day's scene stays behind the shop, darkened; its texts are no longer
// there to be read.
void drawDimmedGame() {
    drawGameScene();
    platform::setColor(0, 0, 0);
    platform::setAlpha(0.65f);
    platform::drawRect(0, 0, 800, 600);
    platform::forgetDrawnTexts();
    platform::setAlpha(1.0f);
    platform::setColor(255, 255, 255);
}

// Sizes 0 and 1 share the small frames; size 2 has its own.
void loadPanelFrames() {
    static const char* const names[3] = {"shop_itembutton_unavailable_small.png", "shop_itembutton_small.png",
                                         "shop_itembutton_mouseover_small.png"};
    static const char* const missing[3] = {"UNAVAILABLE SMALL NOT PRESENT!", "NORMAL_ITEM SMALL NOT PRESENT!",
                                           "OVER_ITEM SMALL NOT PRESENT!"};
    for (int i = 0; i < 3; ++i) {
        // Sizes 0 and 1 hold the same loaded image. Only these frames are checked below, with one
        // message box for each frame that is missing.
        panelFrames[0][i] = panelFrames[1][i] = platform::loadImage(std::string("gfx/shop/new2/") + names[i]);
        panelFrames[2][i] = platform::loadImage(std::string("gfx/shop/new2/2_") + names[i]);
    }
    for (int i = 0; i < 3; ++i)
        if (!panelFrames[1][i]) platform::messageBox("Vantro", missing[i]);
}
}  // namespace

// Graphics must load first, because _setupGUI builds the buttons with the font loaded there.
void TShopScreen::setup() {
    _setupGFX();
    _setupGUI();
}

void TShopScreen::_setupGFX() {
    img = platform::loadImage("gfx/shop/new/shop_bg.png");
    divide = platform::loadImage("gfx/shop/shop_costav_divider.png");
    malpa = platform::loadImage("gfx/shop/shop_monkey1.png");
    powerHudUp = platform::loadImage("Gfx/shop/hud1/up.png");
    powerHudDown = platform::loadImage("Gfx/shop/hud1/down.png");
    radioHud = platform::loadImage("gfx/shop/hud1/shop_powerups_hud_radio.png");
    hotSpotHud = platform::loadImage("gfx/shop/hud1/shop_powerups_hud_hotspot.png");
    assistantImg = {platform::loadImage("gfx/shop/shop_itembutton.png"),
                    platform::loadImage("gfx/shop/helpers/arrow_tl.png"),
                    platform::loadImage("gfx/shop/helpers/arrow_tr.png"),
                    platform::loadImage("gfx/shop/helpers/arrow_bl.png"),
                    platform::loadImage("gfx/shop/helpers/arrow_br.png")};
    sidePanel = platform::loadImage("gfx/shop/shop_sidepanel.png");
    statNull = platform::loadImage("gfx/shop/shop_stat_null.png");
    paski = platform::loadImage("gfx/shop/shop_statstrip.png");
    cab = platform::loadImage("gfx/shop/new/shop_upgrades_cab.png");
    line = {platform::loadImage("gfx/shop/new/shop_upgrades_arrow_tank.png"),
            platform::loadImage("gfx/shop/new/shop_upgrades_arrow_seats.png"),
            platform::loadImage("gfx/shop/new/shop_upgrades_arrow_engine.png"),
            platform::loadImage("gfx/shop/new/shop_upgrades_arrow_tires.png")};
    // The tabs are created here, and setZakladka ignores any tab not yet made.
    for (int i = 0; i < 4; ++i) zakladka[i] = TZakladka::createZakladka(i);
    tabIcons = {platform::loadCentredImage("gfx/shop/tab_upgrade.png"),
                platform::loadCentredImage("gfx/shop/tab_tips.png"),
                platform::loadCentredImage("gfx/shop/tab_assistants.png"),
                platform::loadCentredImage("gfx/shop/tab_powerUps.png")};
    tabHover = {platform::loadImage("gfx/shop/new/shop_orangetab_left.png"),
                platform::loadImage("gfx/shop/new/shop_orangetab_middle.png"),
                platform::loadImage("gfx/shop/new/shop_orangetab_right.png")};
    loadPanelFrames();
    checkImg = platform::loadCentredImage("gfx/shop/shop_itembutton_check.png");
    starImg = {platform::loadCentredImage("gfx/shop/upgrades_star_empty.png"),
               platform::loadCentredImage("gfx/shop/upgrades_star.png"),
               platform::loadCentredImage("gfx/shop/upgrades_star_glow.png")};
    font = loadBitmapFontFile("gfx/fonts/whitesmall_22.fnt");
    // The cost captions and the power-up counts share the 22-size font.
    costFont = font;
    moneyFont = loadBitmapFontFile("gfx/fonts/money_big_20.fnt");
    smallFont = loadBitmapFontFile("gfx/fonts/whitesmall_15.fnt");
    nrFont = font;
}

void TShopScreen::_setupGUI() {
    // Texts 91 to 93 become the button captions. setList later replaces the buy caption for each
    // tab.
    auto texts = loadTextFile("data/texts.txt");
    const char* const over = "gfx/shop/shop_bigbutton_mouseover.png";
    exitButton = TMyButton::createMyButton("gfx/shop/shop_bigbutton.png", over, "exit", 165, 530, font);
    buyButton = TMyButton::createMyButton("gfx/shop/shop_bigbutton_green.png", over, "buy", 645, 530, font);
    sellButton = TMyButton::createMyButton("gfx/shop/shop_bigbutton_red.png", over, "sell", 475, 530, font);
    exitButton->txt = getText(*texts, 91);
    buyButton->txt = getText(*texts, 92);
    sellButton->txt = getText(*texts, 93);
}

// The profile is reloaded before the level and stage are read from it. Without a profile, both
// default to 1.
void TShopScreen::prepare() {
    TUpgradeManager& m = *upgradeManager;
    profiles->reloadKeepingPlayer();
    if (profile) profile->wybranyAssistant = 0;
    m.level = profile ? profile->aktualnyLevel : 1;
    m.stage = profile ? profile->aktualnyStage : 1;
    setZakladka(improvementsTab);
    // This tests the panels that the improvements tab just built. When none can be bought, the
    // shop opens on the power-ups tab.
    if (!playerCanBuyUpgrade()) setZakladka(powerUpsTab);
    m.picked = nullptr;
    pickedPanel = nullptr;
    m.takeSnapshots(m.cash());
    m.checkPlayerTipper();
    // The shop starts fully black and fades toward dFade, which is 0.
    fade = 1.0f;
    dFade = 0.0f;
}

// The help pages take the shop's place on the first day of the first stage.
// The snapshots are taken all the same, so a retry of that day goes back to it.
void TShopScreen::firstDay() {
    // Without a profile this does nothing. An unreadable profile file skips only the load, and the
    // snapshots are still taken.
    if (!profile) return;
    if (TSCDoc doc = profiles->readProfileFile(profile->nazwa)) upgradeManager->getFromTSC(doc);
    upgradeManager->takeSnapshots(profile->totalScore);
    if (hud && helpTips) showFirstDayHelp();
}

void TShopScreen::mainLoop() {
    if (!upgradeManager) return;
    ScreenScope screen("shop");
    if (worldMap && worldMap->aktualnyLevel == 1 && worldMap->stageId() == 1) {
        firstDay();
        return;
    }
    prepare();
    for (int i = 0; i < 101; ++i) updateDelta();
    // The manager asks this callback whether a panel holds the item and is checked. It reads the
    // live panels and is cleared before leave, so it answers only during a visit.
    upgradeManager->panelChecked = [this](const TUpgradeItem& item) {
        for (const auto& panel : panele)
            if (panel->item == &item && panel->checked) return true;
        return false;
    };
    for (;;) {
        modalFrame([this] { update(); },
                   [this] {
                       drawDimmedGame();
                       draw();
                   });
        // Button clicks are handled after the frame's update and draw. Sell comes before buy, and
        // exit is tested last, so a trade made in the same frame still takes effect.
        if (sellButton->clicked) sell();
        if (buyButton->clicked) buy();
        if (exitButton->clicked || platform::keyHit(key::Escape)) break;
        if (developerMode) developerKeys();
    }
    upgradeManager->panelChecked = nullptr;
    leave();
}

// L reloads the catalogue, C adds 5000 to the score, and V adds 500000.
void TShopScreen::developerKeys() {
    // The panels point into the catalogue, so they are rebuilt with it.
    if (platform::keyHit(letter('L'))) {
        upgradeManager->loadCatalogue(BDIR + "data/upgrades.tsc", BDIR + "data/texts.txt");
        setZakladka(shownTab());
    }
    if (platform::keyHit(letter('C'))) cheat();
    if (platform::keyHit(letter('V'))) cheat2();
}

// A fresh TSC document with a "profile" group receives the owned state, and the assistant manager
// sets its assistants from it. Without a profile the visit ends there; otherwise power-ups are
// checked, award 25 is given once every upgrade is owned, and the profile is saved.
void TShopScreen::leave() {
    TSCDoc owned = CreateTSCFile();
    CreateTSCGroup(owned, "", "profile");
    upgradeManager->saveToTSC(owned);
    if (assManager) assManager->ustawAsystentow(owned);
    if (!profile) return;
    levelServices.checkPowerUps();
    if (!profile->getAward(25) && upgradeManager->playerHaveAllUpgrades()) levelEffects->giveAward(25);
    profiles->zapisz(profile->nazwa);
}

// Until the black cover is half lifted, a press or Escape acts nowhere.
void TShopScreen::update() {
    // Input is dropped first, so the tab, panel and button updates below see none of it while the
    // screen is covered.
    dropInputUnderCover(fade);
    _updateZakladki();
    _updatePanele();
    _updateFade();
    _updateGUI();
}

void TShopScreen::_updateZakladki() {
    for (auto& tab : zakladka) {
        tab->update(tab.get() == wybranaZakladka);
        if (tab->over && mouse->leftPressed()) {
            // The loop returns at once because setZakladka has just rebuilt the panels.
            setZakladka(tab->n);
            return;
        }
    }
}

void TShopScreen::_updatePanele() {
    upgradeManager->over = nullptr;
    TItemPanel* hovered = nullptr;
    // The last hovered panel that holds an item wins, and a press picks it at the current clock.
    for (auto& panel : panele) {
        panel->update();
        if (panel->over && panel->item) {
            hovered = panel.get();
            upgradeManager->over = panel->item;
        }
    }
    if (hovered && mouse->leftPressed()) pickPanel(hovered->item, hovered, platform::millis());
}

void TShopScreen::_updateFade() {
    // fade moves toward dFade by 0.05 per unit of frameDelta without overshooting. Example: with
    // frameDelta 1, fade goes from 1 to 0 in 20 frames.
    fade = fade > dFade ? std::max(dFade, fade - 0.05f * frameDelta) : std::min(dFade, fade + 0.05f * frameDelta);
}

void TShopScreen::_updateGUI() {
    // WATCH disables both buy and sell. The exit button is still updated every frame.
    const std::string mode = upgradeManager->picked ? getTypDzialania() : "WATCH";
    buyButton->active = mode == "ONLY-BUY" || mode == "BUY-AND-SELL";
    sellButton->active = mode == "ONLY-SELL" || mode == "BUY-AND-SELL";
    exitButton->update();
    buyButton->update();
    sellButton->update();
}
