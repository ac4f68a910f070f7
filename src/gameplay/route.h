// Route search between buildings: the shortest simple path of road sections
// from a building (or from a moving vehicle's road position) to a building,
// cached for the rest of the level.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class TObiekt;

// The start of a search from a moving vehicle; callers set both fields
// before searching with no start building.
class TRoadPosition {
public:
    std::string odcinek_id;
    float pos = 0;
};

extern TRoadPosition* roadPosition;

class TTrasa {
public:
    std::string od;   // start key: a building's map id, or "<section>-<tenths>"
    std::string do_;  // the destination's map id
    std::string droga;  // " 3 5 7 ": a blank before each section id and one at the end
    float dlugosc = 0;

    static TTrasa* czyZnalezionoJuzTrase(const std::string& od, const std::string& do_);
};

// Found routes in the order found, with a hash index that keeps the first
// route stored under each key.
class RouteCache {
public:
    TTrasa* find(const std::string& od, const std::string& do_) const;
    TTrasa* add(std::unique_ptr<TTrasa> route);
    void clear();
    size_t size() const { return routes.size(); }

private:
    static std::string keyOf(const std::string& od, const std::string& do_);
    std::vector<std::unique_ptr<TTrasa>> routes;
    std::unordered_map<std::string, TTrasa*> byKey;
};

// The length of a route that does not exist.
constexpr int kNoRouteLength = 9999;

TTrasa* findRoute(TObiekt* from, TObiekt* to);
std::string findRouteString(TObiekt* from, TObiekt* to);
