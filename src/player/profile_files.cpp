// A player's progress file: writing it whole from the current profile and
// reading it back, creating, deleting and renaming profiles.
#include <algorithm>
#include <cctype>
#include <climits>

#include "player/profile.h"
#include "frame/tsc_types.h"
#include "player/profile_keys.h"
#include "player/upgrade_manager.h"
#include "platform/diagnostics.h"
#include "platform/files.h"

namespace {

std::string numbered(const std::string& prefix, int n) { return prefix + std::to_string(n); }

void setNumber(const TSCDoc& doc, const std::string& g, const std::string& key, float value, int index = 0) {
    SetTSCNumber(doc, g, key, value, index, index);
}

// The whole-number keys of the header and of the award counters, in file
// order, each with the range a read holds it to.
struct IntKey {
    const char* key;
    int TProfile::*field;
    int low = -int(heldNumberLimit), high = int(heldNumberLimit);
};
const IntKey headerKeys[] = {
    {"actualStage", &TProfile::aktualnyStage}, {"actualLevel", &TProfile::aktualnyLevel},
    {"totalScore", &TProfile::totalScore, 0},  {"actualTipper", &TProfile::wybranyTipper},
    {"actualAssistant", &TProfile::wybranyAssistant}, {"actTip", &TProfile::actTip},
    {"dev", &TProfile::developer},             {"week", &TProfile::week},
    {"highestWeek", &TProfile::highestWeek},   {"helpFulling", &TProfile::helpFullingTimes},
    {"helpTipAv", &TProfile::helpTipAv},       {"didPlayedAll", &TProfile::didPlayedAll},
    {"scoreLevel5", &TProfile::scoreLevel5}};
const IntKey awardCounterKeys[] = {{"zabraniNaLotnisko", &TProfile::zabraniNaLotnisko},
                                   {"zabraniDoZoo", &TProfile::zabraniDoZoo},
                                   {"zabraniLimuzyna", &TProfile::zabraniLimuzyna},
                                   {"zabraniNaMecz", &TProfile::zabraniNaMecz}};

template <size_t N>
void writeInts(const TSCDoc& doc, const std::string& g, const TProfile& p, const IntKey (&keys)[N]) {
    for (const IntKey& k : keys) setNumber(doc, g, k.key, float(p.*k.field));
}

template <size_t N>
void readInts(const TSCDoc& doc, const std::string& g, TProfile& p, const IntKey (&keys)[N]) {
    for (const IntKey& k : keys) p.*k.field = intKeyWithin(doc, g, k.key, k.low, k.high);
}

void writeHeader(const TSCDoc& doc, const TProfile& p) {
    CreateTSCGroup(doc, "", "profile");
    SetTSCString(doc, "profile", "name", p.nazwa);
    writeInts(doc, "profile", p, headerKeys);
}

// A placeholder counts in the length but has no key: it reads back as 0, no award.
void writeAwards(const TSCDoc& doc, const TProfile& p) {
    CreateTSCGroup(doc, "profile", "awards");
    const char* g = "profile::awards";
    setNumber(doc, g, "awards", float(p.awardy.size()));
    for (size_t i = 0; i < p.awardy.size(); ++i)
        if (p.awardy[i]) setNumber(doc, g, "award" + std::to_string(i + 1), float(p.awardy[i]->id));
}

void writeStats(const TSCDoc& doc, const TProfile& p) {
    CreateTSCGroup(doc, "profile", "stats");
    const char* g = "profile::stats";
    setNumber(doc, g, "miles", p.miles);
    setNumber(doc, g, "timePlayed", p.timePlayed);
    setNumber(doc, g, "customers", p.customers);
    setNumber(doc, g, "faresReceived", p.faresReceived);
    setNumber(doc, g, "tipsCollected", p.tipsCollected);
    setNumber(doc, g, "tipCatch", p.tipCatch);
    setNumber(doc, g, "cashFromTips", p.cashFromTips);
    setNumber(doc, g, "totalTips", p.totalTips);
    setNumber(doc, g, "awardsEarned", p.awardsEarned);
    setNumber(doc, g, "powerUpsUsed", p.powerUpsUsed);
    setNumber(doc, g, "favoritePowerUp", p.favoritePowerUp);
    const int uses[6] = {p.useOfPowerUp1, p.useOfPowerUp2, p.useOfPowerUp3,
                         p.useOfPowerUp4, p.useOfPowerUp5, p.useOfPowerUp6};
    for (int i = 0; i < 6; ++i) setNumber(doc, g, "useOfPowerUp" + std::to_string(i + 1), uses[i]);
    setNumber(doc, g, "played", p.played);
    for (int i = 0; i < 4; ++i) setNumber(doc, g, "responseTime" + std::to_string(i + 1), p.responseTimes[i]);
    for (int i = 0; i < 3; ++i) {
        setNumber(doc, g, "pickUps" + std::to_string(i), p.pickUps[i]);
        setNumber(doc, g, "dropOffs" + std::to_string(i), p.dropOffs[i]);
    }
    CreateTSCGroup(doc, "profile", "awardsStats");
    writeInts(doc, "profile::awardsStats", p, awardCounterKeys);
}

void writeStagesAndWeeks(const TSCDoc& doc, const TProfile& p) {
    CreateTSCGroup(doc, "profile", "stages");
    setNumber(doc, "profile::stages", "i", float(p.stagesList.size()));
    for (size_t n = 0; n < p.stagesList.size(); ++n) {
        const std::string name = "stage" + std::to_string(n + 1), g = "profile::stages::" + name;
        const TStageData& s = p.stagesList[n];
        CreateTSCGroup(doc, "profile::stages", name);
        setNumber(doc, g, "StageId", s.stageId);
        setNumber(doc, g, "ManualFilling", s.manualFilling);
        setNumber(doc, g, "amazingCatch", s.amazingCatch);
        setNumber(doc, g, "collectorused", s.collectorUsed);
        setNumber(doc, g, "bylNiezadowolony", s.bylNiezadowolony);
    }
    CreateTSCGroup(doc, "profile", "myWeeks");
    int n = 0;
    for (const TWeekData* w : p.myWeeks)
        if (w) setNumber(doc, "profile::myWeeks", "week" + std::to_string(++n), w->nr);
    setNumber(doc, "profile::myWeeks", "i", float(n));
}

void readHeader(const TSCDoc& doc, TProfile& p, const std::string& fileName) {
    // The stored name is kept when it is a valid name for this very file.
    const std::string stored = GetTSCString(doc, "profile", "name");
    p.nazwa = isValidProfileName(stored) && sameNameIgnoringCase(stored, fileName) ? stored : fileName;
    readInts(doc, "profile", p, headerKeys);
}

// Records are read from the keys and groups the file holds, whatever its
// counts say: a damaged count must lose no award or day.

// An award the definitions no longer name stays held by its id, so a damaged
// awards file never writes it out of the player's file.
std::shared_ptr<TAward> heldAward(int id) {
    if (auto award = TAward::getAwardById(id)) return award;
    if (id <= 0) return nullptr;
    auto kept = std::make_shared<TAward>();
    kept->id = id;
    return kept;
}

// A gap within the stored count is a placeholder, never more of them than
// awards held, so a hostile key number cannot flood the list.
void readAwards(const TSCDoc& doc, TProfile& p) {
    const char* g = "profile::awards";
    const std::vector<int> held = GetTSCKeyNumbers(doc, g, "award");
    const int counted = doc->ResolveKey(g, "awards") ? intKey(doc, g, "awards") : 0;
    p.awardy.clear();
    size_t gaps = 0;
    int last = 0;
    for (int n : held) {
        for (int gap = last + 1; gap < n && gap <= counted && gaps < held.size(); ++gap, ++gaps)
            p.awardy.push_back(nullptr);
        p.awardy.push_back(heldAward(intKey(doc, g, numbered("award", n))));
        last = n;
    }
}

// The lifetime figures as far as play takes them: no more clients, coins,
// days or power-ups than a lifetime of days counts, no more money than the
// cash may hold, and no figure below zero but the distance, which is shown
// without its sign. A hand-edited file cannot push one past its row.
constexpr int lifetimeCountLimit = 100'000;
constexpr int lifetimeSumLimit = int(heldNumberLimit);

struct StatKey {
    const char* key;
    int TProfile::*field;
    int low, high;
};
const StatKey statKeys[] = {{"miles", &TProfile::miles, -lifetimeSumLimit, lifetimeSumLimit},
                            {"timePlayed", &TProfile::timePlayed, 0, lifetimeSumLimit},
                            {"customers", &TProfile::customers, 0, lifetimeCountLimit},
                            {"faresReceived", &TProfile::faresReceived, 0, lifetimeSumLimit},
                            {"tipsCollected", &TProfile::tipsCollected, 0, lifetimeCountLimit},
                            {"cashFromTips", &TProfile::cashFromTips, 0, lifetimeSumLimit},
                            {"totalTips", &TProfile::totalTips, 0, lifetimeCountLimit},
                            {"played", &TProfile::played, 0, lifetimeCountLimit}};

int lifetimeCount(const TSCDoc& doc, const char* g, const std::string& key) {
    return intKeyWithin(doc, g, key, 0, lifetimeCountLimit);
}

void readStats(const TSCDoc& doc, TProfile& p) {
    const char* g = "profile::stats";
    for (const StatKey& k : statKeys) p.*k.field = intKeyWithin(doc, g, k.key, k.low, k.high);
    p.tipCatch = floatKeyWithin(doc, g, "tipCatch", 0, 1);  // the share of the coins caught
    p.awardsEarned = floatKey(doc, g, "awardsEarned");
    p.powerUpsUsed = intKey(doc, g, "powerUpsUsed");
    p.favoritePowerUp = intKey(doc, g, "favoritePowerUp");
    int* uses[6] = {&p.useOfPowerUp1, &p.useOfPowerUp2, &p.useOfPowerUp3,
                    &p.useOfPowerUp4, &p.useOfPowerUp5, &p.useOfPowerUp6};
    for (int i = 0; i < 6; ++i) *uses[i] = lifetimeCount(doc, g, "useOfPowerUp" + std::to_string(i + 1));
    for (int i = 0; i < 4; ++i) p.responseTimes[i] = floatKey(doc, g, "responseTime" + std::to_string(i + 1));
    for (int i = 0; i < 3; ++i) {
        p.pickUps[i] = lifetimeCount(doc, g, "pickUps" + std::to_string(i));
        p.dropOffs[i] = lifetimeCount(doc, g, "dropOffs" + std::to_string(i));
    }
    readInts(doc, "profile::awardsStats", p, awardCounterKeys);
}

TWeekData* campaignWeek(int nr) {
    if (!profileLinks.weeks) return nullptr;
    for (const TWeekData& w : *profileLinks.weeks)
        if (w.nr == nr) return const_cast<TWeekData*>(&w);
    return nullptr;
}

bool stageExists(int stageId) {
    return stageId >= 1 && (!profileLinks.stageDays || profileLinks.stageDays(stageId) > 0);
}

// A day past the current stage's days (or before the first) names no day
// to play: the player stands on the nearest day the stage has.
void holdDayToStage(TProfile& p, const std::string& file) {
    const int days = profileLinks.stageDays ? std::max(1, profileLinks.stageDays(p.aktualnyStage)) : INT_MAX;
    const int day = std::clamp(p.aktualnyLevel, 1, days);
    if (day == p.aktualnyLevel) return;
    platform::diagnostic("The key profile::actualLevel in " + file + " names day " + std::to_string(p.aktualnyLevel) +
                         " of stage " + std::to_string(p.aktualnyStage) + "; day " + std::to_string(day) +
                         " is taken\n");
    p.aktualnyLevel = day;
}

void readStagesAndWeeks(const TSCDoc& doc, TProfile& p) {
    p.stagesList.clear();
    for (int n : GetTSCGroupNumbers(doc, "profile::stages", "stage")) {
        const std::string g = "profile::stages::" + numbered("stage", n);
        TStageData& s = p.stagesList.emplace_back();
        s.stageId = intKey(doc, g, "stageId");
        s.manualFilling = intKey(doc, g, "manualFilling");
        s.amazingCatch = intKey(doc, g, "amazingCatch");
        s.collectorUsed = intKey(doc, g, "collectorUsed");
        s.bylNiezadowolony = intKey(doc, g, "bylNiezadowolony");
    }
    p.myWeeks.clear();
    for (int n : GetTSCKeyNumbers(doc, "profile::myWeeks", "week"))
        if (TWeekData* w = campaignWeek(intKey(doc, "profile::myWeeks", numbered("week", n))))
            p.myWeeks.push_back(w);
}

// A progress file already at path is another player's record: it is never
// written over by this one's.
bool anotherPlayersFile(const std::string& path, const std::string& name) {
    if (platform::fileType(path) != platform::FileType::file) return false;
    platform::diagnostic("The profile file " + path + " holds another player; \"" + name +
                         "\" is not written over it\n");
    return true;
}

}  // namespace

// ---- Writing ----

bool TProfiles::zapisz(const std::string& name) {
    if (!wybrany) return false;
    const std::string fileName = name.empty() ? wybrany->nazwa : name;
    if (!isValidProfileName(fileName)) return false;
    TSCDoc doc = CreateTSCFile();
    writeHeader(doc, *wybrany);
    writeAwards(doc, *wybrany);
    writeStats(doc, *wybrany);
    writeStagesAndWeeks(doc, *wybrany);
    zapiszLevele(doc);
    if (upgradeManager) upgradeManager->saveToTSC(doc);
    else TUpgradeManager().saveToTSC(doc);
    const bool saved = saveDocument(doc, profileFile(fileName), "The profile");
    if (fileName == wybrany->nazwa) unsavedPlayer = !saved;
    return saved;
}

// Each stage with records lists its days up to the highest one recorded; a
// day without a record has no key, so a gap reads back as a gap. The work
// follows the records held, never the numbers they name.
void TProfiles::zapiszLevele(const TSCDoc& doc) const {
    CreateTSCGroup(doc, "profile", "levels");
    std::vector<const TLevel*> records;
    if (wybrany)
        for (const TLevel& l : wybrany->levelsList) records.push_back(&l);
    std::stable_sort(records.begin(), records.end(), [](const TLevel* a, const TLevel* b) {
        return a->stage != b->stage ? a->stage < b->stage : a->level < b->level;
    });
    setNumber(doc, "profile::levels", "stages", records.empty() ? 0.0f : float(std::max(0, records.back()->stage)));
    std::string heldAwards;
    if (wybrany)
        for (const auto& a : wybrany->awardy)
            if (a) heldAwards += (heldAwards.empty() ? "" : " ") + std::to_string(a->id);
    for (size_t first = 0, next = 0; first < records.size(); first = next) {
        const int s = records[first]->stage;
        while (next < records.size() && records[next]->stage == s) ++next;
        if (s < 1) continue;
        const std::string name = "stage" + std::to_string(s), g = "profile::levels::" + name;
        CreateTSCGroup(doc, "profile::levels", name);
        setNumber(doc, g, "levels", float(std::max(0, records[next - 1]->level)));
        for (size_t i = first; i < next; ++i) {
            const TLevel* l = records[i];
            if (l->level < 1 || (i > first && records[i - 1]->level == l->level)) continue;
            const std::string key = "lvl" + std::to_string(l->level);
            setNumber(doc, g, key, float(l->bestScore), 0);
            setNumber(doc, g, key, float(l->stars), 1);
            SetTSCString(doc, g, key, heldAwards, 2, 2);
            setNumber(doc, g, key, float(l->stage), 3);
            setNumber(doc, g, key, float(l->ileRazy), 4);
        }
    }
}

// ---- Reading ----

void TProfiles::pobierzLevele(TProfile& p, const TSCDoc& doc) {
    p.availableStages = intKey(doc, "profile::levels", "stages");
    for (int s : GetTSCGroupNumbers(doc, "profile::levels", "stage")) {
        const std::string g = "profile::levels::" + numbered("stage", s);
        // A record past the days of a stage the map knows names no day to play.
        const int stageDays = profileLinks.stageDays ? profileLinks.stageDays(s) : 0;
        for (int d : GetTSCKeyNumbers(doc, g, "lvl")) {
            if (stageDays > 0 && d > stageDays) break;
            const std::string key = numbered("lvl", d);
            TLevel* l = p.znajdzLevel(s, d);
            if (!l) {
                l = &p.levelsList.emplace_back();
                l->level = d;
            }
            l->bestScore = intKey(doc, g, key, 0);
            l->stars = intKey(doc, g, key, 1);
            l->stage = s;  // the group's stage, whatever stage the record names
            l->ileRazy = intKey(doc, g, key, 4);
        }
    }
}

void TProfiles::wgraj(const std::string& name) {
    if (!isValidProfileName(name)) {
        if (!name.empty()) platform::diagnostic("The profile name \"" + name + "\" is not a valid name\n");
        makeCurrent(nullptr);
        return;
    }
    TSCDoc doc = readProfileFile(name);
    if (!doc) {
        dropName(name);
        zapiszListe();
        return;
    }
    auto p = std::make_unique<TProfile>();
    readHeader(doc, *p, name);
    pobierzLevele(*p, doc);
    if (upgradeManager) upgradeManager->getFromTSC(doc);
    readAwards(doc, *p);
    const int storedStage = p->aktualnyStage;
    if (const TWeekData* w = campaignWeek(p->week); w && stageExists(w->stageId)) p->aktualnyStage = w->stageId;
    else p->aktualnyStage = stageExists(storedStage) ? storedStage : 1;
    holdDayToStage(*p, profileFile(name));
    readStats(doc, *p);
    readStagesAndWeeks(doc, *p);
    p->countStars();
    p->lastStars = p->stars;
    makeCurrent(std::move(p));
}

int TProfiles::wgrajGwiazdy(const std::string& name) {
    if (!isValidProfileName(name)) return 0;
    TSCDoc doc = readProfileFile(name);
    if (!doc) return 0;
    TProfile p;
    pobierzLevele(p, doc);
    return p.countStars();
}

// ---- Creating, deleting, renaming ----

void TProfiles::stworzNowy(const std::string& name) {
    if (!isValidProfileName(name) || anotherPlayersFile(profileFile(name), name)) return;
    auto p = std::make_unique<TProfile>();
    p->nazwa = name;
    makeCurrent(std::move(p));
    if (upgradeManager) upgradeManager->newProfile();
    zapisz("");
    dostepneProfile.push_back(name);
    lista.push_back(name);
}

void TProfiles::usun(const std::string& name) {
    dropName(name);
    if (!wybrany) wgraj(lista.empty() ? "" : lista.front());
    if (isValidProfileName(name) && platform::fileType(profileFile(name)) == platform::FileType::file)
        platform::deleteFile(profileFile(name));
    zapiszListe();
}

// The progress file under the new name, the current profile's from memory.
bool TProfiles::writeRenamed(const std::string& oldName, const std::string& newName, bool isCurrent) {
    if (isCurrent) {
        const std::string was = wybrany->nazwa;
        wybrany->nazwa = newName;
        if (zapisz(newName)) return true;
        wybrany->nazwa = was;
        return false;
    }
    TSCDoc doc = readProfileFile(oldName);
    if (!doc) return false;
    SetTSCString(doc, "profile", "name", newName, 0, 1);
    return saveDocument(doc, profileFile(newName), "The renamed profile");
}

// A note naming both names first, then the new file, the list naming it, the
// old file gone and the note gone: a kill after any step leaves every listed
// name with its file, and the next start finishes the rename when the list
// names the new name, or undoes it when it still names the old one.
bool TProfiles::renameProfile(const std::string& oldName, const std::string& newName) {
    if (!isValidProfileName(oldName) || !isValidProfileName(newName)) return false;
    const std::string oldPath = profileFile(oldName), newPath = profileFile(newName);
    if (oldPath != newPath && anotherPlayersFile(newPath, oldName)) return false;
    const bool isCurrent = wybrany && sameNameIgnoringCase(wybrany->nazwa, oldName);
    if (!writeRenameNote(oldName, newName)) return false;
    bool renamed = writeRenamed(oldName, newName, isCurrent);
    if (renamed) {
        zamienNazwe(oldName, newName);
        renamed = zapiszListe();
        if (!renamed) {
            zamienNazwe(newName, oldName);
            if (isCurrent) wybrany->nazwa = oldName;
            if (oldPath != newPath) platform::deleteFile(newPath);
        }
    }
    if (renamed && oldPath != newPath) platform::deleteFile(oldPath);
    platform::deleteFile(renameNote());
    return renamed;
}
