// The shop between days: money texts, the trade mode behind the buttons, the
// double click that buys, choosing and selling, and what a visit opens with
// and leaves behind.
#include <gtest/gtest.h>

#include <filesystem>

#include "frame/my_button.h"
#include "frame/save_failures.h"
#include "frontend/shop_screen.h"
#include "gameplay/ass_manager.h"
#include "gameplay/cab_services.h"
#include "gameplay/level_effects.h"
#include "gameplay/level_services.h"
#include "gameplay/world_map.h"
#include "headless_display.h"
#include "platform/diagnostics.h"
#include "held_global.h"
#include "profile_fixture.h"

namespace {

// A world map that only says which day is about to be played.
class DayOnMap : public TWorldMap {
public:
    int stage = 0;
    int stageId() const override { return stage; }
    int mainLoop() override { return 1; }
    std::string getLevelTxtData(int, int) const override { return ""; }
    std::string getLevelTxtData2(int, int) const override { return ""; }
};

}  // namespace

class Shop : public ProfileStoreTest {
protected:
    void SetUp() override {
        ProfileStoreTest::SetUp();
        owned.loadCatalogue(contentData("upgrades.tsc"), contentData("texts.txt"), false);
        store.stworzNowy("Ala");
        for (int i = 0; i < 4; ++i) screen.zakladka[i] = TZakladka::createZakladka(i);
        map.stage = 2;
        map.aktualnyLevel = 3;
        worldMap = &map;
        shop = &screen;
    }
    // The panel of an item on the tab shown.
    TItemPanel* panelOf(int id) {
        for (auto& panel : screen.panele)
            if (panel->item && panel->item->id == id) return panel.get();
        return nullptr;
    }
    void click(int id, uint32_t at) { screen.pickPanel(panelOf(id)->item, panelOf(id), at); }
    void open(int tab, int cash) {
        profile->totalScore = cash;
        screen.setZakladka(tab);
    }

    TShopScreen screen;
    DayOnMap map;
    HeldGlobal<TWorldMap*> heldMap{worldMap};
    HeldGlobal<TShop*> heldShop{shop};
};

TEST_F(Shop, MoneyTextGroupsThousands) {
    const struct {
        int amount;
        const char* text;
    } cases[] = {{0, "$0"}, {999, "$999"}, {1000, "$1,000"}, {123456, "$123,456"}, {1234567, "$1,234,567"},
                 {-123456, "$-123,456"}, {-100, "$-100"}};
    for (const auto& c : cases) EXPECT_EQ(TShopScreen::getCashTxt(c.amount), c.text) << c.amount;
}

TEST_F(Shop, TradeModeFollowsTheItemsState) {
    const int tankStep = gasTankItems[0]->cena, turbo = TUpgradeItem::getItemById(32)->cena;
    const struct {
        const char* what;
        int tab;
        int id;  // an improvement's category (0 to 3) on the improvements tab
        int ownedLevelOrCount;
        int cash;
        const char* mode;
    } cases[] = {
        {"new improvement, affordable", 0, 0, 0, tankStep, "ONLY-BUY"},
        {"new improvement, too dear", 0, 0, 0, tankStep - 1, "WATCH"},
        {"improved, affordable", 0, 0, 2, 1000000, "BUY-AND-SELL"},
        {"improved, too dear", 0, 0, 2, 0, "ONLY-SELL"},
        {"top of the line", 0, 0, 5, 1000000, "ONLY-SELL"},
        {"assistant owned", 2, 26, 1, 1000000, "ONLY-SELL"},
        {"assistant not owned, affordable", 2, 26, 0, 1000000, "ONLY-BUY"},
        {"tipper not owned, too dear", 1, 34, 0, 0, "WATCH"},
        {"power-up none owned", 3, 32, 0, turbo, "ONLY-BUY"},
        {"power-up some owned", 3, 32, 1, turbo, "BUY-AND-SELL"},
        {"power-up at its maximum", 3, 32, 3, turbo, "ONLY-SELL"},
        {"power-up owned, too dear", 3, 32, 1, turbo - 1, "ONLY-SELL"},
        {"power-up none owned, too dear", 3, 32, 0, turbo - 1, "WATCH"},
    };
    for (const auto& c : cases) {
        owned.newProfile();
        if (c.tab == 0) owned.improv[c.id] = c.ownedLevelOrCount;
        if (c.tab == 2) owned.astnt[c.id - 25] = c.ownedLevelOrCount;
        if (c.tab == 3) owned.pwrUps[powerUpSlot(c.id)] = c.ownedLevelOrCount;
        open(c.tab, c.cash);
        TItemPanel* panel = c.tab == 0 ? screen.panele[c.id].get() : panelOf(c.id);
        screen.pickPanel(panel->item, panel, 0);
        EXPECT_EQ(screen.getTypDzialania(), c.mode) << c.what;
    }
}

TEST_F(Shop, SecondClickWithinASecondBuys) {
    const struct {
        uint32_t second;
        int bought;
    } cases[] = {{999, 1}, {1000, 0}};
    for (const auto& c : cases) {
        owned.newProfile();
        open(TShopScreen::powerUpsTab, 1000000);
        click(29, 5000);
        click(29, 5000 + c.second);
        EXPECT_EQ(owned.pwrUps[0], c.bought) << c.second << " ms";
        EXPECT_EQ(owned.picked, TUpgradeItem::getItemById(29));
    }
    // The buying click keeps the first click's time: a third within the second buys again.
    click(29, 9000);
    click(29, 9500);
    click(29, 9900);
    EXPECT_EQ(owned.pwrUps[0], 2);
    // Quick clicks on two panels select the second.
    click(30, 9950);
    EXPECT_EQ(owned.pwrUps[1], 0);
    EXPECT_EQ(owned.picked, TUpgradeItem::getItemById(30));
}

TEST_F(Shop, ChoosingAndSellingAssistantsAndTippers) {
    owned.astnt[1] = owned.astnt[2] = 1;
    open(TShopScreen::assistantsTab, 0);
    click(27, 0);  // owned: chosen
    EXPECT_EQ(profile->wybranyAssistant, 27);
    click(28, 5000);  // not owned: only selected
    EXPECT_EQ(profile->wybranyAssistant, 27);
    click(27, 9000);
    screen.sell();
    EXPECT_EQ(profile->wybranyAssistant, -1);
    EXPECT_EQ(panelOf(27)->checked, 0);
    EXPECT_EQ(screen.pickedPanel, panelOf(27));  // the same item stays selected

    owned.tips[0] = owned.tips[2] = 1;
    profile->wybranyTipper = 35;
    open(TShopScreen::tippersTab, 0);
    click(35, 0);
    EXPECT_EQ(screen.getTypDzialania(), "ONLY-SELL");
    screen.sell();
    EXPECT_EQ(profile->wybranyTipper, 33);
}

TEST_F(Shop, UnknownItemsWaitForTheirDay) {
    owned.level = 0;
    open(TShopScreen::assistantsTab, 1000000);
    for (auto& panel : screen.panele) EXPECT_EQ(panel->known, panel->item->available > 0 ? 0 : 1);
    owned.level = 99;
    open(TShopScreen::assistantsTab, 1000000);
    for (auto& panel : screen.panele) EXPECT_EQ(panel->known, 1);
}

TEST_F(Shop, OpensOnPowerUpsWhenNoImprovementCanBeBought) {
    const struct {
        int cash;
        int levels;
        int tab;
    } cases[] = {{1000000, 0, 0}, {0, 0, 3}, {1000000, 5, 3}};
    for (const auto& c : cases) {
        for (int& level : owned.improv) level = c.levels;
        profile->totalScore = c.cash;
        store.zapisz("Ala");
        screen.prepare();
        EXPECT_EQ(screen.shownTab(), c.tab) << c.cash << " cash, levels " << c.levels;
        EXPECT_EQ(owned.picked, nullptr);
        EXPECT_EQ(owned.kasaKopia, c.cash);
    }
}

// Leaving writes the cash and the upgrades to the file and gives award 25 once.
TEST_F(Shop, LeavingSavesAndGivesTheFullCabAwardOnce) {
    int given = 0;
    struct Counting : LevelEffects {
        int* given;
        void giveAward(int id) override {
            if (id == 25) ++*given;
            LevelEffects::giveAward(id);
        }
    } effects;
    effects.given = &given;
    profile->totalScore = 1000000;
    store.zapisz("Ala");
    {
        HeldGlobal heldEffects(levelEffects, &effects);
        for (int visit = 0; visit < 2; ++visit) {
            screen.prepare();
            for (int category = 0; category < 4; ++category)
                for (int tries = 0; owned.improv[category] < 5; ++tries) {
                    ASSERT_LT(tries, 10) << "category " << category;
                    screen.setZakladka(TShopScreen::improvementsTab);
                    click(screen.panele[category]->item->id, 0);
                    screen.buy();
                }
            screen.leave();
        }
    }
    EXPECT_EQ(given, 1);
    const int cash = owned.cash();
    owned.newProfile();
    store.wgraj("Ala");
    EXPECT_EQ(profile->totalScore, cash);
    EXPECT_LT(cash, 1000000);
    EXPECT_EQ(owned.improv[2], 5);
}

// The engine bought in the shop is the speed the next day's cab drives at.
TEST_F(Shop, EngineBoughtDrivesTheNextDayFaster) {
    profile->totalScore = 1000000;
    store.zapisz("Ala");
    const float before = cabServices->getEngineSpeed();
    screen.prepare();
    click(screen.panele[2]->item->id, 0);
    screen.buy();
    screen.leave();
    EXPECT_GT(cabServices->getEngineSpeed(), before);
}

// On the first day of the first stage there is no shop: the upgrades are those
// of the file, nothing is saved, no assistant is handed over (a handover here,
// with no map, would switch the marked one off), and the snapshots are of this day.
TEST_F(Shop, FirstDayHasNoShopButTakesTheSnapshots) {
    TAssManager vehicles;
    vehicles.asystenci[0].aktywny = 1;
    map.stage = 1;
    map.aktualnyLevel = 1;
    owned.improv[0] = 2;
    profile->totalScore = 700;
    store.zapisz("Ala");
    owned.improv[0] = 4;  // not in the file
    profile->totalScore = 900;
    {
        HeldGlobal heldVehicles(assManager, &vehicles);
        levelEffects->runShop();
    }
    EXPECT_EQ(vehicles.asystenci[0].aktywny, 1);
    EXPECT_EQ(owned.improv[0], 2);
    EXPECT_EQ(owned.kasaKopia, 900);
    owned.improv[0] = 3;
    levelServices.restoreShopCopies();
    EXPECT_EQ(owned.improv[0], 2);
    EXPECT_EQ(profile->totalScore, 900);
}

// A program folder without the item frames: one message per missing frame, in
// order, on the error output when headless; the shop still builds and draws.
TEST_F(Shop, MissingItemFramesAreReportedAndTheShopGoesOn) {
    TempFolder content{"vantro-shop"};
    std::filesystem::create_directories(content.file("data"));
    std::filesystem::copy_file(contentData("texts.txt"), content.file("data/texts.txt"));
    content.linkGameFonts();
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(content.path);
    std::string errors;
    platform::setDiagnosticSink([&](platform::DiagnosticStream stream, const std::string& text) {
        if (stream == platform::DiagnosticStream::err) errors += text;
    });
    TShopScreen bare;
    bare.setup();
    platform::setDiagnosticSink(nullptr);
    std::filesystem::current_path(before);

    const auto unavailable = errors.find("UNAVAILABLE SMALL NOT PRESENT!");
    const auto normal = errors.find("NORMAL_ITEM SMALL NOT PRESENT!");
    const auto over = errors.find("OVER_ITEM SMALL NOT PRESENT!");
    ASSERT_NE(over, std::string::npos) << errors;
    EXPECT_LT(unavailable, normal);
    EXPECT_LT(normal, over);
    bare.prepare();
    if (openHeadlessDisplay()) bare.draw();
    EXPECT_EQ(bare.buyButton->txt, owned.txtBuy);  // power-ups: nothing affordable
}

// A failed save's notice over the shop: its band hides neither the window's
// title above the tabs nor any text or button the shop draws (the cash, the
// prices, the captions, Play). Across the top it once hid the title.
TEST_F(Shop, TheFailedSaveNoticeLeavesTheShopReadable) {
    ASSERT_TRUE(openHeadlessDisplay());
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(VANTRO_GAME_DIR);
    TShopScreen full;
    full.setup();
    std::filesystem::current_path(before);
    full.prepare();
    platform::recordDrawnTexts(true);
    full.draw();
    platform::finishDrawnTextFrame();
    const std::vector<platform::DrawnText> texts(platform::lastFrameTexts().begin(), platform::lastFrameTexts().end());
    platform::recordDrawnTexts(false);
    ASSERT_FALSE(texts.empty());

    const platform::Box band = saveNoticeBand("shop");
    auto apart = [&](const platform::Box& b) {
        return band.right <= b.left || b.right <= band.left || band.bottom <= b.top || b.bottom <= band.top;
    };
    const platform::Box title{67, 26, 733, 85};  // the window's top, above its tabs
    EXPECT_TRUE(apart(title));
    for (const platform::DrawnText& t : texts) {
        EXPECT_TRUE(apart({t.left, t.top, t.right, t.bottom})) << t.start;
        if (t.captions) {
            EXPECT_TRUE(apart(t.button)) << "the button of " << t.start;
        }
    }
    EXPECT_LE(band.bottom, 600.0f);
}
