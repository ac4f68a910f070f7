// The owned upgrades: the catalogue's modifier tables at the owned levels,
// the progress file's upgrades group, and buying and selling in the shop.
#include "player/upgrade_manager.h"

#include <algorithm>

#include "frame/global_snd.h"
#include "frame/texts.h"
#include "player/profile.h"
#include "player/profile_keys.h"

TUpgradeManager* upgradeManager = nullptr;

namespace {

const char* const upgradesGroup = "profile::upgrades";
const char* const improvementKeys[4] = {"Gas", "Seats", "Engine", "Tires"};

std::string textOf(const TSCDoc& doc, const TTxtFile& texts, const std::string& key) {
    return getText(texts, GetTSCInt(doc, "upgrades", key));
}

// Power-up id 36 can be held at most twice and every other id three times. getFromTSC, iloscOk and
// iloscMniejNizMax all use this cap.
int maxCount(int id) { return id == 36 ? 2 : 3; }

// The prefix test is on the type as stored, so it is case-sensitive.
bool isImprovement(const TUpgradeItem& item) { return item.typ.rfind("IMPROVEMENTS", 0) == 0; }

}  // namespace

// When panelChecked is set, it alone decides. Otherwise assistants 25 to 28 map to astnt[0..3] and
// tippers 33 to 36 map to tips[0..3]; improvements, power-ups and any other id report 0.
int TUpgradeItem::have() const {
    if (!upgradeManager) return 0;
    if (upgradeManager->panelChecked) return upgradeManager->panelChecked(*this) ? 1 : 0;
    if (typ == "ASSISTANTS" && id >= 25 && id <= 28) return upgradeManager->astnt[id - kFirstAssistantId];
    if (typ == "TIP" && id >= 33 && id <= 36) return upgradeManager->tips[id - kFirstTipperId];
    return 0;
}

void TUpgradeManager::loadCatalogue(const std::string& file, const std::string& textsFile, bool withImages) {
    auto texts = loadTextFile(textsFile);
    TSCDoc doc = CreateTSCFile();
    LoadTSCFile(doc, file);
    txtComfort = textOf(doc, *texts, "txtComfort");
    txtSpeed = textOf(doc, *texts, "txtSpeed");
    txtSafety = textOf(doc, *texts, "txtSafety");
    txtFuel = textOf(doc, *texts, "txtFuel");
    txtBuy = textOf(doc, *texts, "txtBuy");
    txtUpgrade = textOf(doc, *texts, "txtUpgrade");
    txtCost = textOf(doc, *texts, "cost");
    txtMoney = textOf(doc, *texts, "Available");
    // The category lists and the picked and hovered items all point into the catalogue. loadData
    // only appends to the lists, so they are emptied before it runs, and setPointers links the
    // items afterwards.
    picked = over = nullptr;
    for (UpgradeItems* list : {&improvementItems, &gasTankItems, &seatsItems, &engineItems, &tiresItems,
                               &assistantItems, &tipperItems, &powerUpItems})
        list->clear();
    TUpgradeItem::loadData(doc, *texts, withImages);
    TUpgradeItem::setPointers();
    // Each modifier table has six entries, indexed by an improvement level from 0 to 5, the range
    // getFromTSC holds levels to.
    for (int k = 0; k < 6; ++k) {
        engineSpeed[k] = GetTSCNumber(doc, "upgrades", "engineSpeed", k);
        engineFuelMod[k] = GetTSCNumber(doc, "upgrades", "engineFuel", k);
        tiresHappyBoost[k] = GetTSCNumber(doc, "upgrades", "tiresHappyBoost", k);
        tiresHappyMod[k] = GetTSCNumber(doc, "upgrades", "tiresHappyMod", k);
        seatsCostMod[k] = GetTSCNumber(doc, "upgrades", "seatsCostMod", k);
        gasTankCapacity[k] = GetTSCInt(doc, "upgrades", "gasTankCapacity", k);
    }
    for (int k = 0; k < 4; ++k) {
        categoryTexts[k] = textOf(doc, *texts, "cat" + std::to_string(k + 1));
        improvementTexts[k] = textOf(doc, *texts, "improv" + std::to_string(k + 1));
    }
}

// The keys are written in a different order from improv, where index 1 is Seats. "Assitant" must
// stay spelled exactly as getFromTSC reads it.
void TUpgradeManager::saveToTSC(const TSCDoc& doc) const {
    CreateTSCGroup(doc, "profile", "upgrades");
    SetTSCNumber(doc, upgradesGroup, "Gas", float(improv[0]));
    SetTSCNumber(doc, upgradesGroup, "Engine", float(improv[2]));
    SetTSCNumber(doc, upgradesGroup, "Tires", float(improv[3]));
    SetTSCNumber(doc, upgradesGroup, "Seats", float(improv[1]));
    for (int i = 0; i < 4; ++i) SetTSCNumber(doc, upgradesGroup, "Assitant" + std::to_string(i + 1), float(astnt[i]));
    for (int i = 0; i < 6; ++i) SetTSCNumber(doc, upgradesGroup, "PowerUp" + std::to_string(i + 1), float(pwrUps[i]));
    for (int i = 0; i < 4; ++i) SetTSCNumber(doc, upgradesGroup, "Tip" + std::to_string(i + 1), float(tips[i]));
}

// Levels index the modifier tables and counts stand for what the shop sells:
// a hand-edited file cannot reach past either, nor below none owned.
void TUpgradeManager::getFromTSC(const TSCDoc& doc) {
    // Each count is held to 0 through most. For example, Gas 7 reads as 5, and PowerUp5 (id 36)
    // stored as 3 reads as 2.
    auto owned = [&](const std::string& key, int most) { return intKeyWithin(doc, upgradesGroup, key, 0, most); };
    // The order Gas, Seats, Engine, Tires in improvementKeys matches the improv indices that
    // saveToTSC writes.
    for (int i = 0; i < 4; ++i) improv[i] = owned(improvementKeys[i], 5);
    for (int i = 0; i < 4; ++i) astnt[i] = owned("Assitant" + std::to_string(i + 1), 1);
    for (int i = 0; i < 6; ++i) pwrUps[i] = owned("PowerUp" + std::to_string(i + 1), maxCount(kPowerUpIds[i]));
    for (int i = 0; i < 4; ++i) tips[i] = owned("Tip" + std::to_string(i + 1), 1);
}

void TUpgradeManager::newProfile() {
    for (int& v : improv) v = 0;
    for (int& v : pwrUps) v = 0;
    for (int& v : astnt) v = 0;
    for (int& v : tips) v = 0;
}

// A chosen tipper from 33 to 35 that is not owned is reset to 0, and then the highest owned from
// 35 down to 33 is picked. For example, tips {1,0,1,0} with 34 chosen ends at 35. A chosen id of
// 36 is never reset or picked here.
void TUpgradeManager::checkPlayerTipper() {
    if (!profile) return;
    int& chosen = profile->wybranyTipper;
    if (chosen >= 33 && chosen <= 35 && tips[chosen - kFirstTipperId] == 0) chosen = 0;
    if (chosen != 0) return;
    for (int id = 35; id >= 33; --id)
        if (tips[id - kFirstTipperId]) {
            chosen = id;
            return;
        }
}

int TUpgradeManager::cash() const { return profile ? profile->totalScore : 0; }

// Unlike checkPlayerTipper, this scan starts at 36; it gives 0 when no tipper is owned.
int TUpgradeManager::getMaxTipper() const {
    for (int i = 3; i >= 0; --i)
        if (tips[i]) return kFirstTipperId + i;
    return 0;
}

TUpgradeItem* TUpgradeManager::getItemByLevel(int level, const UpgradeItems& list) {
    for (TUpgradeItem* item : list)
        if (item->level == level) return item;
    return nullptr;
}

// Returns 1 only for a picked power-up already at its cap; every other item gives 0.
int TUpgradeManager::iloscOk() const {
    if (!picked || powerUpSlot(picked->id) < 0) return 0;
    return pwrUps[powerUpSlot(picked->id)] >= maxCount(picked->id) ? 1 : 0;
}

int TUpgradeManager::iloscMniejNizMax() const {
    // ilosc is 0 for any type other than power-ups, so any other picked item gives 1.
    return picked && picked->ilosc() < maxCount(picked->id) ? 1 : 0;
}

// The checks run in order. An improvement item offered at level 5 is refused, a power-up is
// refused at its cap, and any other item is refused once have() reports it owned. The item is
// affordable when its price is at most the cash.
int TUpgradeManager::canBeBought() const {
    if (!picked) return 0;
    if (isImprovement(*picked) && picked->level == 5) return 0;
    const bool powerUp = picked->typ == "POWER-UPS";
    if (powerUp && iloscOk()) return 0;
    if (!powerUp && picked->have()) return 0;
    return picked->cena > cash() ? 0 : 1;
}

int TUpgradeManager::playerHaveAllUpgrades() const {
    for (int level : improv)
        if (level != 5) return 0;
    return 1;
}

const UpgradeItems* TUpgradeManager::improvementList(const TUpgradeItem& item) const {
    if (item.typ == "IMPROVEMENTS1") return &gasTankItems;
    if (item.typ == "IMPROVEMENTS2") return &seatsItems;
    if (item.typ == "IMPROVEMENTS3") return &engineItems;
    if (item.typ == "IMPROVEMENTS4") return &tiresItems;
    return nullptr;
}

int* TUpgradeManager::ownedImprovement(const TUpgradeItem& item) {
    static const char* const types[4] = {"IMPROVEMENTS1", "IMPROVEMENTS2", "IMPROVEMENTS3", "IMPROVEMENTS4"};
    for (int i = 0; i < 4; ++i)
        if (item.typ == types[i]) return &improv[i];
    return nullptr;
}

// The price of a step is that of the category's item at the level it starts from.
void TUpgradeManager::buy() {
    if (!picked) return;
    if (globalSnd) globalSnd->play_buy();
    int price = picked->cena;
    const int id = picked->id;
    // ownedImprovement and improvementList match the same four types, so improvementList is never
    // null here. The price is that of the category item at the level before the step: owning 2
    // charges the level-2 item and leaves 3 owned. When no item is found, the picked price is
    // used.
    if (int* owned = ownedImprovement(*picked)) {
        const TUpgradeItem* step = getItemByLevel(*owned, *improvementList(*picked));
        *owned = std::min(*owned + 1, 5);
        price = step ? step->cena : price;
    } else if (picked->typ == "ASSISTANTS" && id >= 25 && id <= 28) {
        astnt[id - kFirstAssistantId] = 1;
        setActualAssistant(id);
    } else if (picked->typ == "TIP" && id >= 33 && id <= 36) {
        tips[id - kFirstTipperId] = 1;
        setActualTipper(id);
    } else if (picked->typ == "POWER-UPS" && powerUpSlot(id) >= 0) {
        ++pwrUps[powerUpSlot(id)];
    }
    // Without a profile the purchase still changes the owned counts, but nothing is charged.
    if (profile) profile->totalScore -= price;
}

// The refund is the full price of the step undone.
void TUpgradeManager::sell() {
    if (!picked) return;
    int* owned = ownedImprovement(*picked);
    // Selling an improvement at level 0 returns before any sound or refund.
    if (owned && *owned == 0) return;
    if (globalSnd) globalSnd->play_sell();
    int refund = picked->cena;
    const int id = picked->id;
    if (owned) {
        --*owned;
        // The lookup uses the level after the decrement, so the refund matches what buy charged.
        // For example, going from 3 to 2 refunds the level-2 item.
        const TUpgradeItem* step = getItemByLevel(*owned, *improvementList(*picked));
        refund = step ? step->cena : refund;
    } else if (picked->typ == "ASSISTANTS" && id >= 25 && id <= 28) {
        astnt[id - kFirstAssistantId] = 0;
        // Selling the chosen assistant leaves none chosen (-1). Selling the chosen tipper falls
        // back to the highest tipper still owned, or 0.
        if (profile && profile->wybranyAssistant == id) profile->wybranyAssistant = -1;
    } else if (picked->typ == "TIP" && id >= 33 && id <= 36) {
        tips[id - kFirstTipperId] = 0;
        if (profile && profile->wybranyTipper == id) profile->wybranyTipper = getMaxTipper();
    } else if (picked->typ == "POWER-UPS" && powerUpSlot(id) >= 0) {
        int& count = pwrUps[powerUpSlot(id)];
        // The count never drops below 0.
        count = std::max(0, count - 1);
    }
    if (profile) profile->totalScore += refund;
}

void TUpgradeManager::setActualAssistant(int id) {
    if (profile) profile->wybranyAssistant = id;
    if (globalSnd) globalSnd->gui_picked_assistant(id);
}

void TUpgradeManager::setActualTipper(int id) {
    if (profile) profile->wybranyTipper = id;
    if (globalSnd) globalSnd->gui_picked_tipper(id);
}

// All three documents are rebuilt from the same current upgrades, each under a fresh profile
// group. The cash is kept apart, in kasaKopia.
void TUpgradeManager::takeSnapshots(int profileCash) {
    for (TSCDoc* snapshot : {&danePomocnicze, &kopia, &logData}) {
        *snapshot = CreateTSCFile();
        CreateTSCGroup(*snapshot, "", "profile");
        saveToTSC(*snapshot);
    }
    kasaKopia = profileCash;
}

// Before the first snapshot the owned upgrades have nothing to go back to.
void TUpgradeManager::restoreSnapshots() {
    // This reads danePomocnicze and saves, then reads kopia, puts back the snapshot cash and saves
    // again.
    if (!danePomocnicze || !profile) return;
    getFromTSC(danePomocnicze);
    profiles->zapisz("");
    getFromTSC(kopia);
    profile->totalScore = kasaKopia;
    profiles->zapisz("");
}
