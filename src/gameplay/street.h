// A street of the road network: a centre line and two driving lanes, the
// streets touching its two ends, and the turn points into them.
#pragma once
#include <string>
#include <vector>

#include "gameplay/curve.h"

class TStreetTurn {
public:
    int toRoad = 0;      // the street turned into
    float startPos = 0;  // where the vehicle enters toRoad
    float endPos = 0;    // where the vehicle leaves this street
};

// Lane numbers used everywhere: 0 left (driven toward the end), 1 right
// (driven toward the start), 2 the centre line.
enum LaneNumber { LANE_LEFT = 0, LANE_RIGHT = 1, LANE_CENTRE = 2 };

class TStreet {
public:
    TLane parts;      // centre line
    TLane leftLane;
    TLane rightLane;
    float length = 0;  // the centre line's length once loaded
    std::string id;
    int intID = 0;
    std::vector<std::string> connectsTo;  // start neighbours, then end neighbours
    std::vector<std::string> connectsToEnd;
    std::vector<std::string> connectsToStart;
    std::vector<TStreetTurn> turnsFromWhite;  // leaving toward the start
    std::vector<TStreetTurn> turnsFromRed;    // leaving toward the end

    virtual ~TStreet() = default;
    TCurve addPart(int x1, int y1, int vx1, int vy1, int x2, int y2, int vx2, int vy2);
    void addLane(int lane, int x1, int y1, int vx1, int vy1, int x2, int y2, int vx2, int vy2);
    void calcLen(int lane);
    int calcPos(float pos, int coordinate, int lane) const;

    TLane* laneByNumber(int lane);
    const TLane* laneByNumber(int lane) const;
};
