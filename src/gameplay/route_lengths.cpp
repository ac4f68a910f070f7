// Route lengths answered from the city's cached route search.
#include "gameplay/route_lengths.h"

#include "gameplay/route.h"

namespace {
RouteLengths searched;
}

RouteLengths* routeLengths = &searched;

float RouteLengths::dlugosc(TObiekt* from, TObiekt* to) {
    TTrasa* t = to ? findRoute(from, to) : nullptr;
    return t ? t->dlugosc : float(kNoRouteLength);
}
