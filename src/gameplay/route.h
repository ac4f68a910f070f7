// Route search between buildings: the shortest simple path of road sections
// from a building (or from a moving vehicle's road position) to a building,
// cached for the rest of the level.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <unordered_map>
#include <vector>

#include "gameplay/route_numbers.h"

class TObiekt;
class TOdcinekDrogi;

// Where a route search starts: at a building's door, or at a moving
// vehicle's place on a road section.
struct RoadPosition {
    // A building's door is a place on the road, so a building stands for one.
    RoadPosition(const TObiekt& door) : building(&door) {}
    RoadPosition(std::string sectionId, float at) : section(std::move(sectionId)), pos(at) {}

    const TObiekt* building = nullptr;
    std::string section;  // without a building: the section's id and the place on it
    float pos = 0;

    int tenths() const { return int(pos * 10); }
    // The start key of a search from here: the building's map id, or
    // "<section>-<tenths>".
    std::string key() const;
};

// A found route: the sections to drive, the start's first, by their number
// in the city's section list; and the length driven.
struct Route {
    std::vector<int> sections;
    float length = 0;
};

// The section a route names; null when the number is not on the map.
TOdcinekDrogi* routeSection(int number);
// " 3 5 7 ": the section ids, a blank before each and one at the end, as
// the route is written to the log.
std::string routeText(const std::vector<int>& sections);

class TTrasa {
public:
    std::string od;   // start key: a building's map id, or "<section>-<tenths>"
    std::string do_;  // the destination's map id
    Route route;

    static TTrasa* czyZnalezionoJuzTrase(const std::string& od, const std::string& do_);
};

// Found routes in the order found. Start and destination texts are numbered
// in the order first met, and a table by those numbers keeps the first route
// stored under each pair; a building remembers its numbers, so looking up a
// route between buildings again builds and hashes no text.
class RouteCache {
public:
    RouteCache() : stamp(freshStamp()) {}

    TTrasa* find(const std::string& od, const std::string& do_) const;
    TTrasa* find(int od, int do_) const;
    int startNumber(const std::string& od);
    int destinationNumber(const std::string& do_);
    // The numbers of the building's map id; a building keeps its map id.
    int startNumber(const TObiekt& building) { return numbersOf(building).start; }
    int destinationNumber(const TObiekt& building) { return numbersOf(building).destination; }
    // A planning asks from one road position many times: the last one's
    // number is remembered.
    int startNumber(const RoadPosition& at);
    // Stores the route under the numbers of its od and do_.
    TTrasa* add(std::unique_ptr<TTrasa> route, int od, int do_);
    void clear();
    size_t size() const { return routes.size(); }

private:
    // Tells this cache, until it is cleared, from every other and from
    // itself before, so a building's numbers are never read in the wrong one.
    static std::uint64_t freshStamp();
    const RouteNumbers& numbersOf(const TObiekt& building);

    std::uint64_t stamp;
    std::vector<std::unique_ptr<TTrasa>> routes;
    std::unordered_map<std::string, int> starts, destinations;
    std::vector<std::vector<TTrasa*>> byNumber;  // [start][destination], null where none
    struct {
        std::string section;
        int tenths = -1, number = -1;
    } lastRoadStart;
};

// The length of a route that does not exist.
constexpr int kNoRouteLength = 9999;

// The cached or newly found route; the same one for every later search
// with the same start key and destination.
const Route& findRoute(const RoadPosition& from, const TObiekt& to);
