// Route lengths as the stop planner and the fares read them: from a building,
// or from the shared road position when the start is null, to a building.
// The game answers from route search; tests put in a table.
#pragma once

class TObiekt;

class RouteLengths {
public:
    virtual ~RouteLengths() = default;
    virtual float dlugosc(TObiekt* from, TObiekt* to);
};

extern RouteLengths* routeLengths;
