// Route lengths answered from the city's cached route search.
#include "gameplay/route_lengths.h"

#include "gameplay/route.h"

namespace {
RouteLengths searched;
}

RouteLengths* routeLengths = &searched;

float RouteLengths::dlugosc(const RoadPosition& from, const TObiekt* to) {
    return to ? findRoute(from, *to).length : float(kNoRouteLength);
}
