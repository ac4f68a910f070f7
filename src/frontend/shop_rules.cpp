// The shop's rules: tabs and their panels, picking and the double click that
// buys, the trade mode that drives the buttons, and the money text.
#include <algorithm>

#include "frame/my_button.h"
#include "frame/mouse.h"
#include "frontend/money_text.h"
#include "frontend/shop_screen.h"
#include "player/profile.h"
#include "player/upgrade_manager.h"

namespace {

// A second press on the already picked item buys it only when it comes within this many
// milliseconds of the press that is remembered in time.
constexpr uint32_t kDoubleClickMs = 1000;

// A panel's place on screen, given by its top-left corner. For improvements the id is a category
// index into improv and improvementList, not an item id.
struct Place {
    int id, x, y;
};
// SETLIST_tips reads tips at each id minus kFirstTipperId, so these ids must stay in step with
// that offset; the assistant ids below pair with kFirstAssistantId in the same way.
const Place tipperPlaces[] = {{33, 116, 140}, {34, 343, 140}, {35, 116, 354}};
const Place assistantPlaces[] = {{25, 116, 140}, {26, 343, 140}, {27, 116, 354}, {28, 343, 354}};
// pickImprovement maps power-up ids back to panels by this exact order: 29→0, 30→1, 31→2, 32→3,
// 36→4, 37→5. Reorder both together or picks land on the wrong panel.
const Place powerUpPlaces[] = {{29, 195, 320}, {30, 266, 320}, {31, 125, 200},
                               {32, 196, 200}, {36, 267, 200}, {37, 338, 200}};
// Gas tank, seats, engine, tyres: the improvement lists in the owned arrays' order.
const Place improvementPlaces[] = {{0, 97, 122}, {1, 365, 132}, {2, 366, 345}, {3, 94, 344}};
// The type's index is the panel index and the category index. IMPROVEMENTS1 is the gas tank at
// panel 0, and IMPROVEMENTS3 is the engine at panel 2.
const char* const improvementTypes[4] = {"IMPROVEMENTS1", "IMPROVEMENTS2", "IMPROVEMENTS3", "IMPROVEMENTS4"};

// The category must be 0 to 3, since nothing checks the range. Callers pass the ids from
// improvementPlaces.
const UpgradeItems& improvementList(int category) {
    const UpgradeItems* lists[4] = {&gasTankItems, &seatsItems, &engineItems, &tiresItems};
    return *lists[category];
}

// The index is the tab number: improvements, tippers, assistants, power-ups. setZakladka rejects
// anything outside 0 to 3 before calling this.
const UpgradeItems& tabList(int index) {
    const UpgradeItems* lists[4] = {&improvementItems, &tipperItems, &assistantItems, &powerUpItems};
    return *lists[index];
}

// The item of an id in the tab's own list: the panel stays empty without one.
TUpgradeItem* itemIn(const UpgradeItems& list, int id) {
    // A linear search where the first entry with the id wins. Every entry is dereferenced, so the
    // list must hold no null pointers.
    auto it = std::find_if(list.begin(), list.end(), [id](const TUpgradeItem* item) { return item->id == id; });
    return it == list.end() ? nullptr : *it;
}

// A price equal to the cash counts as affordable.
bool affordable(const TUpgradeItem& item) { return item.cena <= upgradeManager->cash(); }

}  // namespace

// size selects the row of panelFrames: 1 for the item tabs and 2 for power-ups. checked and known
// keep their defaults until the caller sets them.
std::shared_ptr<TItemPanel> TItemPanel::createNormalPanel(TUpgradeItem* item, int size, int x, int y) {
    auto panel = std::make_shared<TItemPanel>();
    panel->item = item;
    panel->size = size;
    panel->x = x;
    panel->y = y;
    return panel;
}

// over is cleared first, so a panel that cannot be hovered never keeps last frame's highlight. The
// strict comparisons leave the frame's edge pixels outside.
void TItemPanel::update() {
    over = 0;
    if (!canBeOver()) return;
    const platform::Image& frame = panelFrames[size][0];
    over = mouse->x > x && mouse->x < x + platform::imageWidth(frame) && mouse->y > y &&
           mouse->y < y + platform::imageHeight(frame);
}

// For example, index 2 gives x 183 from the tabs' left edge at 87, and tabN 1 selects the middle
// hover image. The first tab takes the left hover image and the last tab takes the right one.
std::shared_ptr<TZakladka> TZakladka::createZakladka(int index) {
    static const int offsets[4] = {0, 91, 183, 270};
    auto tab = std::make_shared<TZakladka>();
    tab->n = index;
    tab->name = categoryTexts[index];
    tab->img = platform::loadImage("gfx/shop/new/shop_tab" + std::to_string(index) + ".png");
    tab->x = offsets[index];
    tab->tabN = index == 0 ? 0 : index == 3 ? 2 : 1;
    return tab;
}

// The shown tab never reports over, so pressing it again does nothing. Each hit box is 92 by 32
// pixels.
void TZakladka::update(bool shown) {
    const int left = 87 + x, top = 85;
    over = !shown && mouse->x > left && mouse->x < left + 92 && mouse->y > top && mouse->y < top + 32;
}

// An out-of-range index, or a tab not yet created by _setupGFX, leaves the shop unchanged.
void TShopScreen::setZakladka(int index) {
    if (index < 0 || index > 3 || !zakladka[index]) return;
    wybranaZakladka = zakladka[index].get();
    setList(tabList(index));
}

// Panels and the pick are dropped first, so nothing points into the previous list. picked is
// cleared last, after checkItem, and reselect sets it again.
void TShopScreen::setList(const UpgradeItems& list) {
    lista = &list;
    panele.clear();
    pickedPanel = nullptr;
    if (buyButton) buyButton->txt = shownTab() == improvementsTab ? upgradeManager->txtUpgrade : upgradeManager->txtBuy;
    switch (shownTab()) {
    case improvementsTab: SETLIST_Improvements(); break;
    case tippersTab: SETLIST_tips(); break;
    case assistantsTab: SETLIST_Assistants(); break;
    // This branch also serves any tab value other than the three named.
    default: SETLIST_PowerUps(); break;
    }
    for (auto& panel : panele) checkItem(*panel);
    upgradeManager->picked = nullptr;
}

// The bool becomes the panel's int flag, either 1 or 0.
void TShopScreen::addPanel(TUpgradeItem* item, int size, int x, int y, bool checked) {
    auto panel = TItemPanel::createNormalPanel(item, size, x, y);
    panel->checked = checked ? 1 : 0;
    panele.push_back(panel);
}

// Each panel shows the item at the owned level of its category, so a rebuild after a trade shows
// the new level. When getItemByLevel finds nothing, the panel stays empty.
void TShopScreen::SETLIST_Improvements() {
    for (const Place& p : improvementPlaces)
        addPanel(TUpgradeManager::getItemByLevel(upgradeManager->improv[p.id], improvementList(p.id)), 1, p.x, p.y,
                 false);
}

void TShopScreen::SETLIST_tips() {
    for (const Place& p : tipperPlaces)
        addPanel(itemIn(*lista, p.id), 1, p.x, p.y, upgradeManager->tips[p.id - kFirstTipperId] != 0);
}

void TShopScreen::SETLIST_Assistants() {
    for (const Place& p : assistantPlaces)
        addPanel(itemIn(*lista, p.id), 1, p.x, p.y, upgradeManager->astnt[p.id - kFirstAssistantId] != 0);
}

// A power-up counts as checked while at least one is owned.
void TShopScreen::SETLIST_PowerUps() {
    for (const Place& p : powerUpPlaces)
        addPanel(itemIn(*lista, p.id), 2, p.x, p.y, upgradeManager->pwrUps[powerUpSlot(p.id)] > 0);
}

// This only clears known, for items above the current level, and never sets it back. It relies on
// setList building fresh panels each time.
void TShopScreen::checkItem(TItemPanel& panel) const {
    if (panel.item && upgradeManager->level < panel.item->available) panel.known = 0;
}

// A double click buys; the buying click leaves the click time as it was.
void TShopScreen::pickPanel(TUpgradeItem* item, TItemPanel* panel, uint32_t now) {
    TUpgradeManager& m = *upgradeManager;
    // Example: a pick at 5000 ms followed by a press at 5600 ms gives 600 < 1000, so the item is
    // bought. The unsigned subtraction stays correct across a wrap of the clock.
    if (item == m.picked && now - time < kDoubleClickMs && m.canBeBought()) {
        buy();
        return;
    }
    // Pressing an owned assistant or tipper also makes it the active one.
    if (panel->checked && shownTab() == assistantsTab) m.setActualAssistant(item->id);
    if (panel->checked && shownTab() == tippersTab) m.setActualTipper(item->id);
    m.picked = item;
    pickedPanel = panel;
    time = now;
}

// The panel of the item: its category for an improvement, else by its id.
void TShopScreen::pickImprovement(const TUpgradeItem& selected) {
    int index = -1;
    for (int i = 0; i < 4; ++i)
        if (selected.typ == improvementTypes[i]) index = i;
    const int id = selected.id;
    if (index < 0 && selected.typ == "ASSISTANTS") index = id - kFirstAssistantId;
    if (index < 0 && selected.typ == "TIP") index = id - kFirstTipperId;
    // For example, id 31 gives panel 2 and id 37 gives panel 5.
    if (index < 0 && selected.typ == "POWER-UPS") index = id == 36 ? 4 : id == 37 ? 5 : id - 29;
    if (index < 0 || index >= int(panele.size())) return;
    pickedPanel = panele[index].get();
    upgradeManager->picked = pickedPanel->item;
}

// The result is 1 when some shown panel's item is affordable and not every upgrade is owned. It
// looks only at the panels currently built.
int TShopScreen::playerCanBuyUpgrade() const {
    if (upgradeManager->playerHaveAllUpgrades()) return 0;
    for (const auto& panel : panele)
        if (panel->item && affordable(*panel->item)) return 1;
    return 0;
}

// Example: on the improvements tab, level 3 with enough cash gives BUY-AND-SELL, and level 0
// without cash gives WATCH. On the power-ups tab, when the item can be paid for but is already at
// the maximum, the result is ONLY-SELL.
std::string TShopScreen::getTypDzialania() const {
    const TUpgradeItem* item = upgradeManager->picked;
    if (!item || !pickedPanel) return "WATCH";
    const bool checked = pickedPanel->checked != 0, canPay = affordable(*item);
    const int tab = shownTab();
    if (checked && tab != powerUpsTab) return "ONLY-SELL";
    if (tab == improvementsTab) {
        if (item->level == 0) return canPay ? "ONLY-BUY" : "WATCH";
        if (item->level < 5) return canPay ? "BUY-AND-SELL" : "ONLY-SELL";
        return "ONLY-SELL";
    }
    if (tab == powerUpsTab) {
        if (!canPay) return checked ? "ONLY-SELL" : "WATCH";
        if (upgradeManager->iloscMniejNizMax()) return checked ? "BUY-AND-SELL" : "ONLY-BUY";
        return "ONLY-SELL";
    }
    return canPay ? "ONLY-BUY" : "WATCH";
}

// The amount is formatted by groupedAmount and prefixed with a dollar sign.
std::string TShopScreen::getCashTxt(int amount) { return "$" + groupedAmount(amount); }

// After a trade the panels follow the owned state and the same item stays selected.
void TShopScreen::reselect() {
    const TUpgradeItem* item = upgradeManager->picked;
    if (!item) return;
    setList(*lista);
    pickImprovement(*item);
}

void TShopScreen::buy() {
    upgradeManager->buy();
    reselect();
}

void TShopScreen::sell() {
    upgradeManager->sell();
    reselect();
}

// Both developer cheats do nothing without a loaded profile.
void TShopScreen::cheat() {
    if (profile) profile->totalScore += 5000;
}

void TShopScreen::cheat2() {
    if (profile) profile->totalScore += 500000;
}
