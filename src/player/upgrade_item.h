// The shop's catalogue: one TUpgradeItem per entry of "data/upgrades.tsc",
// the item lists by category and the caption texts of the shop's tabs.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "frame/tsc.h"
#include "platform/draw.h"

class TUpgradeItem {
public:
    TUpgradeItem* prevItem = nullptr;
    TUpgradeItem* nextItem = nullptr;
    int id = 0;
    std::string typ;
    int hx = 0, hy = 0;
    int level = 0;      // the owned level an improvement item is offered at
    int stage = 0;
    int available = 0;  // first day the shop shows it as known
    float cap = 0;
    int stat = 0;
    std::string name, opis;
    int cena = 0;  // price
    int p = 0, n = 0;  // ids of the previous and next items
    platform::Image img;
    std::string imgURL;

    // 1 when the shop's tab shown holds this item checked as owned.
    int have() const;
    // Owned count: a power-up's, 0 for any other type.
    int ilosc() const;

    static TUpgradeItem* getItemById(int id);
    static void setPointers();
    // Reads every item group of the catalogue; the texts resolve the text numbers.
    static void loadData(const TSCDoc& doc, const class TTxtFile& texts, bool withImages = true);
};

using UpgradeItems = std::vector<TUpgradeItem*>;

// Every item owns its place in upgradeItems; the others list the same items by category.
extern std::vector<std::unique_ptr<TUpgradeItem>> upgradeItems;
extern UpgradeItems improvementItems, gasTankItems, seatsItems, engineItems, tiresItems, assistantItems,
    tipperItems, powerUpItems;
extern std::string categoryTexts[4];     // the shop tabs' captions
extern std::array<std::string, 4> improvementTexts;  // gas tank, seats, engine, tyres

// Shop item ids the program relies on.
constexpr int kFirstAssistantId = 25;
constexpr int kFirstTipperId = 33;
constexpr int kPowerUpIds[6] = {29, 30, 31, 32, 36, 37};
// The power-up slot (0 to 5) of a shop id, -1 for ids that are not power-ups.
int powerUpSlot(int id);
