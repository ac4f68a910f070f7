// Reading the shop's catalogue into its item lists.
#include "player/upgrade_item.h"

#include <algorithm>
#include <cctype>

#include "frame/texts.h"
#include "player/upgrade_manager.h"

std::vector<std::unique_ptr<TUpgradeItem>> upgradeItems;
UpgradeItems improvementItems, gasTankItems, seatsItems, engineItems, tiresItems, assistantItems, tipperItems,
    powerUpItems;
std::string categoryTexts[4];
std::array<std::string, 4> improvementTexts;

namespace {

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

// The category list an item type joins, null for a type of no category.
UpgradeItems* categoryList(const std::string& type) {
    // The caller passes the type upper-cased, so "improvements1" in the catalogue still joins
    // gasTankItems. Every other type, IMPROVEMENTS5 included, gets null and joins no category
    // list.
    if (type == "IMPROVEMENTS1") return &gasTankItems;
    if (type == "IMPROVEMENTS2") return &seatsItems;
    if (type == "IMPROVEMENTS3") return &engineItems;
    if (type == "IMPROVEMENTS4") return &tiresItems;
    if (type == "ASSISTANTS") return &assistantItems;
    if (type == "TIP") return &tipperItems;
    if (type == "POWER-UPS") return &powerUpItems;
    return nullptr;
}

// name and opis hold text numbers that are resolved through texts. The image is loaded only when
// withImages is set; otherwise img keeps its default while imgURL is still read. prevItem and
// nextItem stay null here.
std::unique_ptr<TUpgradeItem> readItem(const TSCDoc& doc, const TTxtFile& texts, const std::string& g,
                                       bool withImages) {
    auto item = std::make_unique<TUpgradeItem>();
    item->id = GetTSCInt(doc, g, "id");
    item->cap = GetTSCNumber(doc, g, "capacity");
    item->level = GetTSCInt(doc, g, "level");
    item->stage = GetTSCInt(doc, g, "stage");
    item->name = getText(texts, GetTSCInt(doc, g, "name"));
    item->opis = getText(texts, GetTSCInt(doc, g, "opis"));
    item->cena = GetTSCInt(doc, g, "price");
    item->n = GetTSCInt(doc, g, "next");
    item->p = GetTSCInt(doc, g, "prev");
    item->stat = GetTSCInt(doc, g, "stat");
    item->imgURL = GetTSCString(doc, g, "gfx");
    if (withImages) item->img = platform::loadImage(item->imgURL, platform::IMG_FILTER);
    item->available = GetTSCInt(doc, g, "available");
    item->typ = GetTSCString(doc, g, "type");
    return item;
}

}  // namespace

// A linear scan of kPowerUpIds: id 36 gives slot 4, and 33 gives -1.
int powerUpSlot(int id) {
    for (int i = 0; i < 6; ++i)
        if (kPowerUpIds[i] == id) return i;
    return -1;
}

int TUpgradeItem::ilosc() const {
    const int slot = powerUpSlot(id);
    // Unlike loadData, this compares the type exactly as stored, so "power-ups" in lower case
    // counts 0. It also gives 0 while there is no upgradeManager.
    return typ == "POWER-UPS" && slot >= 0 && upgradeManager ? upgradeManager->pwrUps[slot] : 0;
}

TUpgradeItem* TUpgradeItem::getItemById(int id) {
    for (const auto& item : upgradeItems)
        if (item->id == id) return item.get();
    return nullptr;
}

// Call this only after every item is loaded. An id held in p or n that names no item leaves that
// pointer null.
void TUpgradeItem::setPointers() {
    for (const auto& item : upgradeItems) {
        item->prevItem = getItemById(item->p);
        item->nextItem = getItemById(item->n);
    }
}

namespace {

// The items of earlier readings of the catalogue. Reading it again keeps each
// item the new reading still holds where it stands in memory, and keeps the
// rest alive: the level's power-up buttons and running power-ups point at them.
std::vector<std::unique_ptr<TUpgradeItem>> earlierItems;

// When an earlier item has the same id, the new fields are move-assigned into that object, so its
// address survives the reload. It leaves earlierItems, so a second entry with the same id gets a
// fresh object. Earlier items that no new entry matches stay in earlierItems.
std::unique_ptr<TUpgradeItem> inEarlierPlace(std::unique_ptr<TUpgradeItem> item) {
    const auto same = std::find_if(earlierItems.begin(), earlierItems.end(),
                                   [&](const auto& earlier) { return earlier->id == item->id; });
    if (same == earlierItems.end()) return item;
    std::unique_ptr<TUpgradeItem> kept = std::move(*same);
    earlierItems.erase(same);
    *kept = std::move(*item);
    return kept;
}

}  // namespace

void TUpgradeItem::loadData(const TSCDoc& doc, const TTxtFile& texts, bool withImages) {
    // Moving every current item into earlierItems before the clear keeps the objects alive. The
    // category lists are not emptied here; they only grow, so the caller must clear them first.
    for (auto& item : upgradeItems) earlierItems.push_back(std::move(item));
    upgradeItems.clear();
    const int count = GetTSCCount(doc, "upgrades", "i", 1000);
    for (int i = 1; i <= count; ++i) {
        // Groups are read as upgrades::item1 to upgrades::item<count>, in that order, so each
        // category list keeps the catalogue order.
        const std::string g = "upgrades::item" + std::to_string(i);
        auto item = inEarlierPlace(readItem(doc, texts, g, withImages));
        const std::string type = upper(item->typ);
        if (UpgradeItems* list = categoryList(type)) list->push_back(item.get());
        // Only the four IMPROVEMENTS types known to categoryList join improvementItems.
        if (type.rfind("IMPROVEMENTS", 0) == 0 && categoryList(type)) improvementItems.push_back(item.get());
        // Only gas tank items read hx and hy as their image handle. Other categorised items are
        // centred, and items of no category keep their images untouched.
        if (type == "IMPROVEMENTS1") {
            item->hx = GetTSCInt(doc, g, "hx");
            item->hy = GetTSCInt(doc, g, "hy");
            platform::setImageHandle(item->img, float(item->hx), float(item->hy));
        } else if (categoryList(type)) {
            platform::midHandleImage(item->img);
        }
        // The raw pointers pushed above stay valid, because moving the unique_ptr does not move
        // the object it owns.
        upgradeItems.push_back(std::move(item));
    }
}
