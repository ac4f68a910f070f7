// Reading the campaign files, finding stages and weeks, loading a day and
// advancing after a won one.
#include "gameplay/level_sequencer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <string_view>

#include "frame/program.h"
#include "frame/weather.h"
#include "gameplay/ass_manager.h"
#include "gameplay/captions.h"
#include "gameplay/heli.h"
#include "gameplay/hud.h"
#include "gameplay/klienci.h"
#include "gameplay/level_effects.h"
#include "gameplay/level_services.h"
#include "gameplay/mapa.h"
#include "gameplay/miasto.h"
#include "gameplay/paths.h"
#include "gameplay/street_loader.h"
#include "gameplay/street_paths.h"
#include "gameplay/taxi.h"
#include "gameplay/taxi_manager.h"
#include "gameplay/tips.h"
#include "gameplay/ulice.h"
#include "gameplay/world_map.h"
#include "platform/named_in.h"
#include "platform/sound.h"
#include "player/profile.h"

namespace {

// Splits on whitespace; empty or blank text gives no words.
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// An action's text read whole as a number; nothing when any of it is not.
std::optional<int> wholeNumber(std::string_view text) {
    // from_chars must use every character: "12" gives 12 and "-3" gives -3, while "12s", "+3", "
    // 3", an empty text or an out-of-range value give nothing.
    int value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec != std::errc() || read.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// Both bounds are inclusive.
bool wholeWithin(std::string_view text, int lo, int hi) {
    const std::optional<int> value = wholeNumber(text);
    return value && *value >= lo && *value <= hi;
}

// Every kind the value may pick, as the clients read it, is one an action may name.
bool actionKinds(const std::string& value) {
    // A value whose choices come out empty passes, because std::all_of is true on an empty range.
    const std::vector<std::string> kinds = TKlienci::choicesOf(value);
    return std::all_of(kinds.begin(), kinds.end(), [](const std::string& kind) {
        const std::optional<int> k = wholeNumber(kind);
        return k && TKlienci::isActionKind(*k);
    });
}

// An action's second, and its kind or each of the kinds "[a-b-c]" picks from.
void checkAction(const TSCDoc& doc, const std::string& actions, const TTSCKey& key) {
    // Only the key's first value is read, split into name=value words. A word with no '=' has an
    // empty value, which fails the time check, and names other than time and type pass unchecked.
    // A key with no values gives no words.
    for (const std::string& word : words(key.Values.empty() ? "" : key.Values[0])) {
        const size_t eq = word.find('=');
        const std::string name = word.substr(0, eq), value = eq == std::string::npos ? "" : word.substr(eq + 1);
        if (name == "time" && !wholeWithin(value, 0, TLevelSequencer::longestDaySeconds))
            RefuseTSCKey(doc, actions, key.Name, 0,
                         "whose time is not a second from 0 to " + std::to_string(TLevelSequencer::longestDaySeconds));
        if (name == "type" && !actionKinds(value))
            RefuseTSCKey(doc, actions, key.Name, 0,
                         "whose type is not a client kind from 1 to " + std::to_string(TKlienci::maxKinds) + " or " +
                             std::to_string(ACTION_HELICOPTER));
    }
}

// Every number of a day within what play takes of it.
void checkDayNumbers(const TSCDoc& doc, const std::string& g) {
    // The time must be 1 to longestDaySeconds, each of the five goals 1 to highestGoal, and each
    // cab's first roadPos value 1 to maxStreets; GetTSCLanePlace also checks roadPos.
    GetTSCNumberIn(doc, g, "time", 1, float(TLevelSequencer::longestDaySeconds));
    for (int i = 0; i < 5; ++i) GetTSCNumberIn(doc, g, "goals", 1, float(TLevelSequencer::highestGoal), i);
    const std::string actions = g + "::actions";
    for (const TTSCKey* key : GetTSCKeyList(doc, actions)) checkAction(doc, actions, *key);
    for (const TTSCGroup* cab : GetTSCGroupList(doc, g + "::cabs")) {
        const std::string c = g + "::cabs::" + cab->Name;
        GetTSCNumberIn(doc, c, "roadPos", 1, float(TStreetLoader::maxStreets), 0);
        GetTSCLanePlace(doc, c, "roadPos", 1);
        GetTSCInt(doc, c, "type");  // kept by the cab, read by no rule: any whole number
    }
}

// Music is read only when it first plays, far from the level file that
// names it: a name that reads nothing is told with that file at the load.
void tellUnreadableMusic(const TSCDoc& doc, const std::string& music) {
    platform::NamedIn named(doc->url);
    platform::soundFileReadable(BDIR + "sfx/" + music);
}

// The award for storing more than this many day results.
constexpr int kManyDaysAward = 24;
// More than 97 means 98 or more entries in levelsList, counted after the won day is stored.
constexpr size_t kManyDaysRecords = 97;
}  // namespace

TLevelSequencer* levelSequencer = nullptr;

// The week numbered one higher, which is the next one in the weeks file, or null after the last.
TWeekData* TWeekData::nextWeek() const { return levelSequencer->getWeekByNr(nr + 1); }

// The first listed stage becomes current, or a default TStage when none was read.
void TLevelSequencer::reset() {
    level = stage = stageLevel = 1;
    aktualnyStage = stages.empty() ? TStage{} : stages.front();
}

// Stages are read from stage1 up to maxStages and kept in that order, with maxLevels summing
// theirs. A count of 0 or less throws DataError. Each week takes its nr from its place in the
// file, starting at 1, which getWeekByNr and nextWeek rely on. reset runs last, so the current
// stage comes from the new list.
void TLevelSequencer::wczytajUstawienia(const std::string& levelsFile, const std::string& weeksFile) {
    TSCDoc doc = CreateTSCFile();
    LoadTSCFile(doc, levelsFile);
    maxStages = GetTSCCount(doc, "levels", "maxStages", 1000);
    if (maxStages <= 0) throw DataError("ERROR: " + levelsFile + " lists no stages (levels::maxStages)");
    stages.clear();
    maxLevels = 0;
    for (int i = 1; i <= maxStages; ++i) {
        std::string g = "levels::stage" + std::to_string(i);
        TStage s;
        s.levelNameBase = GetTSCString(doc, g, "levelNameBase");
        s.maxLevels = GetTSCCount(doc, g, "maxLevels", 1000);
        s.id = GetTSCInt(doc, g, "id");
        maxLevels += s.maxLevels;
        stages.push_back(s);
    }

    TSCDoc w = CreateTSCFile();
    LoadTSCFile(w, weeksFile);
    weeks.clear();
    int count = GetTSCCount(w, "weeks", "weeks", 10000);
    for (int i = 1; i <= count; ++i) {
        std::string g = "weeks::week" + std::to_string(i);
        weeks.push_back({GetTSCInt(w, g, "stageId"), GetTSCInt(w, g, "week"), GetTSCInt(w, g, "stars"), i});
    }
    reset();
}

// The pointers returned here point into stages and weeks, and they go stale when wczytajUstawienia
// refills those lists.
TStage* TLevelSequencer::getStageById(int id) {
    for (TStage& s : stages)
        if (s.id == id) return &s;
    return nullptr;
}

TWeekData* TLevelSequencer::getWeekByNr(int nr) {
    for (TWeekData& w : weeks)
        if (w.nr == nr) return &w;
    return nullptr;
}

TWeekData* TLevelSequencer::getWeekByData(int stageId, int week) {
    for (TWeekData& w : weeks)
        if (w.stageId == stageId && w.week == week) return &w;
    return nullptr;
}

// The week after the match in file order, whatever its stage; null when nothing matches or no
// later week exists.
TWeekData* TLevelSequencer::getNextWeekData(int stageId, int week) {
    TWeekData* w = getWeekByData(stageId, week);
    return w ? getWeekByNr(w->nr + 1) : nullptr;
}

std::string TLevelSequencer::levelFile(int stageId) {
    return "data/actions/level-info-stage-" + std::to_string(stageId) + ".tsc";
}

// Day 3 gives "stage::level3".
std::string TLevelSequencer::dayGroup(int day) { return "stage::level" + std::to_string(day); }

TSCDoc TLevelSequencer::readLevelFile(int stageId) {
    TSCDoc doc = CreateTSCFile();
    LoadTSCFile(doc, levelFile(stageId));
    return doc;
}

// Throws DataError, naming the file and day group, when the goals key has fewer than five values,
// a goal is 0 or less, or cabs::c1 has no roadPos; the other numbers are then range-checked. wgraj
// calls this before clearing anything, so a refused day leaves the current one as it was.
void TLevelSequencer::checkDay(const TSCDoc& doc, int stageId, int day) {
    const std::string where = levelFile(stageId) + ": " + dayGroup(day);
    const std::string g = dayGroup(day);
    const TTSCKey* goals = doc->ResolveKey(g, "goals");
    if (!goals || goals->ValueCount() < 5) throw DataError("ERROR: " + where + " needs five goals");
    for (int i = 0; i < 5; ++i)
        if (GetTSCInt(doc, g, "goals", i) <= 0) throw DataError("ERROR: " + where + " has a goal of zero or less");
    if (!doc->ResolveKey(g + "::cabs::c1", "roadPos"))
        throw DataError("ERROR: " + where + " has no player cab (cabs::c1 with roadPos)");
    checkDayNumbers(doc, g);
}

// Loads day stageLevel of the current stage. The day is checked, the old one is cleared and the
// new one is read; then power-ups are checked and assistants and helicopters are removed. The
// one-off flags are cleared last, after the load.
void TLevelSequencer::wgraj() {
    TSCDoc doc = readLevelFile(aktualnyStage.id);
    checkDay(doc, aktualnyStage.id, stageLevel);

    captionManager->clear();
    weatherList.clear();
    levelEffects->stopEngine();
    wyczyscLevel();
    pobierzDaneLevelu(doc);
    levelServices.checkPowerUps();
    if (assManager) assManager->usunAsystentow();
    heliManager->clear();

    levelFigures.clearFlags();
    fuelLowWarned = 0;
}

void TLevelSequencer::wyczyscLevel() {
    streetPaths->clearPaths();
    levelFigures.newDay();
    mapa->clear();  // the map's lists, the streets and the road-section registry
    streetLoader->clearStreets();
    ulice->wyczysc();
    miasto->podswietlWybranyObiekt = 0;
    klienci->wyczysc();
    hud->wyczyscStatystyki();
    taxiManager->wyczyscTaxowki();
    paths->linia.reset();
    paths->wyczyscDrogeDoCelu();
    tips->clear();
    miasto->stanGry = stan::play;

    THUD& h = *hud;
    h.rules.newDay();
    h.turboA = h.dTurboA = 0.0f;  // no "TURBO!" left over the new day's goals
    h.loadLevelEndForm();
}

void TLevelSequencer::pobierzDaneLevelu(const TSCDoc& doc) {
    const std::string g = dayGroup(stageLevel);
    // The time limit and goals reach levelFigures before hud->ustawCele runs, and the map is
    // loaded before the clients and cabs.
    levelFigures.setTimeLimit(GetTSCInt(doc, g, "time"));
    std::array<int, 5> goals{};
    for (int i = 0; i < 5; ++i) goals[size_t(i)] = GetTSCInt(doc, g, "goals", i);
    levelFigures.setGoals(goals);
    hud->checkIfDeveloper();
    hud->ustawCele();
    {
        // While named exists, reports from loading the map carry the level file's url; the scope
        // ends right after the load.
        platform::NamedIn named(doc->url);
        levelEffects->loadMap(GetTSCString(doc, g, "map"));
    }
    miasto->musicFile = GetTSCString(doc, g, "music");
    miasto->musicEndFile = GetTSCString(doc, g, "musicEnd");
    for (const std::string* music : {&miasto->musicFile, &miasto->musicEndFile}) tellUnreadableMusic(doc, *music);
    // randomClients is a whitespace-separated list; an empty one names no clients.
    levelEffects->loadClients(doc, g, words(GetTSCString(doc, g, "randomClients")));
    levelEffects->loadCabs(doc, g);
}

bool TLevelSequencer::lastDayOfGame() const {
    // True only on the last day of the last stage.
    return aktualnyStage.id == kLastStageId && stageLevel == kLastStageDay;
}

// Does nothing on the game's last day. The running total is truncated after the day's score is
// added, and the day is stored with its score truncated and with the HUD's stars. give receives
// the many-days award only when the player does not have it yet. The answer of getHighestWeek is
// not used here.
void TLevelSequencer::countWonDay(const std::function<void(int id)>& give) {
    if (lastDayOfGame()) return;
    TProfile& p = *profile;
    p.totalScore = static_cast<int>(std::trunc(p.totalScore + levelFigures.values().levelScore));
    const int score = static_cast<int>(levelFigures.values().levelScore);
    p.zapiszLevel(aktualnyStage.id, stageLevel, score, hud->sprawdzIleGwiazdek(), 0);
    if (!p.getAward(kManyDaysAward) && p.levelsList.size() > kManyDaysRecords) give(kManyDaysAward);

    // A week missing from the file keeps the profile's week as it was.
    p.getHighestWeek();
    // The day's week, found by stage id and weekOfDay, sets the profile's week to that week's
    // number in the file.
    if (TWeekData* w = getWeekByData(aktualnyStage.id, weekOfDay(stageLevel))) p.week = w->nr;
    p.zapiszPostep(aktualnyStage.id, stageLevel, score);
}

// Returns 0 on the last day with nothing done, and 2 when the world map's loop returns 0, with no
// shop and no new music. Otherwise it returns 1 after the shop, with the level's music started on
// slot 0. The play log is written before the day loads, so a DataError from wgraj comes after it.
int TLevelSequencer::nastepny() {
    if (lastDayOfGame()) return 0;
    levelEffects->createPlayLog(-1);

    wgraj();
    levelEffects->stopMusic(1);
    if (worldMap->mainLoop() == 0) return 2;
    levelEffects->runShop();
    levelEffects->stopAllMusic();
    levelEffects->playMusic("sfx/" + miasto->musicFile, 0);
    return 1;
}
