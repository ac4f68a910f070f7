// One cubic Bezier piece of a street lane, and the lane arithmetic shared by
// the game and the map tool: measuring a lane and finding the point at a
// fraction of its length.
#pragma once
#include <vector>

class TCurve {
public:
    int x1 = 0, y1 = 0;    // P0
    int vx1 = 0, vy1 = 0;  // P1, an absolute control point
    int x2 = 0, y2 = 0;    // P3
    int vx2 = 0, vy2 = 0;  // P2, an absolute control point
    float length = 0;      // arc length in pixels
    float perc = 0;        // share of the lane's length
    float acc = 0;         // step in lane fractions used by cab movement

    void pointAt(double t, double& x, double& y) const;
};

using TLane = std::vector<TCurve>;

// Sets every curve's length, share and step; returns the lane's length.
float measureLane(TLane& lane);

// The curve a lane fraction falls on, with the share of the lane before it in
// before; nullptr, with the shares of the whole lane, past the last curve.
const TCurve* curveAt(const TLane& lane, float pos, float& before);

// The point at a lane fraction: above 1 counts as 1, below the lane's start
// counts as its first point. An empty lane gives (0, 0).
void lanePoint(const TLane& lane, float pos, double& x, double& y);
