// The player's owned upgrades and their effects: improvement levels,
// assistants, tippers and power-up counts, the modifier tables the level
// reads, trading in the shop and the snapshots a restarted day puts back.
#pragma once
#include <functional>
#include <string>

#include "frame/tsc.h"
#include "player/upgrade_item.h"

class TUpgradeManager {
public:
    int improv[4] = {};  // gas tank, seats, engine, tyres: 0 to 5
    int pwrUps[6] = {};  // counts of the power-ups 29, 30, 31, 32, 36, 37
    int astnt[4] = {};   // assistants 25 to 28 owned
    int tips[4] = {};    // tippers 33 to 36 owned
    int level = 0, stage = 0;
    // Until the catalogue is read, every level behaves as the plain cab.
    float engineSpeed[6] = {1, 1, 1, 1, 1, 1};
    float engineFuelMod[6] = {0.03f, 0.03f, 0.03f, 0.03f, 0.03f, 0.03f};
    float tiresHappyBoost[6] = {};
    float tiresHappyMod[6] = {1, 1, 1, 1, 1, 1};
    float seatsCostMod[6] = {1, 1, 1, 1, 1, 1};
    int gasTankCapacity[6] = {100, 100, 100, 100, 100, 100};
    TUpgradeItem* picked = nullptr;  // the shop's selected item
    TUpgradeItem* over = nullptr;
    std::string txtCost, txtMoney, txtComfort, txtSpeed, txtSafety, txtFuel, txtBuy, txtUpgrade;
    TSCDoc danePomocnicze, logData, kopia;
    int kasaKopia = 0;
    // Whether the tab shown holds an item checked as owned; the shop's panels
    // answer it, and without them ownership is read from the owned state.
    std::function<bool(const TUpgradeItem&)> panelChecked;

    // Reads the catalogue, its captions and the modifier tables.
    void loadCatalogue(const std::string& file = "data/upgrades.tsc", const std::string& textsFile = "data/texts.txt",
                       bool withImages = true);

    // The cash the shop trades with: the current player's own, held nowhere else.
    int cash() const;

    float getTankCapacity() const { return float(gasTankCapacity[improv[0]]); }
    float getSeatsCostMod() const { return seatsCostMod[improv[1]]; }
    float getEngineSpeed() const { return engineSpeed[improv[2]]; }
    float getEngineFuelUsage() const { return engineFuelMod[improv[2]]; }
    float getTiresHappyMod() const { return tiresHappyMod[improv[3]]; }
    float getTiresHappyBoost() const { return tiresHappyBoost[improv[3]]; }

    void saveToTSC(const TSCDoc& doc) const;
    void getFromTSC(const TSCDoc& doc);
    void newProfile();
    void checkPlayerTipper();
    int getMaxTipper() const;
    static TUpgradeItem* getItemByLevel(int level, const UpgradeItems& list);
    static TUpgradeItem* getItemById(int id) { return TUpgradeItem::getItemById(id); }
    int canBeBought() const;
    int iloscOk() const;
    int iloscMniejNizMax() const;
    int canBeSelled() const { return 1; }
    int playerHaveAllUpgrades() const;
    void buy();
    void sell();
    void setActualAssistant(int id);
    void setActualTipper(int id);

    // The three snapshots of the owned upgrades and the cash, taken when the
    // shop opens (and on the first day, which has no shop), and putting them
    // back for a restarted day.
    void takeSnapshots(int profileCash);
    void restoreSnapshots();

private:
    int* ownedImprovement(const TUpgradeItem& item);
    const UpgradeItems* improvementList(const TUpgradeItem& item) const;
    bool ownedPanel(const TUpgradeItem& item) const;
};

extern TUpgradeManager* upgradeManager;
