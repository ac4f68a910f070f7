// The awards room's entries, rebuilt at every visit: the towns' places and
// people of "data/awardsRoom.tsc", then one entry per award family shown.
#include <strings.h>

#include "frame/program.h"
#include "frame/texts.h"
#include "frame/tsc.h"
#include "frontend/awards_room.h"
#include "gameplay/obiekt.h"
#include "player/profile.h"

namespace {

// The pictures of a place come from its building kind; false when the kind
// or either of its encyclopedia pictures is missing.
bool takeBuildingPictures(TGameItem& e, const std::string& realId) {
    const TDefinicjaObiektu* kind = managerObiektow ? managerObiektow->znajdzObiekt(realId) : nullptr;
    if (!kind || !kind->vtrImg || !kind->vtrIcon) return false;
    e.img = e.locked = kind->vtrIcon;
    e.bigImg = kind->vtrImg;
    return true;
}

// The entry of group `g`, or null when it is left out; an unknown kind is a
// broken file.
std::shared_ptr<TGameItem> readEntry(const TSCDoc& doc, const TTxtFile& texts, const std::string& g,
                                     const std::string& file) {
    auto e = std::make_shared<TGameItem>();
    e->id = GetTSCInt(doc, g, "id");
    e->name = getText(texts, GetTSCInt(doc, g, "name"));
    e->opis = getText(texts, GetTSCInt(doc, g, "opis"));
    const std::string typ = GetTSCString(doc, g, "typ");
    if (strcasecmp(typ.c_str(), "SELF") == 0) {
        e->img = TAwardsRoom::loadCentred(GetTSCString(doc, g, "gfxsmall"));
        e->bigImg = TAwardsRoom::loadCentred(GetTSCString(doc, g, "gfxbig"));
        e->locked = TAwardsRoom::loadCentred(GetTSCString(doc, g, "gfxlocked"));
    } else if (strcasecmp(typ.c_str(), "BUILDING") == 0) {
        if (!takeBuildingPictures(*e, GetTSCString(doc, g, "building"))) return nullptr;
    } else {
        throw DataError("ERROR: The entry " + g + " of " + file + " has the kind \"" + typ +
                        "\"; it must be SELF or BUILDING");
    }
    return e;
}

}  // namespace

void TAwardsRoom::_setupAllItemsList() {
    allItemsList.clear();
    auto texts = loadTextFile(BDIR + textsFile);
    TSCDoc doc = CreateTSCFile();
    LoadTSCFile(doc, BDIR + entriesFile);
    const int count = GetTSCCount(doc, "awardsroom", "i", 1000);
    for (int n = 1; n <= count; ++n)
        if (auto e = readEntry(doc, *texts, "awardsroom::a" + std::to_string(n), entriesFile))
            allItemsList.push_back(e);
    _setupAwardItemsList();
}

// A single award always has its entry; a family shows its bronze until one
// of its tiers is held, then only its highest held tier. The wall shows the
// same pictures.
void TAwardsRoom::_setupAwardItemsList() {
    wall.clear();
    for (const auto& award : awardList) {
        if (award->level != 0) {
            const auto highest = profile ? profile->getHighestAwardLevel(award->id) : nullptr;
            if (highest ? highest != award : award->level != 1) continue;
        }
        auto e = std::make_shared<TGameItem>();
        e->id = e->awId = award->id;
        e->name = award->name;
        e->opis = award->opis;
        e->before = award->before;
        e->img = e->bigImg = award->img;
        e->locked = award->locked;
        e->obj = award;
        e->isLocked = award->playerHaveThisAward() ? 0 : 1;
        allItemsList.push_back(e);
        wall.emplace_back(award, e->isLocked);
    }
}
