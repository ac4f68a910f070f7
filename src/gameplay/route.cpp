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

TRoadPosition* roadPosition = nullptr;

std::string RouteCache::keyOf(const std::string& od, const std::string& do_) {
    return od + '\n' + do_;
}

TTrasa* RouteCache::find(const std::string& od, const std::string& do_) const {
    auto it = byKey.find(keyOf(od, do_));
    return it == byKey.end() ? nullptr : it->second;
}

TTrasa* RouteCache::add(std::unique_ptr<TTrasa> route) {
    TTrasa* r = route.get();
    byKey.emplace(keyOf(r->od, r->do_), r);  // an earlier route under the key stays
    routes.push_back(std::move(route));
    return r;
}

void RouteCache::clear() {
    routes.clear();
    byKey.clear();
}

TTrasa* TTrasa::czyZnalezionoJuzTrase(const std::string& od, const std::string& do_) {
    return mapa ? mapa->znalezioneDrogi.find(od, do_) : nullptr;
}

namespace {

// The section graph with neighbours resolved to indexes; rebuilt when the
// registry changes.
struct SectionGraph {
    const TUlice* owner = nullptr;
    long version = -1;
    std::vector<const TOdcinekDrogi*> sections;
    std::vector<std::vector<int>> next;
    std::unordered_map<std::string, int> indexOf;  // first section with each id

    int find(const std::string& id) const {
        auto it = indexOf.find(id);
        return it == indexOf.end() ? -1 : it->second;
    }
};

const SectionGraph& sectionGraph() {
    static SectionGraph g;
    if (g.owner == ulice && g.version == ulice->version()) return g;
    g = SectionGraph{};
    g.owner = ulice;
    g.version = ulice->version();
    for (const TOdcinekDrogi& o : ulice->listaOdcinkow) {
        g.indexOf.emplace(o.id, int(g.sections.size()));
        g.sections.push_back(&o);
    }
    g.next.resize(g.sections.size());
    for (size_t i = 0; i < g.sections.size(); ++i) {
        if (!g.sections[i]->listaLacznikow) continue;
        for (const std::string& id : *g.sections[i]->listaLacznikow)
            if (int k = g.find(id); k >= 0) g.next[i].push_back(k);
    }
    return g;
}

bool lists(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Where the trip starts and ends on their streets, and the corrections each
// possible second (or second-to-last) section brings.
struct Ends {
    float sLength = 0, e = 0, tLength = 0, d = 0;
    std::vector<char> leavesByEnd, leavesByStart;   // S's end / start lists the section
    std::vector<char> entersByEnd, entersByStart;  // T's end / start lists the section
    float cheapestStart = 0;                        // the lowest start correction possible
};

Ends measureEnds(const SectionGraph& g, const TStreet* s, float e, const TStreet* t, float d) {
    Ends x;
    x.e = e;
    x.d = d;
    x.sLength = s ? s->length : 0;
    x.tLength = t ? t->length : 0;
    size_t n = g.sections.size();
    x.leavesByEnd.assign(n, 0);
    x.leavesByStart.assign(n, 0);
    x.entersByEnd.assign(n, 0);
    x.entersByStart.assign(n, 0);
    for (size_t k = 0; k < n; ++k) {
        const std::string& id = g.sections[k]->id;
        if (s) x.leavesByEnd[k] = lists(s->connectsToEnd, id);
        if (s) x.leavesByStart[k] = lists(s->connectsToStart, id);
        if (t) x.entersByEnd[k] = lists(t->connectsToEnd, id);
        if (t) x.entersByStart[k] = lists(t->connectsToStart, id);
    }
    float a = (1 - e) * x.sLength, b = e * x.sLength;
    x.cheapestStart = std::min({0.0f, a, b, a + b});
    return x;
}

class PathSearch {
public:
    PathSearch(const SectionGraph& g, const Ends& ends, int target)
        : g(g), ends(ends), target(target), onPath(g.sections.size(), 0) {
        measureToTarget();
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
    void measureToTarget() {
        // Fewest sections and least length from each section to the target,
        // ignoring the no-repeat rule: both only ever underestimate.
        size_t n = g.sections.size();
        std::vector<std::vector<int>> prev(n);
        for (size_t i = 0; i < n; ++i)
            for (int k : g.next[i]) prev[k].push_back(int(i));
        hops.assign(n, -1);
        lengthTo.assign(n, std::numeric_limits<double>::infinity());
        if (target < 0) return;
        std::queue<int> q;
        hops[target] = 0;
        q.push(target);
        while (!q.empty()) {
            int v = q.front();
            q.pop();
            for (int u : prev[v])
                if (hops[u] < 0) hops[u] = hops[v] + 1, q.push(u);
        }
        using Item = std::pair<double, int>;
        std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
        lengthTo[target] = 0;
        open.push({0, target});
        while (!open.empty()) {
            auto [dist, v] = open.top();
            open.pop();
            if (dist > lengthTo[v]) continue;
            for (int u : prev[v]) {
                double via = dist + g.sections[v]->dlugosc;
                if (via < lengthTo[u]) lengthTo[u] = via, open.push({via, u});
            }
        }
    }

    void grow(int v, int depth, int sumBelowRoot) {
        if (depth > limit) return;
        path.push_back(v);
        if (v == target)
            scoreLeaf(sumBelowRoot);
        else if (!onPath[v] && worthExpanding(v, depth, sumBelowRoot)) {
            onPath[v] = 1;
            for (int k : g.next[v]) grow(k, depth + 1, sumBelowRoot + g.sections[k]->dlugosc);
            onPath[v] = 0;
        }
        path.pop_back();
    }

    bool worthExpanding(int v, int depth, int sumBelowRoot) const {
        if (hops[v] < 0 || depth + hops[v] > limit) return false;
        double start = path.size() > 1 ? startCorrection(path[1]) : ends.cheapestStart;
        // The target's full length is in the sum and its correction takes at
        // most that much back; one pixel of slack covers float rounding.
        double lowest = sumBelowRoot + lengthTo[v] + start - ends.tLength - 1.0;
        return lowest < best;
    }

    float startCorrection(int second) const {
        float r = 0;
        if (ends.leavesByEnd[second]) r += (1 - ends.e) * ends.sLength;
        if (ends.leavesByStart[second]) r += ends.e * ends.sLength;
        return r;
    }

    void scoreLeaf(int trackLength) {
        size_t n = path.size();
        float r;
        if (n == 1) {
            r = ends.tLength * std::fabs(ends.d - ends.e);
        } else {
            int s2 = path[1], t2 = path[n - 2];
            r = float(trackLength);
            if (ends.leavesByEnd[s2]) r += (1 - ends.e) * ends.sLength;
            if (ends.leavesByStart[s2]) r += ends.e * ends.sLength;
            if (ends.entersByEnd[t2]) r -= ends.d * ends.tLength;
            if (ends.entersByStart[t2]) r -= (1 - ends.d) * ends.tLength;
        }
        double cost = std::trunc(r);
        if (cost < best) {
            best = cost;
            winner = path;
            found = true;
        }
    }

    const SectionGraph& g;
    const Ends& ends;
    int target;
    int limit = 0;
    double best = 0;
    bool found = false;
    std::vector<char> onPath;
    std::vector<int> path, winner;
    std::vector<int> hops;
    std::vector<double> lengthTo;
};

std::string startKey(const TObiekt* from) {
    if (from) return from->map_id;
    return roadPosition->odcinek_id + "-" + std::to_string(int(roadPosition->pos * 10));
}

std::string routeText(const SectionGraph& g, const std::vector<int>& path) {
    std::string text;
    for (int k : path) text += " " + g.sections[k]->id;
    return text + " ";
}

}  // namespace

TTrasa* findRoute(TObiekt* from, TObiekt* to) {
    std::string key = startKey(from);
    if (TTrasa* cached = mapa->znalezioneDrogi.find(key, to->map_id)) return cached;

    const SectionGraph& g = sectionGraph();
    std::string startId = from ? from->odcinek : roadPosition->odcinek_id;
    const TStreet* s = from ? from->_street
                            : streetLoader->getByID(std::to_string(std::atoi(startId.c_str())));
    float e = from ? from->pos : roadPosition->pos;
    Ends ends = measureEnds(g, s, e, to->_street, to->pos);
    int root = g.find(startId), target = g.find(to->odcinek);

    auto route = std::make_unique<TTrasa>();
    route->od = key;
    route->do_ = to->map_id;
    route->droga = " " + startId + " ";
    route->dlugosc = kNoRouteLength;
    if (root >= 0 && target >= 0) {
        PathSearch search(g, ends, target);
        int depthLimit = 10;
        bool found = search.run(root, depthLimit, kNoRouteLength);
        // Past maxID - 1 sections no new simple path can appear.
        while (!found && depthLimit < ulice->maxID - 1) {
            depthLimit += 10;
            platform::diagnosticf("mnax = %d\n", depthLimit);
            found = search.run(root, depthLimit, kNoRouteLength);
        }
        // Only paths of 9999 pixels or more: the cheapest of them still
        // beats an answer that leads nowhere.
        if (!found) found = search.run(root, depthLimit, std::numeric_limits<double>::infinity());
        if (found) {
            route->droga = routeText(g, search.bestPath());
            route->dlugosc = float(search.bestCost());
        }
    }
    return mapa->znalezioneDrogi.add(std::move(route));
}

std::string findRouteString(TObiekt* from, TObiekt* to) { return findRoute(from, to)->droga; }
