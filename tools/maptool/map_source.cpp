// Parsing the kinds, stage and map sources.
#include "map_source.h"

// This is a linear search that returns the first node with the name, or nullptr if there is none.
// readMap rejects duplicate names, so the first match is the only one.
const Node* MapSource::node(const std::string& name) const {
    for (const Node& n : nodes)
        if (n.name == name) return &n;
    return nullptr;
}

std::vector<KindSource> readKinds(const std::string& path) {
    std::vector<KindSource> kinds;
    for (const SourceLine& l : readSource(path)) {
        // Every line of a kinds file must begin with "kind".
        if (l.word(0) != "kind") l.fail("unknown line '" + l.word(0) + "'");
        // Fields follow the member order of KindSource, not the column order: style comes from
        // word 5, while width and height come from words 3 and 4.
        kinds.push_back({l.word(1), l.word(2), l.word(5), l.integer(3), l.integer(4), l.word(6),
                         l.word(7), l.word(8)});
    }
    return kinds;
}

StageSource readStage(const std::string& path) {
    StageSource stage;
    for (const SourceLine& l : readSource(path)) {
        const std::string& what = l.word(0);
        if (what == "stage") {
            stage.number = l.integer(1);
        } else if (what == "decor" || what == "ground") {
            // As with kinds, shape is word 2, colour is word 5, and width and height are words 3
            // and 4.
            DecorSource d{l.word(1), l.word(2), l.word(5), l.integer(3), l.integer(4),
                          what == "ground"};
            (d.ground ? stage.grounds : stage.decors).push_back(d);
        } else {
            l.fail("unknown line '" + what + "'");
        }
    }
    return stage;
}

namespace {

void readStreet(MapSource& m, const SourceLine& l) {
    StreetSource s{l, l.word(1), l.word(2), false, {}, {}};
    // Any word past the third marks the street as curved. The two control points are then read
    // from words 3 to 6.
    if (l.words.size() > 3) {
        s.curved = true;
        s.c1 = {l.real(3), l.real(4)};
        s.c2 = {l.real(5), l.real(6)};
    }
    m.streets.push_back(s);
}

void readBuilding(MapSource& m, const SourceLine& l) {
    // The trailing 1, 0, 0 fill side, pickUp and dropOff. side is then replaced from word 6, and
    // the flags stay 0 unless they are listed.
    BuildingSource b{l, l.word(1), l.word(2), l.word(3), l.word(4), l.real(5), 1, 0, 0};
    const std::string& side = l.word(6);
    if (side != "left" && side != "right") l.fail("a building stands 'left' or 'right'");
    // "right" becomes +1 and "left" becomes -1.
    b.side = side == "right" ? 1 : -1;
    for (size_t i = 7; i < l.words.size(); ++i) {
        if (l.words[i] == "pickup")
            b.pickUp = 1;
        else if (l.words[i] == "dropoff")
            b.dropOff = 1;
        else
            l.fail("unknown building flag '" + l.words[i] + "'");
    }
    m.buildings.push_back(b);
}

}  // namespace

MapSource readMap(const std::string& path) {
    MapSource m;
    m.file = path;
    // Single-valued keys such as output or theme keep the value from their last line. Lift and
    // weather lines append, and mapText later takes the last weather value for each name.
    for (const SourceLine& l : readSource(path)) {
        const std::string& what = l.word(0);
        if (what == "output") {
            m.output = l.word(1);
        } else if (what == "picture") {
            m.picture = l.word(1);
        } else if (what == "stage") {
            m.stage = l.integer(1);
        } else if (what == "theme") {
            m.theme = l.word(1);
        } else if (what == "lift") {
            for (size_t i = 1; i < l.words.size(); ++i) m.lifts.push_back(l.integer(i));
        } else if (what == "weather") {
            m.weather.push_back({l.word(1), l.integer(2)});
        } else if (what == "node") {
            if (m.node(l.word(1))) l.fail("node '" + l.word(1) + "' is defined twice");
            m.nodes.push_back({l.word(1), l.integer(2), l.integer(3)});
        } else if (what == "street") {
            readStreet(m, l);
        } else if (what == "building") {
            readBuilding(m, l);
        } else if (what == "decor" || what == "ground") {
            (what == "decor" ? m.decors : m.grounds).push_back({l, l.integer(1), l.integer(2), l.word(3)});
        } else if (what == "area") {
            AreaSource a{l.word(1), {}};
            // Coordinates are read in pairs from word 2, and a trailing odd word is ignored. For
            // example, "area park 0 0 10 0 10 10" gives three points.
            for (size_t i = 2; i + 1 < l.words.size(); i += 2) a.points.push_back({l.real(i), l.real(i + 1)});
            if (a.points.size() < 3) l.fail("an area needs three points or more");
            m.areas.push_back(a);
        } else {
            l.fail("unknown line '" + what + "'");
        }
    }
    // The check runs after the whole file is read, so the two lines may appear anywhere. Every
    // other setting has a default.
    if (m.output.empty() || m.picture.empty()) throw BuildError(path + ": 'output' and 'picture' are required");
    return m;
}
