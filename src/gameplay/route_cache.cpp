// The cache of found routes: numbers for start and destination texts, a table
// of routes by those numbers, and the numbers each building remembers; and
// how a route's start key and sections are told.
#include "gameplay/route.h"

#include "gameplay/mapa.h"
#include "gameplay/ulice.h"

namespace {

// -1 when the text has no number.
int numberIn(const std::unordered_map<std::string, int>& numbers, const std::string& text) {
    // Only looks up and never adds, so a find never grows the numbering.
    auto it = numbers.find(text);
    return it == numbers.end() ? -1 : it->second;
}

// A new text gets the count of texts before it, so the first gets 0 and the second 1; a text
// already numbered keeps its number.
int numberFor(std::unordered_map<std::string, int>& numbers, const std::string& text) {
    return numbers.try_emplace(text, int(numbers.size())).first->second;
}

}  // namespace

// Without a building, section "12" at pos 3.47 gives tenths 34 and the key "12-34", so places
// within the same tenth of a unit share one key.
std::string RoadPosition::key() const {
    return building ? building->map_id : section + "-" + std::to_string(tenths());
}

TOdcinekDrogi* routeSection(int number) {
    // Also null while the city has no streets.
    if (!ulice || number < 0 || size_t(number) >= ulice->listaOdcinkow.size()) return nullptr;
    return &ulice->listaOdcinkow[size_t(number)];
}

std::string routeText(const std::vector<int>& sections) {
    std::string text;
    for (int k : sections)
        if (const TOdcinekDrogi* o = routeSection(k)) text += " " + o->id;
    return text + " ";
}

// One counter shared by every cache, starting at 1, so each call hands out a stamp no cache has
// had before.
std::uint64_t RouteCache::freshStamp() {
    static std::uint64_t last = 0;
    return ++last;
}

TTrasa* TTrasa::czyZnalezionoJuzTrase(const std::string& od, const std::string& do_) {
    return mapa ? mapa->znalezioneDrogi.find(od, do_) : nullptr;
}

TTrasa* RouteCache::find(const std::string& od, const std::string& do_) const {
    int start = numberIn(starts, od), destination = numberIn(destinations, do_);
    return start < 0 || destination < 0 ? nullptr : find(start, destination);
}

TTrasa* RouteCache::find(int od, int do_) const {
    // The size_t cast turns -1 into a huge value, so an unnumbered text falls out here as no
    // route.
    if (size_t(od) >= byNumber.size()) return nullptr;
    const std::vector<TTrasa*>& row = byNumber[size_t(od)];
    return size_t(do_) < row.size() ? row[size_t(do_)] : nullptr;
}

int RouteCache::startNumber(const std::string& od) { return numberFor(starts, od); }

int RouteCache::destinationNumber(const std::string& do_) { return numberFor(destinations, do_); }

int RouteCache::startNumber(const RoadPosition& at) {
    if (at.building) return startNumber(*at.building);
    // Numbers the key only when the section or the tenth changes, so repeated asks from one place
    // build no text.
    if (lastRoadStart.number < 0 || at.tenths() != lastRoadStart.tenths || at.section != lastRoadStart.section)
        lastRoadStart = {at.section, at.tenths(), startNumber(at.key())};
    return lastRoadStart.number;
}

const RouteNumbers& RouteCache::numbersOf(const TObiekt& building) {
    RouteNumbers& n = building.routeNumbers;
    // A different stamp means the numbers came from another cache or from before the last clear,
    // so both are taken again here, adding the map id if it is new.
    if (n.cache != stamp) n = {stamp, startNumber(building.map_id), destinationNumber(building.map_id)};
    return n;
}

TTrasa* RouteCache::add(std::unique_ptr<TTrasa> route, int od, int do_) {
    // Grows the table to fit the pair; new cells are null.
    if (size_t(od) >= byNumber.size()) byNumber.resize(size_t(od) + 1);
    std::vector<TTrasa*>& row = byNumber[size_t(od)];
    if (size_t(do_) >= row.size()) row.resize(size_t(do_) + 1, nullptr);
    if (!row[size_t(do_)]) row[size_t(do_)] = route.get();  // an earlier route under the pair stays
    // The cache owns each route, even one the table does not point to, so returned pointers live
    // until clear.
    routes.push_back(std::move(route));
    return routes.back().get();
}

void RouteCache::clear() {
    // The new stamp makes every building's remembered numbers stale, as the numbering restarts
    // from 0.
    stamp = freshStamp();
    routes.clear();
    starts.clear();
    destinations.clear();
    byNumber.clear();
    lastRoadStart = {};
}
