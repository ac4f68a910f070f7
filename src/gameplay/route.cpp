// Route search. The result is the one a depth-first enumeration of every
// simple path (neighbours in street order, depth limit 10, deepened by 10
// while nothing is found) picks: the cheapest path, the first found among
// equal costs. It is computed by backtracking over one path with a cost bound
// and a hop bound, which skips only subtrees that cannot beat the best so far.
#include "gameplay/route.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <queue>

#include "gameplay/mapa.h"
#include "gameplay/street.h"
#include "gameplay/street_loader.h"
#include "gameplay/ulice.h"
#include "platform/diagnostics.h"

namespace {

// What every search toward a target section needs first: the fewest
// sections and the least length from each section to it, ignoring the
// no-repeat rule, so both only ever underestimate.
struct Approach {
    std::vector<int> hops;         // -1: the target cannot be reached
    std::vector<double> lengthTo;
};

// The section graph of the map with neighbours resolved to indexes, both
// ways, and the approach to each target once searched; made again when the
// registry changes.
struct SectionGraph {
    const TUlice* owner = nullptr;
    long version = -1;
    std::vector<const TOdcinekDrogi*> sections;
    std::vector<std::vector<int>> next, prev;
    std::unordered_map<std::string, int> indexOf;  // first section with each id
    std::vector<int> sameId;  // the next section with the same id, or -1
    mutable std::vector<Approach> approaches;  // by target; empty until searched

    int find(const std::string& id) const {
        auto it = indexOf.find(id);
        return it == indexOf.end() ? -1 : it->second;
    }
    const Approach& approachTo(int target) const;
};

const SectionGraph& sectionGraph() {
    static SectionGraph g;
    if (g.owner == ulice && g.version == ulice->version()) return g;
    g = SectionGraph{};
    g.owner = ulice;
    g.version = ulice->version();
    std::unordered_map<std::string, int> lastWithId;
    for (const TOdcinekDrogi& o : ulice->listaOdcinkow) {
        int k = int(g.sections.size());
        g.indexOf.emplace(o.id, k);
        g.sections.push_back(&o);
        g.sameId.push_back(-1);
        auto [last, isFirst] = lastWithId.try_emplace(o.id, k);
        if (!isFirst) g.sameId[size_t(last->second)] = k, last->second = k;
    }
    size_t n = g.sections.size();
    g.next.resize(n);
    g.prev.resize(n);
    g.approaches.resize(n);
    for (size_t i = 0; i < n; ++i) {
        if (!g.sections[i]->listaLacznikow) continue;
        for (const std::string& id : *g.sections[i]->listaLacznikow)
            if (int k = g.find(id); k >= 0) g.next[i].push_back(k), g.prev[size_t(k)].push_back(int(i));
    }
    return g;
}

const Approach& SectionGraph::approachTo(int target) const {
    Approach& a = approaches[size_t(target)];
    if (!a.hops.empty()) return a;
    size_t n = sections.size();
    a.hops.assign(n, -1);
    a.lengthTo.assign(n, std::numeric_limits<double>::infinity());
    std::queue<int> q;
    a.hops[size_t(target)] = 0;
    q.push(target);
    while (!q.empty()) {
        int v = q.front();
        q.pop();
        for (int u : prev[size_t(v)])
            if (a.hops[size_t(u)] < 0) a.hops[size_t(u)] = a.hops[size_t(v)] + 1, q.push(u);
    }
    using Item = std::pair<double, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    a.lengthTo[size_t(target)] = 0;
    open.push({0, target});
    while (!open.empty()) {
        auto [dist, v] = open.top();
        open.pop();
        if (dist > a.lengthTo[size_t(v)]) continue;
        for (int u : prev[size_t(v)]) {
            double via = dist + sections[size_t(v)]->dlugosc;
            if (via < a.lengthTo[size_t(u)]) a.lengthTo[size_t(u)] = via, open.push({via, u});
        }
    }
    return a;
}

// Marks every section whose id a street's connection list names.
void markListed(const SectionGraph& g, const std::vector<std::string>& ids, std::vector<char>& marks) {
    for (const std::string& id : ids)
        for (int k = g.find(id); k >= 0; k = g.sameId[size_t(k)]) marks[size_t(k)] = 1;
}

// Where the trip starts and ends on their streets, and the corrections each
// possible second (or second-to-last) section brings.
struct Ends {
    float sLength = 0, e = 0, tLength = 0, d = 0;
    std::vector<char> leavesByEnd, leavesByStart;   // S's end / start lists the section
    std::vector<char> entersByEnd, entersByStart;  // T's end / start lists the section
    float cheapestStart = 0;                        // the lowest start correction possible
};

// Fills x, whose lists keep their room from search to search.
void measureEnds(Ends& x, const SectionGraph& g, const TStreet* s, float e, const TStreet* t, float d) {
    x.e = e;
    x.d = d;
    x.sLength = s ? s->length : 0;
    x.tLength = t ? t->length : 0;
    size_t n = g.sections.size();
    x.leavesByEnd.assign(n, 0);
    x.leavesByStart.assign(n, 0);
    x.entersByEnd.assign(n, 0);
    x.entersByStart.assign(n, 0);
    if (s) markListed(g, s->connectsToEnd, x.leavesByEnd);
    if (s) markListed(g, s->connectsToStart, x.leavesByStart);
    if (t) markListed(g, t->connectsToEnd, x.entersByEnd);
    if (t) markListed(g, t->connectsToStart, x.entersByStart);
    float a = (1 - e) * x.sLength, b = e * x.sLength;
    x.cheapestStart = std::min({0.0f, a, b, a + b});
}

// One search's state; its lists keep their room from search to search.
class PathSearch {
public:
    void aim(const SectionGraph& graph, const Ends& searchEnds, int searchTarget) {
        g = &graph;
        ends = &searchEnds;
        target = searchTarget;
        onPath.assign(graph.sections.size(), 0);
        approach = &graph.approachTo(target);
    }

    // One enumeration with the given depth limit; returns whether a path
    // cheaper than the bound was found.
    bool run(int root, int depthLimit, double bound) {
        limit = depthLimit;
        best = bound;
        found = false;
        grow(root, 0, 0);
        return found;
    }

    const std::vector<int>& bestPath() const { return winner; }
    int bestCost() const { return int(best); }

private:
    void grow(int v, int depth, int sumBelowRoot) {
        if (depth > limit) return;
        path.push_back(v);
        if (v == target)
            scoreLeaf(sumBelowRoot);
        else if (!onPath[v] && worthExpanding(v, depth, sumBelowRoot)) {
            onPath[v] = 1;
            for (int k : g->next[size_t(v)]) grow(k, depth + 1, sumBelowRoot + g->sections[size_t(k)]->dlugosc);
            onPath[v] = 0;
        }
        path.pop_back();
    }

    bool worthExpanding(int v, int depth, int sumBelowRoot) const {
        int hops = approach->hops[size_t(v)];
        if (hops < 0 || depth + hops > limit) return false;
        double start = path.size() > 1 ? startCorrection(path[1]) : ends->cheapestStart;
        // The target's full length is in the sum and its correction takes at
        // most that much back; one pixel of slack covers float rounding.
        double lowest = sumBelowRoot + approach->lengthTo[size_t(v)] + start - ends->tLength - 1.0;
        return lowest < best;
    }

    float startCorrection(int second) const {
        const Ends& x = *ends;
        float r = 0;
        if (x.leavesByEnd[size_t(second)]) r += (1 - x.e) * x.sLength;
        if (x.leavesByStart[size_t(second)]) r += x.e * x.sLength;
        return r;
    }

    void scoreLeaf(int trackLength) {
        const Ends& x = *ends;
        size_t n = path.size();
        float r;
        if (n == 1) {
            r = x.tLength * std::fabs(x.d - x.e);
        } else {
            size_t s2 = size_t(path[1]), t2 = size_t(path[n - 2]);
            r = float(trackLength);
            if (x.leavesByEnd[s2]) r += (1 - x.e) * x.sLength;
            if (x.leavesByStart[s2]) r += x.e * x.sLength;
            if (x.entersByEnd[t2]) r -= x.d * x.tLength;
            if (x.entersByStart[t2]) r -= (1 - x.d) * x.tLength;
        }
        double cost = std::trunc(r);
        if (cost < best) {
            best = cost;
            winner = path;
            found = true;
        }
    }

    const SectionGraph* g = nullptr;
    const Ends* ends = nullptr;
    const Approach* approach = nullptr;
    int target = -1;
    int limit = 0;
    double best = 0;
    bool found = false;
    std::vector<char> onPath;
    std::vector<int> path, winner;
};

}  // namespace

const Route& findRoute(const RoadPosition& from, const TObiekt& to) {
    RouteCache& cache = mapa->znalezioneDrogi;
    int od = cache.startNumber(from), do_ = cache.destinationNumber(to);
    if (TTrasa* cached = cache.find(od, do_)) return cached->route;

    const SectionGraph& g = sectionGraph();
    const TObiekt* door = from.building;
    const std::string& startId = door ? door->odcinek : from.section;
    const TStreet* s = door ? door->_street : streetLoader->getByID(std::to_string(std::atoi(startId.c_str())));
    static Ends ends;
    measureEnds(ends, g, s, door ? door->pos : from.pos, to._street, to.pos);
    int root = g.find(startId), target = g.find(to.odcinek);

    auto found = std::make_unique<TTrasa>();
    found->od = from.key();
    found->do_ = to.map_id;
    Route& route = found->route;
    if (root >= 0) route.sections = {root};
    route.length = kNoRouteLength;
    if (root >= 0 && target >= 0) {
        static PathSearch search;
        search.aim(g, ends, target);
        int depthLimit = 10;
        bool any = search.run(root, depthLimit, kNoRouteLength);
        // Past maxID - 1 sections no new simple path can appear.
        while (!any && depthLimit < ulice->maxID - 1) {
            depthLimit += 10;
            platform::diagnosticf("mnax = %d\n", depthLimit);
            any = search.run(root, depthLimit, kNoRouteLength);
        }
        // Only paths of 9999 pixels or more: the cheapest of them still
        // beats an answer that leads nowhere.
        if (!any) any = search.run(root, depthLimit, std::numeric_limits<double>::infinity());
        if (any) {
            route.sections = search.bestPath();
            route.length = float(search.bestCost());
        }
    }
    return cache.add(std::move(found), od, do_)->route;
}
