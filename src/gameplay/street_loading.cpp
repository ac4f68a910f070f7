// Reading the street groups of a map file into the street loader.
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "gameplay/street_loader.h"
#include "gameplay/ulice.h"
#include "platform/diagnostics.h"

void TStreetLoader::loadDot() {
    dot = platform::loadImage("gfx/path-dot.png");
    platform::midHandleImage(dot);
}

namespace {

// Reads up to 1000 curve indexes. Each index j adds one curve each to the centre, left and right
// lanes, in that order, from keys such as "c2", "l2" and "r2", each holding eight pixel values.
void readCurves(const TSCDoc& doc, const std::string& path, TStreet& s) {
    int cq = GetTSCCount(doc, path, "cq", 1000);
    const std::pair<const char*, int> lanes[] = {{"c", LANE_CENTRE}, {"l", LANE_LEFT}, {"r", LANE_RIGHT}};
    for (int j = 1; j <= cq; ++j)
        for (const auto& [key, lane] : lanes) {
            int v[8];
            for (int k = 0; k < 8; ++k) v[k] = GetTSCPixel(doc, path, key + std::to_string(j), k);
            s.addLane(lane, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        }
}

void readConnections(const TSCDoc& doc, const std::string& path, TStreet& s) {
    // The c2q count at index 0 is the number of start connections and at index 1 the number of end
    // connections.
    int atStart = GetTSCCount(doc, path, "c2q", maxKeyValues, 0);
    int atEnd = GetTSCCount(doc, path, "c2q", maxKeyValues, 1);
    // Each id goes into connectsTo and into the list for its side, so connectsTo holds the start
    // ids followed by the end ids. Duplicates are kept.
    for (int k = 0; k < atStart; ++k) {
        s.connectsTo.push_back(GetTSCString(doc, path, "connects2start", k));
        s.connectsToStart.push_back(s.connectsTo.back());
    }
    for (int k = 0; k < atEnd; ++k) {
        s.connectsTo.push_back(GetTSCString(doc, path, "connects2end", k));
        s.connectsToEnd.push_back(s.connectsTo.back());
    }
}

// "toRoad leavePos entryPos": the leaving position comes first.
void readTurns(const TSCDoc& doc, const std::string& path, const char* key, TStreet& s,
               std::vector<TStreetTurn>& turns) {
    int n = GetTSCCount(doc, path, key, maxKeyValues - 1, 0);
    // Values are read from index 1 up to the count, which is capped at maxKeyValues - 1.
    for (int k = 1; k <= n; ++k) {
        std::istringstream in(GetTSCString(doc, path, key, k));
        std::string road, leave, enter;
        // A value with fewer than three words is reported and skipped; any words after the third
        // are ignored.
        if (!(in >> road >> leave >> enter)) {
            platform::diagnosticf("Street %s: turn point %d of %s needs three numbers; ignored\n", s.id.c_str(), k, key);
            continue;
        }
        TStreetTurn t;
        // atoi and atof give 0 for a word that is not a number, without any error. Example: "12
        // 0.8 0.1" gives toRoad 12, endPos 0.8 and startPos 0.1.
        t.toRoad = std::atoi(road.c_str());
        t.endPos = float(std::atof(leave.c_str()));
        t.startPos = float(std::atof(enter.c_str()));
        turns.push_back(t);
    }
}

// Positions on a lane without curves or length cannot be computed. A lane
// whose points all coincide measures a rounding error, not zero: anything
// under a pixel counts as no length.
void refuseEmptyLanes(const TStreet& s, const std::string& file) {
    // names is indexed by the lane value itself, so each lane constant must be a valid index that
    // matches its entry.
    const char* names[] = {"left lane", "right lane", "centre line"};
    for (int lane : {LANE_LEFT, LANE_RIGHT, LANE_CENTRE}) {
        // The result is dereferenced unchecked, so laneByNumber must return a lane for each of
        // these three numbers.
        const TLane& l = *s.laneByNumber(lane);
        float total = 0;
        for (const TCurve& c : l) total += c.length;
        // The lengths summed here come from calcLen, which loadStreets runs first. The negated >=
        // also rejects a NaN total. A total of 0.3 throws "of no length".
        if (l.empty() || !(total >= 1.0f))
            throw DataError("ERROR: street " + s.id + " of the map has a " + names[lane] +
                            (l.empty() ? " without curves" : " of no length") + " in " + file);
    }
}

void dropUnknownConnections(std::vector<std::unique_ptr<TStreet>>& streets) {
    // Checks against the whole loaded list, so a street may name a neighbour that is read after
    // it.
    auto known = [&](const std::string& id) {
        for (const auto& s : streets)
            if (s->id == id) return true;
        return false;
    };
    for (auto& s : streets) {
        for (const std::string& id : s->connectsTo)
            if (!known(id)) platform::diagnosticf("Street %s connects to street %s, which the map lacks; ignored\n", s->id.c_str(), id.c_str());
        for (auto* list : {&s->connectsTo, &s->connectsToStart, &s->connectsToEnd})
            std::erase_if(*list, [&](const std::string& id) { return !known(id); });
    }
}

}  // namespace

// Streets are built in a local list and appended only after every one has passed refuseEmptyLanes.
// A DataError therefore leaves streets unchanged, although map has already been overwritten.
void TStreetLoader::loadStreets(const TSCDoc& doc) {
    map = GetTSCString(doc, "city", "map");
    int q = GetTSCCount(doc, "city::streets", "q", maxStreets);
    std::vector<std::unique_ptr<TStreet>> loaded;
    for (int i = 1; i <= q; ++i) {
        std::string path = "city::streets::s" + std::to_string(i);
        auto s = std::make_unique<TStreet>();
        s->id = std::to_string(i);
        s->intID = i;
        readCurves(doc, path, *s);
        readConnections(doc, path, *s);
        readTurns(doc, path, "turnFromWhite", *s, s->turnsFromWhite);
        readTurns(doc, path, "turnFromRed", *s, s->turnsFromRed);
        for (int lane : {LANE_LEFT, LANE_RIGHT, LANE_CENTRE}) s->calcLen(lane);
        refuseEmptyLanes(*s, doc->url);
        loaded.push_back(std::move(s));
    }
    // Route search looks every neighbour up, so a neighbour must exist.
    dropUnknownConnections(loaded);
    // Appending in order also registers each street's road section with ulice in id order.
    for (auto& s : loaded) appendStreet(std::move(s));
}
