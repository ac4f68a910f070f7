// Street geometry, connections, turn points and building placement.
#include "map_build.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// A cubic Bézier segment p0 to p3, evaluated for a parameter t from 0 to 1.
struct Cubic {
    Point p0, p1, p2, p3;

    Point at(double t) const {
        // These are the Bernstein weights; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
        double u = 1 - t, a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
        return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
    }
    Point tangent(double t) const {
        double u = 1 - t;
        return {3 * u * u * (p1.x - p0.x) + 6 * u * t * (p2.x - p1.x) + 3 * t * t * (p3.x - p2.x),
                3 * u * u * (p1.y - p0.y) + 6 * u * t * (p2.y - p1.y) + 3 * t * t * (p3.y - p2.y)};
    }
    // The point beside the curve, `offset` pixels to the right of its direction.
    Point beside(double t, double offset) const {
        Point p = at(t), d = tangent(t);
        double n = std::hypot(d.x, d.y);
        if (n == 0) return p;
        // With y growing downwards, (-dy, dx) points to the right of travel: heading along +x, the
        // point moves down by offset. A zero tangent returns the curve point itself.
        return {p.x - d.y / n * offset, p.y + d.x / n * offset};
    }
};

int rounded(double v) { return int(std::lround(v)); }

// Parameters that cut the curve into `pieces` parts of equal arc length.
std::vector<double> equalLengthCuts(const Cubic& c, int pieces, double& total) {
    // Arc length is approximated by 2000 chords, and along[i] is the length up to t = i / 2000.
    const int samples = 2000;
    std::vector<double> along(samples + 1, 0);
    Point prev = c.at(0);
    for (int i = 1; i <= samples; ++i) {
        Point p = c.at(double(i) / samples);
        along[i] = along[i - 1] + std::hypot(p.x - prev.x, p.y - prev.y);
        prev = p;
    }
    total = along[samples];
    std::vector<double> cuts{0};
    for (int k = 1; k < pieces; ++k) {
        double want = total * k / pieces;
        // lower_bound finds the first sample at or past the wanted length. The cut is interpolated
        // linearly between that sample and the one before.
        int i = int(std::lower_bound(along.begin(), along.end(), want) - along.begin());
        double f = (want - along[i - 1]) / (along[i] - along[i - 1]);
        cuts.push_back((i - 1 + f) / samples);
    }
    // The result holds pieces + 1 values from 0 to 1, and total is left holding the full length.
    cuts.push_back(1);
    return cuts;
}

void addLaneCurves(TStreet& s, int lane, const Cubic& c, const std::vector<double>& cuts,
                   double offset) {
    // The offset curve's derivative is taken as a central difference. The window is clamped at t =
    // 0 and 1, making it one-sided there.
    const double h = 1e-4;
    auto slope = [&](double t) {
        double a = std::max(0.0, t - h), b = std::min(1.0, t + h);
        Point pa = c.beside(a, offset), pb = c.beside(b, offset);
        return Point{(pb.x - pa.x) / (b - a), (pb.y - pa.y) / (b - a)};
    };
    for (size_t k = 0; k + 1 < cuts.size(); ++k) {
        double a = cuts[k], b = cuts[k + 1], third = (b - a) / 3;
        Point q0 = c.beside(a, offset), q3 = c.beside(b, offset);
        Point d0 = slope(a), d3 = slope(b);
        // Each piece becomes its own cubic, with handles one third of the piece's parameter span
        // along the end derivatives. Neighbouring pieces therefore meet in the same direction.
        // addLane receives start, start handle, end, end handle, all rounded to whole pixels.
        s.addLane(lane, rounded(q0.x), rounded(q0.y), rounded(q0.x + third * d0.x),
                  rounded(q0.y + third * d0.y), rounded(q3.x), rounded(q3.y),
                  rounded(q3.x - third * d3.x), rounded(q3.y - third * d3.y));
    }
}

std::unique_ptr<TStreet> makeStreet(const MapSource& m, const StreetSource& src, int number) {
    const Node* a = m.node(src.from);
    const Node* b = m.node(src.to);
    std::string name = "street " + std::to_string(number);
    if (!a || !b) src.line.fail(name + ": unknown node '" + (a ? src.to : src.from) + "'");
    if (a == b) src.line.fail(name + ": starts and ends at the same node");
    Point p0{double(a->x), double(a->y)}, p3{double(b->x), double(b->y)};
    Cubic c{p0, src.c1, src.c2, p3};
    if (!src.curved) {
        // A straight street gets handles at one and two thirds of the chord. That makes the cubic
        // a straight line run at even speed.
        c.p1 = {p0.x + (p3.x - p0.x) / 3, p0.y + (p3.y - p0.y) / 3};
        c.p2 = {p0.x + 2 * (p3.x - p0.x) / 3, p0.y + 2 * (p3.y - p0.y) / 3};
    }
    double total = 0;
    // This one-piece call only measures the length into total.
    equalLengthCuts(c, 1, total);
    // The street gets about one piece per 50 px and never fewer than 4. A 320 px street gets
    // round(6.4) = 6 pieces, and a 120 px one gets 4.
    int pieces = std::max(4, int(std::lround(total / 50)));
    std::vector<double> cuts = equalLengthCuts(c, pieces, total);
    auto s = std::make_unique<TStreet>();
    s->id = std::to_string(number);
    s->intID = number;
    addLaneCurves(*s, LANE_CENTRE, c, cuts, 0);
    // Positive offsets lie to the right of the start-to-end direction.
    addLaneCurves(*s, LANE_LEFT, c, cuts, kLaneOffset);  // driven toward the end: right-hand traffic
    addLaneCurves(*s, LANE_RIGHT, c, cuts, -kLaneOffset);
    // Lane lengths are computed only after every piece has been added.
    for (int lane : {LANE_LEFT, LANE_RIGHT, LANE_CENTRE}) s->calcLen(lane);
    return s;
}

void connect(const MapSource& m, BuiltMap& out) {
    for (size_t i = 0; i < m.streets.size(); ++i) {
        TStreet& s = *out.streets[i];
        // atEnd 0 examines the from node, and 1 the to node.
        for (int atEnd = 0; atEnd < 2; ++atEnd) {
            const std::string& node = atEnd ? m.streets[i].to : m.streets[i].from;
            for (size_t j = 0; j < m.streets.size(); ++j) {
                if (j == i || (m.streets[j].from != node && m.streets[j].to != node)) continue;
                const StreetSource& o = m.streets[j];
                const StreetSource& me = m.streets[i];
                // Two streets over the same pair of nodes, either way round, are rejected. place
                // picks a street by its node pair alone.
                if ((o.from == me.from && o.to == me.to) || (o.from == me.to && o.to == me.from))
                    me.line.fail("street " + s.id + ": joins the same two nodes as street " +
                                 std::to_string(j + 1));
                (atEnd ? s.connectsToEnd : s.connectsToStart).push_back(std::to_string(j + 1));
            }
        }
        // Connections name streets by 1-based id strings, matching TStreet::id. connectsTo lists
        // the start's connections, then the end's.
        s.connectsTo = s.connectsToStart;
        s.connectsTo.insert(s.connectsTo.end(), s.connectsToEnd.begin(), s.connectsToEnd.end());
    }
}

struct Sample {
    double pos;
    Point p;
};

// Lane points of one half of a street, nearest the given end first, within
// reach of the junction.
std::vector<Sample> nearJunction(const TStreet& s, int lane, bool atEnd, Point node) {
    std::vector<Sample> out;
    const TLane& l = *s.laneByNumber(lane);
    for (int i = 0; i <= 200; ++i) {
        // 201 samples in steps of 0.0025 cover half the street, from the chosen end to the middle.
        // Only those within 3 × kRoadHalf of the node are kept, still ordered from the end
        // inwards.
        double pos = atEnd ? 1.0 - i * 0.0025 : i * 0.0025;
        Point p;
        lanePoint(l, float(pos), p.x, p.y);
        if (std::hypot(p.x - node.x, p.y - node.y) <= 3 * kRoadHalf) out.push_back({pos, p});
    }
    return out;
}

constexpr double kTurnReach = 14;  // the furthest a turn may jump between lanes

void addTurns(const MapSource& m, BuiltMap& out) {
    for (size_t i = 0; i < m.streets.size(); ++i) {
        TStreet& s = *out.streets[i];
        for (int atEnd = 0; atEnd < 2; ++atEnd) {
            const Node* node = m.node(atEnd ? m.streets[i].to : m.streets[i].from);
            Point n{double(node->x), double(node->y)};
            // Leaving toward the end is driven on the left lane, toward the start on the right.
            auto leave = nearJunction(s, atEnd ? LANE_LEFT : LANE_RIGHT, atEnd, n);
            for (const std::string& id : atEnd ? s.connectsToEnd : s.connectsToStart) {
                const TStreet& next = *out.streets[std::stoi(id) - 1];
                // A street starting at this node is entered on its left lane, sampled from its
                // start. One ending here is entered on its right lane, sampled from its end.
                bool entersAtStart = m.streets[next.intID - 1].from == node->name;
                auto enter = nearJunction(next, entersAtStart ? LANE_LEFT : LANE_RIGHT,
                                          !entersAtStart, n);
                double best = 1e9;
                // The closest pair of samples sets endPos on this street and startPos on the next.
                // Turns off the end go to turnsFromRed, and turns off the start to turnsFromWhite.
                TStreetTurn turn{next.intID, 0, 0};
                for (const Sample& a : leave)
                    for (const Sample& b : enter) {
                        double d = std::hypot(a.p.x - b.p.x, a.p.y - b.p.y);
                        if (d < best) best = d, turn.endPos = float(a.pos), turn.startPos = float(b.pos);
                    }
                // If either lane had no sample near the node, best stays 1e9 and this test fails
                // as well.
                if (best > kTurnReach)
                    m.streets[i].line.fail("street " + s.id + ": no turn point into street " + id +
                                           " at node " + node->name + " (lanes stay " +
                                           std::to_string(int(best)) + " px apart)");
                (atEnd ? s.turnsFromRed : s.turnsFromWhite).push_back(turn);
            }
        }
    }
}

const KindSource* findKind(const std::vector<KindSource>& kinds, const std::string& id) {
    for (const KindSource& k : kinds)
        if (k.realId == id) return &k;
    return nullptr;
}

BuiltBuilding place(const MapSource& m, const BuiltMap& out, const BuildingSource& b,
                    const std::vector<KindSource>& kinds) {
    BuiltBuilding built;
    built.source = &b;
    built.kind = findKind(kinds, b.kind);
    if (!built.kind) b.line.fail("building " + b.id + ": unknown kind '" + b.kind + "'");
    double pos = b.pos;
    int side = b.side;
    // The first street joining the two nodes is used. If it runs the other way, the fraction is
    // mirrored and the side negated, keeping the same spot and side: 0.3 on side 1 becomes 0.7 on
    // side -1.
    for (size_t i = 0; i < m.streets.size() && !built.street; ++i) {
        const StreetSource& s = m.streets[i];
        if (s.from == b.from && s.to == b.to) built.street = int(i + 1);
        if (s.from == b.to && s.to == b.from) built.street = int(i + 1), pos = 1 - pos, side = -side;
    }
    if (!built.street) b.line.fail("building " + b.id + ": no street joins " + b.from + " and " + b.to);
    // The range is checked after mirroring, which maps 0 to 1 onto itself.
    if (pos < 0 || pos > 1) b.line.fail("building " + b.id + ": its fraction lies outside 0 to 1");
    built.pos = pos;
    const TLane& centre = out.streets[built.street - 1]->parts;
    Point p, ahead, behind;
    lanePoint(centre, float(pos), p.x, p.y);
    // The direction is a chord over ±0.02 of the centre lane, clamped at the street's ends.
    lanePoint(centre, float(std::min(1.0, pos + 0.02)), ahead.x, ahead.y);
    lanePoint(centre, float(std::max(0.0, pos - 0.02)), behind.x, behind.y);
    double dx = ahead.x - behind.x, dy = ahead.y - behind.y, len = std::hypot(dx, dy);
    // The perpendicular is (-dy, dx) scaled by side, so side chooses which side of the street the
    // building stands on.
    Point normal{-dy / len * side, dx / len * side};
    const KindSource& k = *built.kind;
    // The distance from the centre is the road half width, plus 6 px, plus the picture's half
    // extent along the normal. With the normal straight down, reach = kRoadHalf + 6 + height / 2,
    // leaving the near edge 6 px off the road.
    double reach = kRoadHalf + 6 + std::fabs(normal.x) * k.width / 2 + std::fabs(normal.y) * k.height / 2;
    built.left = rounded(p.x + normal.x * reach - k.width / 2.0);
    // left and top put the picture's middle on the point reached.
    built.top = rounded(p.y + normal.y * reach - k.height / 2.0);
    built.ox = kindHandleX(k);
    built.oy = kindHandleY(k);
    built.ax = built.left + built.ox;
    // ax and ay are the handle in map pixels, the picture's corner plus the kind's handle offsets.
    built.ay = built.top + built.oy;
    return built;
}

int placementId(const std::vector<DecorSource>& pictures, const PlacementSource& p,
                const std::string& what) {
    // Ids are 1-based positions in the stage's picture list, and the first picture with the name
    // wins.
    for (size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i].name == p.name) return int(i + 1);
    p.line.fail("the stage has no " + what + " picture '" + p.name + "'");
}

bool inside(const std::vector<Point>& polygon, Point p) {
    bool in = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point &a = polygon[i], &b = polygon[j];
        // This is the even-odd rule: each edge crossed by a horizontal ray running right from p
        // toggles the result. The half-open test on y keeps a shared vertex from counting twice.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) in = !in;
    }
    return in;
}

// A boat is afloat: the middle of its picture (whose handle is its foot) lies
// in a water area.
void checkAfloat(const MapSource& m, const DecorSource& picture, const PlacementSource& p) {
    if (picture.shape != "boat") return;
    // The handle is the boat's foot, so the tested point sits half the picture above it plus 4 px.
    // A 40 px boat at y 300 is tested at y 284.
    Point middle{double(p.x), p.y - picture.height / 2.0 + 4};
    for (const AreaSource& a : m.areas)
        if (a.kind == "water" && inside(a.points, middle)) return;
    p.line.fail("the boat at " + std::to_string(p.x) + " " + std::to_string(p.y) + " stands on dry land");
}

BuiltPlacement placeDecor(const MapSource& m, const StageSource& stage, const PlacementSource& p) {
    int id = placementId(stage.decors, p, "decor");
    // Only decor is tested for being afloat; grounds receive just their id.
    checkAfloat(m, stage.decors[size_t(id - 1)], p);
    return {p.x, p.y, id};
}

}  // namespace

int kindHandleX(const KindSource& k) { return k.width / 2; }
// The handle is the horizontal middle, 6 px above the picture's bottom, and place uses the same
// pair.
int kindHandleY(const KindSource& k) { return k.height - 6; }

BuiltMap buildMap(const MapSource& m, const std::vector<KindSource>& kinds, const StageSource& stage) {
    BuiltMap out;
    out.source = &m;
    // out.streets[i] holds street number i + 1, the id that connections and turns resolve through.
    for (size_t i = 0; i < m.streets.size(); ++i) out.streets.push_back(makeStreet(m, m.streets[i], int(i + 1)));
    connect(m, out);
    // Turns need the connections, and buildings need the finished lanes, so these steps must run
    // in this order.
    addTurns(m, out);
    for (const BuildingSource& b : m.buildings) out.buildings.push_back(place(m, out, b, kinds));
    for (const PlacementSource& p : m.decors) out.decors.push_back(placeDecor(m, stage, p));
    for (const PlacementSource& p : m.grounds) out.grounds.push_back({p.x, p.y, placementId(stage.grounds, p, "ground")});
    return out;
}
