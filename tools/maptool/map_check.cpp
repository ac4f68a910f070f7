// Map rules: streets inside the play area, exact shared ends, symmetric
// connections with turn points, lanes of similar curves, building ids and
// placement, one headquarters, and a route between every two buildings.
#include "map_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gameplay/mapa.h"
#include "gameplay/route.h"
#include "gameplay/street_loader.h"
#include "gameplay/ulice.h"

namespace {

// Streets are numbered from 1 and the source list is indexed from 0. The message is prefixed with
// the street's number and reported against that street's own source line. The function is marked
// noreturn, so callers need nothing after it.
[[noreturn]] void failStreet(const BuiltMap& m, int number, const std::string& what) {
    m.source->streets[number - 1].line.fail("street " + std::to_string(number) + ": " + what);
}

bool lists(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A street's first point is the start of its first part and its last point is the end of its last
// part, so parts must not be empty.
Point startOf(const TStreet& s) { return {double(s.parts.front().x1), double(s.parts.front().y1)}; }
Point endOf(const TStreet& s) { return {double(s.parts.back().x2), double(s.parts.back().y2)}; }
double gap(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Each of the three lanes must have at least 4 curves, every curve at least 1 long, and the
// longest at most twice the shortest. For example, curves of 10 and 21 fail because 21 > 20, while
// 10 and 20 pass. The names array is indexed by the lane number itself.
void checkLanes(const BuiltMap& m, const TStreet& s) {
    const char* names[] = {"left lane", "right lane", "centre line"};
    for (int lane : {LANE_LEFT, LANE_RIGHT, LANE_CENTRE}) {
        const TLane& l = *s.laneByNumber(lane);
        if (l.size() < 4) failStreet(m, s.intID, std::string(names[lane]) + " has fewer than 4 curves");
        // shortest starts high so the first curve always lowers it.
        float shortest = 1e9f, longest = 0;
        for (const TCurve& c : l) shortest = std::min(shortest, c.length), longest = std::max(longest, c.length);
        if (shortest < 1) failStreet(m, s.intID, std::string(names[lane]) + " has a curve of no length");
        if (longest > 2 * shortest)
            failStreet(m, s.intID, std::string(names[lane]) + " has curves of very unequal length (bend too tight)");
    }
}

// The play area lies between the top bar and the dashboard. A cab on a lane
// stands kCabTall above it and kCabHalfWide to either side, and the asphalt
// must not reach the dashboard, so a street's centre line keeps to this box.
constexpr double kPlayTop = 56, kPlayBottom = 510, kCabTall = 32, kCabHalfWide = 24;
// kCentreTop = 56 + 8 + 32 = 96 and kCentreBottom = 510 - 16 = 494.
constexpr double kCentreTop = kPlayTop + kLaneOffset + kCabTall, kCentreBottom = kPlayBottom - kRoadHalf;
// kCentreLeft = 8 + 24 = 32 and kCentreRight = 800 - 32 = 768. 800 is the map width that
// checkBuildings also uses.
constexpr double kCentreLeft = kLaneOffset + kCabHalfWide, kCentreRight = 800 - kCentreLeft;

// The centre line is sampled at 101 evenly spaced parameters, from 0.00 to 1.00. The first sample
// outside the box fails the street, with its coordinates rounded to whole pixels.
void checkPlayArea(const BuiltMap& m, const TStreet& s) {
    for (int k = 0; k <= 100; ++k) {
        Point p;
        lanePoint(s.parts, k / 100.0f, p.x, p.y);
        if (p.x >= kCentreLeft && p.x <= kCentreRight && p.y >= kCentreTop && p.y <= kCentreBottom) continue;
        // snprintf truncates rather than overruns if the message would exceed 160 characters.
        char where[160];
        std::snprintf(where, sizeof where, "(%d,%d) lies outside the play area (a centre line keeps to x %g..%g, y %g..%g)",
                      int(std::lround(p.x)), int(std::lround(p.y)), kCentreLeft, kCentreRight, kCentreTop, kCentreBottom);
        failStreet(m, s.intID, where);
    }
}

// Each other street is compared with both ends of this one. A near miss fails, an exact touch must
// match the connection list, any listing must be returned, and an end resting on the other
// street's middle fails. After that loop, every connection needs a turn point.
void checkEnds(const BuiltMap& m, const TStreet& s) {
    Point mine[2] = {startOf(s), endOf(s)};
    for (const auto& other : m.streets) {
        if (other.get() == &s) continue;
        Point theirs[2] = {startOf(*other), endOf(*other)};
        for (int a = 0; a < 2; ++a) {
            // a = 0 is this street's start and uses connectsToStart; a = 1 is its end and uses
            // connectsToEnd.
            const auto& list = a ? s.connectsToEnd : s.connectsToStart;
            bool touches = false;
            for (int b = 0; b < 2; ++b) {
                double d = gap(mine[a], theirs[b]);
                // Only an exact match counts as shared. Ends 10 px apart fail with "by 10 px".
                // Ends 40 px apart count as not touching, so they must not be listed.
                if (d > 0 && d < 2 * kRoadHalf)
                    failStreet(m, s.intID, std::string(a ? "its end" : "its start") + " misses " +
                                               (b ? "the end" : "the start") + " of street " + other->id +
                                               " by " + std::to_string(int(std::ceil(d))) +
                                               " px; touching streets must share a node");
                touches |= d == 0;
            }
            // This catches both mismatches: touching but unlisted, and listed but not touching.
            if (touches != lists(list, other->id))
                failStreet(m, s.intID, "connection to street " + other->id + " does not match the shared ends");
            // The reverse link is looked up in the other street's connectsTo, so it may sit at
            // either of its ends.
            if (lists(list, other->id) && !lists(other->connectsTo, s.id))
                failStreet(m, s.intID, "street " + other->id + " does not list it back");
            // A street end on the middle of another street looks joined but is not.
            for (int i = 1; i < 100; ++i) {
                Point p;
                lanePoint(other->parts, i / 100.0f, p.x, p.y);
                // Interior samples (1 to 99 of 100) within 48 px of either end of the other street
                // are skipped, so a real shared node does not trip this test. Any remaining sample
                // within 24 px of this end fails.
                bool nearItsEnds = gap(p, theirs[0]) < 3 * kRoadHalf || gap(p, theirs[1]) < 3 * kRoadHalf;
                if (!nearItsEnds && gap(p, mine[a]) < 1.5 * kRoadHalf)
                    failStreet(m, s.intID, std::string(a ? "its end" : "its start") +
                                               " lies on the middle of street " + other->id +
                                               "; split that street at the node");
            }
        }
    }
    for (const std::string& id : s.connectsTo) {
        // The turn list is chosen by the end the connection sits on: turnsFromRed for end
        // connections, turnsFromWhite otherwise.
        const auto& turns = lists(s.connectsToEnd, id) ? s.turnsFromRed : s.turnsFromWhite;
        // toRoad is compared as decimal text, so the match needs the id to be the street number
        // written plainly.
        bool found = std::any_of(turns.begin(), turns.end(), [&](const TStreetTurn& t) { return std::to_string(t.toRoad) == id; });
        if (!found) failStreet(m, s.intID, "no turn point into street " + id);
    }
}

void checkBuildings(const BuiltMap& m) {
    int headquarters = 0;
    for (size_t i = 0; i < m.buildings.size(); ++i) {
        const BuiltBuilding& b = m.buildings[i];
        const SourceLine& line = b.source->line;
        const std::string& id = b.source->id;
        // The set " =-\t" also rejects tabs. An empty id fails too.
        if (id.empty() || id.find_first_of(" =-\t") != std::string::npos)
            line.fail("building '" + id + "': a map id holds no blank, '=' or '-'");
        // Each id is compared only with earlier buildings, so the error points at the second use.
        for (size_t j = 0; j < i; ++j)
            if (m.buildings[j].source->id == id) line.fail("building " + id + ": the id is used twice");
        // The bool adds 0 or 1.
        headquarters += b.kind->realId == "THQ";
        int right = b.left + b.kind->width, bottom = b.top + b.kind->height;
        if (b.left < 0 || b.top < 0 || right > 800 || bottom > 600)
            line.fail("building " + id + ": sticks out of the map");
        for (const auto& s : m.streets)
            for (int k = 0; k <= 100; ++k) {
                Point p;
                lanePoint(s->parts, k / 100.0f, p.x, p.y);
                double inset = kRoadHalf - 4;
                // The building box is grown by 12 px on each side. For example, with left = 100 a
                // sample at x = 90 counts as covered, since 90 > 88.
                if (p.x > b.left - inset && p.x < right + inset && p.y > b.top - inset && p.y < bottom + inset)
                    line.fail("building " + id + ": covers street " + s->id);
            }
    }
    // Zero or several headquarters both fail. The error names the file, because no single line is
    // at fault.
    if (headquarters != 1)
        throw BuildError(m.source->file + ": a map has exactly one \"THQ\", this one has " +
                         std::to_string(headquarters));
}

// Every two buildings must be joined by a route the game's own search finds.
void checkRoutes(const BuiltMap& m) {
    // The game's global pointers are aimed at these locals for the route search and reset to null
    // before any collected fault is thrown.
    TStreetLoader loader;
    TUlice sections;
    TMapa map;
    streetLoader = &loader;
    ulice = &sections;
    mapa = &map;
    // Each street is copied into the loader, so the built map itself is not handed over.
    for (const auto& s : m.streets) loader.appendStreet(std::make_unique<TStreet>(*s));
    for (const BuiltBuilding& b : m.buildings) {
        auto o = std::make_unique<TObiekt>();
        o->map_id = b.source->id;
        // The building's street number, as text, serves as both fields and as the key for looking
        // up the loader's street.
        o->odcinek = o->street = std::to_string(b.street);
        o->_street = loader.getByID(o->odcinek);
        o->pos = float(b.pos);
        map.listaObiektow.push_back(std::move(o));
    }
    std::string fault;
    // Every ordered pair is tried, including a building with itself. Once a fault is recorded, the
    // && skips further searches, and only the first fault is reported.
    for (const auto& from : map.listaObiektow)
        for (const auto& to : map.listaObiektow)
            if (fault.empty() && findRoute(*from, *to).length >= kNoRouteLength)
                fault = "no route from building " + from->map_id + " to building " + to->map_id;
    streetLoader = nullptr;
    ulice = nullptr;
    mapa = nullptr;
    if (!fault.empty()) throw BuildError(m.source->file + ": " + fault);
}

}  // namespace

// Each stage runs over all streets before the next stage starts, and the first failure throws.
// Later checks therefore see only maps that passed earlier ones: for example, routes are searched
// only once the connections match the shared ends.
void checkMap(const BuiltMap& m) {
    for (const auto& s : m.streets) checkPlayArea(m, *s);
    for (const auto& s : m.streets) checkLanes(m, *s);
    for (const auto& s : m.streets) checkEnds(m, *s);
    checkBuildings(m);
    checkRoutes(m);
}
