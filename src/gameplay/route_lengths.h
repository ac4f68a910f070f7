// Route lengths as the stop planner and the fares read them: from a building
// or a vehicle's road position to a building. The game answers from route
// search; tests put in a table.
#pragma once

struct RoadPosition;
class TObiekt;

class RouteLengths {
public:
    virtual ~RouteLengths() = default;
    // kNoRouteLength without a destination.
    virtual float dlugosc(const RoadPosition& from, const TObiekt* to);
};

extern RouteLengths* routeLengths;
