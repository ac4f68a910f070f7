// Route search: lengths from building positions, the cache, deepening, ties,
// unreachable buildings, and agreement with a literal depth-first enumeration
// of every simple path on random networks.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <random>

#include "road_fixture.h"

using RouteSearch = RoadFixture;

namespace {
// The route stored in the level's cache under a start key and a destination.
const Route* cached(const std::string& od, const std::string& do_) {
    // Null when the level's cache holds nothing for this start key and destination, so tests can
    // compare the pointer with the route findRoute returned.
    const TTrasa* t = TTrasa::czyZnalezionoJuzTrase(od, do_);
    return t ? &t->route : nullptr;
}
}  // namespace

TEST_F(RouteSearch, LengthsCountOnlyTheDrivenParts) {
    street(1, 100, {}, {"3"});
    street(3, 400, {"1"}, {"5"});
    street(5, 200, {"3"}, {});
    TObiekt* a = building("a", 3, 0.2f);
    TObiekt* b = building("b", 3, 0.7f);
    TObiekt* c = building("c", 3, 0.5f);
    TObiekt* d = building("d", 5, 0.25f);

    // Both buildings are on street 3, so the route is that one section and its length is 400 ×
    // |0.7 − 0.2| = 200.
    const Route& same = findRoute(*a, *b);
    EXPECT_EQ(routeText(same.sections), " 3 ");
    EXPECT_FLOAT_EQ(same.length, 200);
    // From the middle of the 400-pixel street 3: 200 to its end, then 50 on street 5.
    const Route& two = findRoute(*c, *d);
    EXPECT_EQ(routeText(two.sections), " 3 5 ");
    EXPECT_FLOAT_EQ(two.length, 250);
    // The route is cached under the two buildings' ids, and the cache hands out the same object
    // that findRoute returned.
    EXPECT_EQ(cached("c", "d"), &two);
    // The reverse trip is a separate search, and it lists the sections from the start's street.
    EXPECT_EQ(routeText(findRoute(*d, *a).sections), " 5 3 ");
}

TEST_F(RouteSearch, NeighbourStreetsOfTheExample) {
    street(3, 300, {}, {"5"});
    street(5, 200, {"3"}, {});
    const Route& r = findRoute(*building("a", 3, 0.5f), *building("b", 5, 0.25f));
    EXPECT_EQ(routeText(r.sections), " 3 5 ");
    EXPECT_FLOAT_EQ(r.length, 200);  // 150 on street 3, 50 on street 5
}

TEST_F(RouteSearch, CacheReturnsTheSameRouteAndCoarsensRoadPositions) {
    street(12, 300, {}, {"13"});
    street(13, 300, {"12"}, {});
    TObiekt* a = building("a", 12, 0.1f);
    TObiekt* b = building("b", 13, 0.5f);
    const Route* first = &findRoute(*a, *b);
    // A second search between the same buildings returns the cached object rather than a new
    // route.
    EXPECT_EQ(&findRoute(*a, *b), first);
    EXPECT_EQ(cached("a", "b"), first);

    // A road position is cached under its street and the tenth its fraction falls in, so 0.47
    // becomes the key 12-4.
    const Route* moving = &findRoute(RoadPosition("12", 0.47f), *b);
    EXPECT_EQ(cached("12-4", "b"), moving);
    float length = moving->length;
    EXPECT_FLOAT_EQ(length, 159 + 150);  // 53% of 300, truncated with the rest
    // 0.41 falls in the same tenth, 4, so it hits the route stored for 0.47, and the length stays
    // the one worked out from 0.47.
    EXPECT_EQ(&findRoute(RoadPosition("12", 0.41f), *b), moving);
    EXPECT_FLOAT_EQ(moving->length, length);
    // One entry for a to b and one for 12-4 to b.
    EXPECT_EQ(map.znalezioneDrogi.size(), 2u);
    map.clear();
    EXPECT_EQ(cached("a", "b"), nullptr);
}

// The cache goes by the texts of the keys, whatever it remembers on the
// buildings or of the last road position, and after it is emptied.
TEST_F(RouteSearch, CacheGoesByKeyTexts) {
    street(12, 300, {}, {"13"});
    street(13, 300, {"12"}, {});
    TObiekt* a = building("a", 12, 0.1f);
    TObiekt* b = building("b", 13, 0.5f);
    TObiekt* c = building("c", 13, 0.9f);
    // A second building with id b, on another spot, shares the key of b, so the route found for
    // the first b comes back.
    TObiekt* sameIdAsB = building("b", 13, 0.1f);
    const Route* ab = &findRoute(*a, *b);
    EXPECT_EQ(&findRoute(*a, *sameIdAsB), ab);

    const Route* from12 = &findRoute(RoadPosition("12", 0.47f), *b);
    const Route* from13 = &findRoute(RoadPosition("13", 0.47f), *b);
    // The same fraction on another street makes another key, 13-4, so a fresh route is stored.
    EXPECT_NE(from13, from12);
    EXPECT_EQ(cached("13-4", "b"), from13);

    // Only the cache is emptied: the buildings and the last road position
    // stay, and other keys come first this time.
    map.znalezioneDrogi.clear();
    const Route* cb = &findRoute(*c, *b);
    const Route* again = &findRoute(*a, *b);
    // After the cache is emptied, c to b and a to b are searched anew and stored apart.
    EXPECT_NE(again, cb);
    EXPECT_EQ(cached("a", "b"), again);
    const Route* moving = &findRoute(RoadPosition("13", 0.47f), *b);
    EXPECT_EQ(cached("13-4", "b"), moving);
    // The three entries are c to b, a to b and 13-4 to b.
    EXPECT_EQ(map.znalezioneDrogi.size(), 3u);
}

// The first depth limit covers 11 sections, so a 13-section chain fails at limit 10 and is found
// once the limit is raised and printed as 20; the length is half of street 1, eleven whole streets
// of 100 and half of street 13.
TEST_F(RouteSearch, DeepensOnceWhenEveryPathIsLongerThanElevenSections) {
    // A chain of 13 sections: the only path holds 13 of them.
    for (int i = 1; i <= 13; ++i) {
        std::vector<std::string> start, end;
        if (i > 1) start.push_back(std::to_string(i - 1));
        if (i < 13) end.push_back(std::to_string(i + 1));
        street(i, 100, start, end);
    }
    TObiekt* a = building("a", 1, 0.5f);
    TObiekt* b = building("b", 13, 0.5f);
    testing::internal::CaptureStdout();
    const Route& r = findRoute(*a, *b);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "mnax = 20\n");
    EXPECT_EQ(routeText(r.sections), " 1 2 3 4 5 6 7 8 9 10 11 12 13 ");
    EXPECT_FLOAT_EQ(r.length, 50 + 1100 + 50);
}

TEST_F(RouteSearch, EqualCostsGoToTheFirstPathInDepthFirstOrder) {
    // From 1's end two ways of equal length lead to 4: through 2 or through 3.
    // 1 lists 3 before 2, so 3 comes first.
    street(1, 100, {}, {"3", "2"});
    street(2, 200, {"1"}, {"4"});
    street(3, 200, {"1"}, {"4"});
    street(4, 100, {"2", "3"}, {});
    // Both ways cost 50 + 200 + 50 = 300; the tie keeps the path met first.
    const Route& r = findRoute(*building("a", 1, 0.5f), *building("b", 4, 0.5f));
    EXPECT_EQ(routeText(r.sections), " 1 3 4 ");
    EXPECT_FLOAT_EQ(r.length, 300);
}

TEST_F(RouteSearch, UnreachableBuildingEndsWithNoRouteLength) {
    // Street 15 lists nothing at its end and 16 nothing at its start, so the chain breaks in two
    // and 20 cannot be reached from 3.
    for (int i = 1; i <= 30; ++i) {
        std::vector<std::string> start, end;
        if (i > 1 && i != 16) start.push_back(std::to_string(i - 1));
        if (i < 30 && i != 15) end.push_back(std::to_string(i + 1));
        street(i, 100, start, end);
    }
    testing::internal::CaptureStdout();
    const Route& r = findRoute(*building("a", 3, 0.5f), *building("b", 20, 0.5f));
    // The limit is raised to 20 and then to 30 before the search gives up.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "mnax = 20\nmnax = 30\n");
    // With no route, only the start section is left, with kNoRouteLength as the length.
    EXPECT_EQ(routeText(r.sections), " 3 ");
    EXPECT_FLOAT_EQ(r.length, kNoRouteLength);
}

TEST_F(RouteSearch, RouteOfNineThousandPixelsOrMoreIsKeptWhenItIsTheOnlyOne) {
    street(1, 6000, {}, {"2"});
    street(2, 6000, {"1"}, {});
    // a is at the very start of street 1 and b at the very end of street 2, so every pixel of both
    // streets is driven.
    const Route& r = findRoute(*building("a", 1, 0.0f), *building("b", 2, 1.0f));
    EXPECT_EQ(routeText(r.sections), " 1 2 ");
    EXPECT_FLOAT_EQ(r.length, 12000);
}

namespace {

// The enumeration as first written: every node copies the visited table and
// every leaf reaching the target is kept, costs compared afterwards.
struct ReferenceSearch {
    TUlice& sections;
    TStreet* s;
    float e;
    TStreet* t;
    float d;
    std::string target;
    // Depth bound for create; run raises it in steps of 10.
    int limit = 10;
    // One path that reaches the target: its section ids in order, and the summed full lengths of
    // every section after the first.
    struct Leaf {
        std::vector<std::string> track;
        int length;
    };
    std::vector<Leaf> leaves;

    // track and visited are taken by value, so each branch sees only the sections on its own path.
    void create(const std::string& id, std::vector<std::string> track, std::vector<int> visited,
                int length, int depth) {
        TOdcinekDrogi* o = sections.znajdzOdcinek(id);
        int intID = std::atoi(id.c_str());
        // Marks the caller's section; a section that is entered again finds itself marked at the
        // check below and stops there.
        if (!track.empty()) visited[std::atoi(track.back().c_str())] = 1;
        // The first section is only partly driven, so its share is added by cost instead.
        if (!track.empty()) length += o->dlugosc;
        track.push_back(id);
        // The id is pushed before this check, but the abandoned branch keeps nothing.
        if (depth > limit) return;
        // The target is recorded before the visited check; the recursion ends there either way.
        if (id == target) {
            leaves.push_back({track, length});
            return;
        }
        if (visited[intID]) return;
        // Neighbours are followed in the section's stored order, which sets the order of the
        // leaves and so decides ties.
        for (const std::string& n : *o->listaLacznikow) create(n, track, visited, length, depth + 1);
    }

    // Turns a leaf into pixels driven: the part of the start street towards the end that leads to
    // the second section, plus the whole middle sections, less the part of the target street
    // beyond the destination. For 6000 + 6000 with e = 0 and d = 1 the leaf holds 6000, adds 6000
    // for the start street and takes away 0, giving 12000.
    float cost(const Leaf& leaf) const {
        auto has = [](const std::vector<std::string>& l, const std::string& id) {
            return std::find(l.begin(), l.end(), id) != l.end();
        };
        size_t n = leaf.track.size();
        // Start and target on one section: the distance between the two positions along it.
        if (n == 1) return t->length * std::fabs(d - e);
        std::string s2 = leaf.track[1], t2 = leaf.track[n - 2];
        float r = float(leaf.length);
        if (has(s->connectsToEnd, s2)) r += (1 - e) * s->length;
        if (has(s->connectsToStart, s2)) r += e * s->length;
        if (has(t->connectsToEnd, t2)) r -= d * t->length;
        if (has(t->connectsToStart, t2)) r -= (1 - d) * t->length;
        return r;
    }

    // Searches again from scratch with the limit raised by 10 each time, until some leaf costs
    // less than kNoRouteLength.
    std::pair<std::string, int> run(const std::string& start) {
        for (limit = 10;; limit += 10) {
            leaves.clear();
            create(start, {}, std::vector<int>(sections.maxID + 1, 0), 0, 0);
            const Leaf* best = nullptr;
            int bestCost = 0;
            for (const Leaf& l : leaves) {
                // Costs are truncated to whole pixels before comparing, and that integer is the
                // length returned.
                int c = int(cost(l));
                // Only a strictly lower cost replaces the best, so among equal costs the first
                // leaf in depth-first order stays.
                if (c < kNoRouteLength && (!best || c < bestCost)) best = &l, bestCost = c;
            }
            if (best) {
                std::string text;
                for (const std::string& id : best->track) text += " " + id;
                return {text + " ", bestCost};
            }
            // When nothing is found and the limit has reached maxID − 1, the answer is the start
            // section alone with kNoRouteLength.
            if (limit >= sections.maxID - 1) return {" " + start + " ", kNoRouteLength};
        }
    }
};

}  // namespace

TEST_F(RouteSearch, AgreesWithTheLiteralEnumerationOnRandomNetworks) {
    // A fixed seed makes each run build the same 60 networks.
    std::mt19937 rng(20240611);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        // Resets the fixture so the streets, sections and cache of the last round are gone.
        TearDown();
        loader.clearStreets();
        sections.wyczysc();
        map.clear();
        SetUp();
        // Between 4 and 12 streets, with n to 3n − 1 attempted links.
        int n = 4 + int(rng() % 9);
        // Each connection joins an end of one street to an end of another.
        std::vector<std::vector<std::string>> atStart(n + 1), atEnd(n + 1);
        int links = n + int(rng() % (2 * n));
        for (int k = 0; k < links; ++k) {
            int a = 1 + int(rng() % n), b = 1 + int(rng() % n);
            // Links from a street to itself are skipped.
            if (a == b) continue;
            (rng() % 2 ? atStart : atEnd)[a].push_back(std::to_string(b));
            (rng() % 2 ? atStart : atEnd)[b].push_back(std::to_string(a));
        }
        for (int i = 1; i <= n; ++i) street(i, float(100 * (1 + rng() % 3)), atStart[i], atEnd[i]);
        const float spots[] = {0.0f, 0.25f, 0.5f, 1.0f};
        std::vector<TObiekt*> stops;
        for (int i = 0; i < 5; ++i)
            stops.push_back(building("b" + std::to_string(i), 1 + int(rng() % n), spots[rng() % 4]));
        // Hides the depth limit lines the searches print.
        testing::internal::CaptureStdout();
        for (TObiekt* from : stops)
            for (TObiekt* to : stops) {
                // The reference gets the start building's street and position, then the
                // destination's street, position and section id.
                ReferenceSearch ref{sections, from->_street, from->pos, to->_street, to->pos,
                                    to->odcinek, 10, {}};
                auto [text, length] = ref.run(from->odcinek);
                const Route& r = findRoute(*from, *to);
                EXPECT_EQ(routeText(r.sections), text) << from->map_id << " to " << to->map_id;
                EXPECT_FLOAT_EQ(r.length, float(length));
            }
        testing::internal::GetCapturedStdout();
    }
}
