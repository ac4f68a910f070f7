// Loading the award definitions and finding them by id.
#include "player/award_list.h"

#include "frame/texts.h"
#include "frame/tsc.h"

std::vector<std::shared_ptr<TAward>> awardList;

namespace {

// The group stores a number, and the text is that number's entry in the texts file.
std::string textKey(const TSCDoc& doc, const TTxtFile& texts, const std::string& group, const std::string& key) {
    return getText(texts, GetTSCInt(doc, group, key));
}

// Pictures are skipped when withImages is false, leaving img and locked empty. The two "conected"
// values and the two "pos" values are read by index: pos 0 is the column r, and pos 1 is the row
// c.
std::shared_ptr<TAward> readAward(const TSCDoc& doc, const TTxtFile& texts, const std::string& g, bool withImages) {
    auto a = std::make_shared<TAward>();
    a->id = GetTSCInt(doc, g, "id");
    a->name = textKey(doc, texts, g, "name");
    a->opis = textKey(doc, texts, g, "opis");
    a->before = textKey(doc, texts, g, "before");
    a->info = textKey(doc, texts, g, "info");
    if (withImages) {
        a->img = platform::loadImage(GetTSCString(doc, g, "gfx"));
        a->locked = platform::loadImage(GetTSCString(doc, g, "gfxlocked"));
        platform::midHandleImage(a->img);
        platform::midHandleImage(a->locked);
    }
    a->value = GetTSCInt(doc, g, "value");
    a->level = GetTSCInt(doc, g, "awardLevel");
    a->con1 = GetTSCInt(doc, g, "conected", 0);
    a->con2 = GetTSCInt(doc, g, "conected", 1);
    a->r = GetTSCInt(doc, g, "pos", 0);
    a->c = GetTSCInt(doc, g, "pos", 1);
    return a;
}

}  // namespace

// The first match in file order wins when ids repeat. Entries are never null because readAward
// always returns an object.
std::shared_ptr<TAward> TAward::getAwardById(int id) {
    for (const auto& a : awardList)
        if (a->id == id) return a;
    return nullptr;
}

void TAwards::_setupAwards(const std::string& file, const std::string& textsFile, bool withImages) {
    auto texts = loadTextFile(textsFile);
    TSCDoc doc = CreateTSCFile();
    LoadTSCFile(doc, file);
    std::vector<std::shared_ptr<TAward>> loaded;
    // Groups are read as award1 up to count, in order.
    const int count = GetTSCCount(doc, "Awards", "i", 1000);
    for (int n = 1; n <= count; ++n)
        loaded.push_back(readAward(doc, *texts, "Awards::award" + std::to_string(n), withImages));
    // The new list is built aside and swapped in whole. If a read throws partway through,
    // awardList keeps its earlier contents.
    awardList = std::move(loaded);
}

std::vector<std::shared_ptr<TAward>> TAwards::getConnectedAwards(int id) {
    std::vector<std::shared_ptr<TAward>> family;
    auto award = getAwardById(id);
    if (!award) return family;
    family.push_back(award);
    // A connected id with no definition, such as 0 for a single award, adds nothing. Repeated ids
    // are not filtered.
    for (int other : {award->con1, award->con2})
        if (auto a = getAwardById(other)) family.push_back(a);
    return family;
}
