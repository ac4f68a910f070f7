// The upgrade catalogue and the owned upgrades: the modifiers at the owned
// levels, trading in the shop, and the snapshots a restarted day goes back to.
#include <gtest/gtest.h>

#include "file_bytes.h"
#include "gameplay/level_services.h"
#include "gameplay/tips.h"
#include "profile_fixture.h"

class Upgrades : public ProfileStoreTest {
protected:
    void SetUp() override {
        ProfileStoreTest::SetUp();
        owned.loadCatalogue(contentData("upgrades.tsc"), contentData("texts.txt"), false);
        store.stworzNowy("Ala");
    }
    void pick(int id) { owned.picked = TUpgradeItem::getItemById(id); }
    // An improvement's item at its level, as the shop's panel offers it.
    void pickImprovement(const UpgradeItems& list, int level) {
        owned.picked = TUpgradeManager::getItemByLevel(level, list);
    }
};

// The developer's reload in the shop reads the catalogue again while the
// level's power-up buttons point into it: every item stays where it stood,
// also one the new reading lacks.
TEST_F(Upgrades, ReadingTheCatalogueAgainLeavesNoPointerBehind) {
    TUpgradeItem* const iceCream = TUpgradeItem::getItemById(32);
    TUpgradeItem* const turbo = TUpgradeItem::getItemById(37);
    ASSERT_NE(iceCream, nullptr);
    ASSERT_NE(turbo, nullptr);
    const std::string turboName = turbo->name;
    std::string text = fileBytes(contentData("upgrades.tsc"));
    const std::string turboId = "id = 37";
    ASSERT_NE(text.find(turboId), std::string::npos);
    text.replace(text.find(turboId), turboId.size(), "id = 137");
    owned.loadCatalogue(folder.write("upgrades.tsc", text), contentData("texts.txt"), false);
    EXPECT_EQ(TUpgradeItem::getItemById(32), iceCream);
    EXPECT_EQ(iceCream->id, 32);
    EXPECT_EQ(TUpgradeItem::getItemById(37), nullptr);
    EXPECT_EQ(turbo->name, turboName);  // read, not freed
    owned.loadCatalogue(contentData("upgrades.tsc"), contentData("texts.txt"), false);
    EXPECT_EQ(TUpgradeItem::getItemById(37), turbo);
}

TEST_F(Upgrades, CatalogueHoldsEveryKindAndTheGettersReadTheOwnedLevel) {
    EXPECT_GE(upgradeItems.size(), 37u);
    for (const UpgradeItems* list : {&gasTankItems, &seatsItems, &engineItems, &tiresItems})
        for (int level = 0; level <= 5; ++level) EXPECT_NE(TUpgradeManager::getItemByLevel(level, *list), nullptr);
    for (int id : {25, 26, 27, 28, 33, 34, 35, 29, 30, 31, 32, 36, 37}) EXPECT_NE(TUpgradeItem::getItemById(id), nullptr);
    EXPECT_EQ(assistantItems.size(), 4u);
    EXPECT_EQ(tipperItems.size(), 3u);
    EXPECT_EQ(powerUpItems.size(), 6u);
    EXPECT_EQ(gasTankItems[1]->prevItem, gasTankItems[0]);
    EXPECT_FALSE(categoryTexts[3].empty());

    EXPECT_EQ(owned.getTankCapacity(), 100.0f);  // the plain cab's
    EXPECT_EQ(owned.getEngineFuelUsage(), 0.03f);
    owned.improv[0] = 2;
    owned.improv[2] = 5;
    EXPECT_EQ(owned.getTankCapacity(), float(owned.gasTankCapacity[2]));
    EXPECT_EQ(owned.getEngineSpeed(), owned.engineSpeed[5]);
}

// Each power-up is sold under the name, words and picture of what it does:
// the shop once offered the ice cream as "Turbo" and the turbo as "Full tank".
TEST_F(Upgrades, EveryPowerUpIsNamedForWhatItDoes) {
    const struct {
        int id;
        const char* name;
        const char* saying;  // a phrase its description must hold
    } kinds[] = {{29, "Radio advert", "every passenger wants to go there"},
                 {30, "Hot spot", "double"},
                 {31, "Magic music", "cheer up one step"},
                 {32, "Ice cream", "waiting passenger cheers up"},
                 {36, "Gas", "tank is filled"},
                 {37, "Turbo", "twice as fast"}};
    for (const auto& kind : kinds) {
        const TUpgradeItem* item = TUpgradeItem::getItemById(kind.id);
        ASSERT_NE(item, nullptr) << kind.id;
        EXPECT_EQ(item->name, kind.name) << kind.id;
        EXPECT_NE(item->opis.find(kind.saying), std::string::npos) << kind.id << ": " << item->opis;
        EXPECT_EQ(item->imgURL, "gfx/shop/items/powerup" + std::to_string(kind.id) + ".png") << kind.id;
    }
}

// Each tipper is sold under the name, words and picture of the way its coins move:
// the shop once sold them as copper, silver and gold coins while they gave
// parachutes, balloons and a magnet.
TEST_F(Upgrades, EveryTipperIsNamedForWhatItDoes) {
    const struct {
        int id;
        const char* name;
        const char* saying;  // a phrase its description must hold
        const char* mode;    // how its coins move in play
    } kinds[] = {{33, "Parachute tipper", "parachute", "PARACHUTE"},
                 {34, "Balloon tipper", "balloon", "BALOON"},
                 {35, "Magnet tipper", "magnet", "MAGNET"}};
    for (const auto& kind : kinds) {
        const TUpgradeItem* item = TUpgradeItem::getItemById(kind.id);
        ASSERT_NE(item, nullptr) << kind.id;
        EXPECT_EQ(item->name, kind.name) << kind.id;
        EXPECT_NE(item->opis.find(kind.saying), std::string::npos) << kind.id << ": " << item->opis;
        EXPECT_EQ(TTips::checkTipper(kind.id), kind.mode) << kind.id;
        EXPECT_EQ(item->imgURL, "gfx/shop/items/tipper" + std::to_string(kind.id) + ".png") << kind.id;
        for (const char* coin : {"copper", "silver", "gold"})
            EXPECT_EQ(item->opis.find(coin), std::string::npos) << kind.id << " promises " << coin << " coins";
    }
}

TEST_F(Upgrades, BuyingAndSellingFollowTheShopsRules) {
    profile->totalScore = 100000;
    // An improvement bought at level 4 reaches 5; its level-5 item cannot be bought.
    owned.improv[3] = 4;
    pickImprovement(tiresItems, 4);
    const int stepPrice = owned.picked->cena;
    owned.buy();
    EXPECT_EQ(owned.improv[3], 5);
    EXPECT_EQ(owned.cash(), 100000 - stepPrice);
    pickImprovement(tiresItems, 5);
    EXPECT_EQ(owned.canBeBought(), 0);
    owned.sell();  // the step undone is refunded in full
    EXPECT_EQ(owned.improv[3], 4);
    EXPECT_EQ(owned.cash(), 100000);

    // Power-ups stop at 3, the gas (36) at 2.
    for (int id : {29, 36}) {
        pick(id);
        int bought = 0;
        while (owned.canBeBought()) {
            ASSERT_LT(bought, 10) << "power-up " << id;
            owned.buy();
            ++bought;
        }
        EXPECT_EQ(bought, id == 36 ? 2 : 3) << "power-up " << id;
        EXPECT_EQ(owned.picked->ilosc(), bought);
    }

    // Tippers: the chosen one sold falls back to the best owned, then none.
    for (int id : {33, 35}) {
        pick(id);
        owned.buy();
    }
    EXPECT_EQ(profile->wybranyTipper, 35);
    pick(35);
    EXPECT_EQ(owned.canBeBought(), 0);  // owned already
    owned.sell();
    EXPECT_EQ(profile->wybranyTipper, 33);
    pick(33);
    owned.sell();
    EXPECT_EQ(profile->wybranyTipper, 0);

    // The chosen assistant sold leaves none chosen.
    pick(27);
    owned.buy();
    EXPECT_EQ(profile->wybranyAssistant, 27);
    owned.sell();
    EXPECT_EQ(profile->wybranyAssistant, -1);

    pick(25);
    profile->totalScore = owned.picked->cena - 1;
    EXPECT_EQ(owned.canBeBought(), 0);  // too dear
}

TEST_F(Upgrades, ChosenTipperIsKeptValid) {
    struct Case {
        int chosen;
        int tips[4];
        int expected;
    } cases[] = {{34, {1, 0, 0, 0}, 33}, {0, {1, 1, 1, 0}, 35}, {0, {0, 0, 0, 0}, 0}, {34, {0, 1, 0, 0}, 34}};
    for (const Case& c : cases) {
        profile->wybranyTipper = c.chosen;
        std::copy(std::begin(c.tips), std::end(c.tips), owned.tips);
        owned.checkPlayerTipper();
        EXPECT_EQ(profile->wybranyTipper, c.expected) << "chosen " << c.chosen;
    }
}

// A retry goes back to the cash and upgrades of the latest snapshots, and saves them.
TEST_F(Upgrades, RestartGoesBackToTheSnapshotsOfThisDay) {
    LevelServices services;
    owned.improv[0] = 1;
    profile->totalScore = 500;
    owned.takeSnapshots(profile->totalScore);  // an earlier visit
    profile->totalScore = 900;
    owned.improv[0] = 2;
    owned.takeSnapshots(profile->totalScore);  // the day about to be played
    owned.improv[0] = 3;
    profile->totalScore = 100;
    services.restoreShopCopies();
    EXPECT_EQ(owned.improv[0], 2);
    EXPECT_EQ(profile->totalScore, 900);
    store.wgraj("Ala");
    EXPECT_EQ(profile->totalScore, 900);  // and saved
    EXPECT_EQ(owned.improv[0], 2);
}
