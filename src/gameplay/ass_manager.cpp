// The assistant manager: the four kinds, activation for a level from the
// owned upgrades and what the level offers, start places, claims of clients
// and their withdrawal.
#include "gameplay/ass_manager.h"

#include <algorithm>
#include <cctype>

#include "frame/program.h"
#include "gameplay/auto_router.h"
#include "gameplay/cab_services.h"
#include "gameplay/level_figures.h"
#include "gameplay/klienci.h"
#include "gameplay/mapa.h"
#include "gameplay/obiekt.h"
#include "gameplay/street_loader.h"
#include "gameplay/street_paths.h"
#include "gameplay/ulice.h"
#include "platform/diagnostics.h"
#include "player/upgrade_manager.h"

TAssManager* assManager = nullptr;

namespace {

constexpr int kLimo = TAssistant::kLimo;
constexpr int kLimoClient = TAssistant::kLimoClient;

// Each char goes to toupper as unsigned char, because a negative char value is undefined for
// toupper.
std::string upper(std::string s) {
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Compares each map object's real_id with both kinds, ignoring case; empty kinds are skipped, so
// the limousine's pair of empty names never matches.
bool mapHasKind(const std::array<std::string, 2>& kinds) {
    if (!mapa) return false;
    for (const auto& b : mapa->listaObiektow) {
        if (!b->tdo) continue;
        std::string kind = upper(b->tdo->real_id);
        for (const std::string& k : kinds)
            if (!k.empty() && kind == upper(k)) return true;
    }
    return false;
}

// True when any action in the level's client sequence has the limousine's client kind, 7.
bool levelHasLimoClients() {
    if (!klienci) return false;
    return std::any_of(klienci->sekwencja.begin(), klienci->sekwencja.end(),
                       [](const TAkcjaKlient& a) { return a.typ == kLimoClient; });
}

// Unlike mapHasKind, this compares case-sensitively and returns the first "THQ" object; null when
// there is no map or no such object.
TObiekt* headquarters() {
    if (!mapa) return nullptr;
    for (const auto& b : mapa->listaObiektow)
        if (b->tdo && b->tdo->real_id == "THQ") return b.get();
    return nullptr;
}

// The client serves a claim: counted as answered at once.
void claim(TKlient* k, int index) {
    // A zabieraAsystent of 0 or more marks the claim, and sprawdzKlienta skips any client already
    // marked.
    levelFigures.countResponse(0);
    k->bonusPrzyznany = 1;
    k->zabieraAsystent = index;
}

}  // namespace

// Slot i gets kind i. The seat counts are 10, 6, 14 and 1. The limousine's destination kinds are
// empty, so it is matched by client kind in serves instead.
TAssManager::TAssManager() {
    static const int seats[4] = {10, 6, 14, 1};
    static const std::array<std::string, 2> kinds[4] = {
        {"s3football", "baseball"}, {"s3airport", "-"}, {"s3zoo", "s3aquarium"}, {"", ""}};
    for (int i = 0; i < 4; ++i) {
        asystenci[size_t(i)].typ = i;
        asystenci[size_t(i)].iloscMiejsc = seats[i];
        asystenci[size_t(i)].budynekDocelowy = kinds[i];
    }
}

// Returns 1 while any active assistant still carries a passenger.
int TAssManager::nieWszyscyWysiedli() const {
    return std::any_of(asystenci.begin(), asystenci.end(),
                       [](const TAssistant& a) { return a.aktywny && !a.listaPasazerow.empty(); });
}

void TAssManager::update() {
    for (TAssistant& a : asystenci)
        if (a.aktywny) a.update();
}

void TAssManager::draw() const {
    for (const TAssistant& a : asystenci)
        if (a.aktywny) a.draw();
}

// Pictures first, then the shared lift pictures, then the claim sounds.
void TAssManager::setupManager() {
    wczytajGfx();
    TAssistant::loadWinda();
    wczytajDzwieki();
}

// Each slot gets three ids; for example, slot 2 gets "Tour-pick-1" to "Tour-pick-3".
void TAssManager::wczytajDzwieki() {
    static const char* const names[4] = {"Sport", "Shuttle", "Tour", "Limo"};
    for (int i = 0; i < 4; ++i)
        for (int n = 1; n <= 3; ++n)
            asystenci[size_t(i)].soundsPicking.push_back(std::string(names[i]) + "-pick-" + std::to_string(n));
}

// 1 only when every entry of the upgrade manager's astnt is nonzero; 0 when there is no upgrade
// manager.
int TAssManager::bylyWszystkie() const {
    if (!upgradeManager) return 0;
    return std::all_of(std::begin(upgradeManager->astnt), std::end(upgradeManager->astnt), [](int owned) { return owned != 0; });
}

// Three filters in order: ownership from the profile keys "Assitant1" to "Assitant4", spelled as
// stored. The first three slots drop out when no map building matches their kinds. The limousine
// drops out when the level sends no client of its kind. Then the survivors are placed, with n
// counting 1, 2 and so on.
void TAssManager::ustawAsystentow(const TSCDoc& doc) {
    for (int i = 0; i < 4; ++i)
        asystenci[size_t(i)].aktywny = GetTSCInt(doc, "profile::upgrades", "Assitant" + std::to_string(i + 1));
    for (int i = 0; i < kLimo; ++i)
        if (!mapHasKind(asystenci[size_t(i)].budynekDocelowy)) asystenci[size_t(i)].aktywny = 0;
    if (asystenci[kLimo].aktywny && !levelHasLimoClients()) asystenci[kLimo].aktywny = 0;
    int n = 0;
    for (int i = 0; i < 4; ++i)
        if (asystenci[size_t(i)].aktywny) ustawAsystenta(i, ++n);
}

// Every week names the start places; the last week's entry is the one in force.
void TAssManager::setAssistantRoad(TAssistant& a, int index) {
    // The file is read on every call. If loading throws, road and pos keep their old values. With
    // zero weeks, nothing is set.
    TSCDoc doc = CreateTSCFile();
    try {
        LoadTSCFile(doc, BDIR + "data/weeks.tsc");
    } catch (const std::exception& e) {
        platform::diagnosticf("%s\n", e.what());
        return;
    }
    int weeks = GetTSCCount(doc, "weeks", "weeks", 10000);
    // The key is chosen by slot index, "as0" to "as3".
    std::string key = "as" + std::to_string(index);
    for (int w = 1; w <= weeks; ++w) {
        std::string g = "weeks::week" + std::to_string(w);
        a.road = GetTSCInt(doc, g, key, 0);
        a.pos = GetTSCLanePlace(doc, g, key, 1);
    }
}

// The headquarters is looked up only when the week's street is not on the map. Without a
// headquarters, aktualnyOdcinek stays null and update retries the lookup each frame. When the
// headquarters' own street is not found either, road becomes 0.
void TAssManager::ustawAsystenta(int index, int) {
    TAssistant& a = asystenci[size_t(index)];
    setAssistantRoad(a, index);
    a.aktualnyOdcinek = ulice ? ulice->znajdzOdcinek(std::to_string(a.road)) : nullptr;
    TObiekt* hq = a.aktualnyOdcinek ? nullptr : headquarters();
    if (hq) {
        platform::diagnosticf("Assistant %d starts on street %d, which the map lacks; it starts at the headquarters\n",
                              index, a.road);
        a.aktualnyOdcinek = ulice->znajdzOdcinek(hq->odcinek);
        a.pos = hq->pos;
        a.road = a.aktualnyOdcinek ? a.aktualnyOdcinek->intID : 0;
    }
    // The screen position comes from the road and the place along it, so both must be final before
    // this step.
    if (streetLoader) {
        a.x = streetLoader->calcPosX(a.road, a.pos, 0);
        a.y = streetLoader->calcPosY(a.road, a.pos, 0);
    }
    // Passengers, stops, arrival and route from an earlier level are cleared, so the assistant
    // starts empty.
    a.listaPasazerow.clear();
    a.listaZadan.clear();
    a.aktualneZadanie = nullptr;
    a.dotarlDo = nullptr;
    a.droga.clear();
    if (streetPathsASS) streetPathsASS->clearPaths(index);
    a.randomAnim();
}

void TAssManager::usunAsystentow() {
    for (TAssistant& a : asystenci) a.aktywny = 0;
}

void TAssManager::sprawdzKlienta(TKlient* k, int index, int plan) {
    // Slots 0 to 3 only.
    if (index < 0 || index > kLimo) return;
    TAssistant& a = asystenci[size_t(index)];
    // Inactive assistants are skipped, as are clients already claimed by any slot and clients with
    // bedzieZabranyPrzez set.
    if (!a.aktywny || k->zabieraAsystent >= 0 || k->bedzieZabranyPrzez) return;
    if (!serves(index, k)) return;
    claim(k, index);
    a.appendStop(k->obiekt, k);
    // Only the first three slots play the claim sound and log.
    if (index < kLimo) {
        a.playPickSound();
        platform::diagnosticf("ass typ %d zadan: %d\n", index, int(a.listaZadan.size()));
    }
    a.appendDropOff(k);
    // When plan is nonzero the planner reorders the whole stop list; uaktualnijZadania always
    // passes 1.
    if (plan) planner.znajdzOptymalnaDlaAsystenta(index, a.listaZadan);
}

// The limousine serves every client of its kind; the others serve the clients
// bound for their kinds of building that the limousine leaves them.
bool TAssManager::serves(int index, const TKlient* k) const {
    // For example, a client of kind 7 bound for a stadium goes to the limousine while it is
    // active, because klientLimuzyny then rules her out for the sports van. With the limousine
    // off, the van may take her.
    if (index == kLimo) return k->typ && k->typ->id == kLimoClient;
    return asystenci[size_t(index)].drivesTo(k->punktDocelowy) && !klientLimuzyny(k);
}

int TAssManager::klientLimuzyny(const TKlient* k) const {
    return k->typ && k->typ->id == kLimoClient && asystenci[kLimo].aktywny;
}

// The player's cab took the client: its pick-up stop goes, and a drop-off
// stop left alone with it goes too. A passenger riding with the assistant
// keeps a drop-off stop.
void TAssManager::usunKlienta(TKlient* k) {
    // Nothing to withdraw when no assistant is active.
    if (!std::any_of(asystenci.begin(), asystenci.end(), [](const TAssistant& a) { return a.aktywny != 0; })) return;
    for (TAssistant& a : asystenci) {
        ListaZadan mine = a.stopsFor(k);
        if (mine.empty()) continue;
        for (const ZadaniePtr& s : mine) {
            // The pick-up at the client's building always goes. The limousine's own drop-off at
            // her destination goes only while other stops remain.
            if (sameBuilding(s->obiekt, k->obiekt)) a.usunZadanie(s);
            else if (a.typ == kLimo && sameBuilding(s->obiekt, k->punktDocelowy) && a.listaZadan.size() > 1)
                a.usunZadanie(s);
        }
        // A drop-off left for the withdrawn client goes too; a rider's own stop stays.
        if (a.typ != kLimo && a.listaZadan.size() == 1 &&
            std::find(mine.begin(), mine.end(), a.listaZadan.front()) != mine.end())
            a.usunZadanie(a.listaZadan.front());
        // Puts back the drop-offs of riders whose building lost its stop, and picks a new current
        // stop when the old one was removed.
        a.sprawdzCzyMaZadanieWysadzenia();
    }
}

// Clearing the current stop makes uaktualnijZadania take the front stop and route to it again.
void TAssManager::updateTasks(int index) {
    TAssistant& a = asystenci[size_t(index)];
    a.aktualneZadanie = nullptr;
    a.uaktualnijZadania();
}

// The stops stay in the list with a null client; uaktualnijZadania skips null-client stops rather
// than removing them.
void TAssManager::zapomnijKlienta(const TKlient* k) {
    for (TAssistant& a : asystenci)
        for (const ZadaniePtr& s : a.stopsFor(k)) static_cast<TZadanieA*>(s.get())->klient = nullptr;
}
