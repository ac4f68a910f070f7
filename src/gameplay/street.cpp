// Street construction and lane lookups.
#include "gameplay/street.h"

// Only builds the curve from its end points and their vectors; addLane is what appends it to a
// lane.
TCurve TStreet::addPart(int x1, int y1, int vx1, int vy1, int x2, int y2, int vx2, int vy2) {
    TCurve c;
    c.x1 = x1;
    c.y1 = y1;
    c.vx1 = vx1;
    c.vy1 = vy1;
    c.x2 = x2;
    c.y2 = y2;
    c.vx2 = vx2;
    c.vy2 = vy2;
    return c;
}

void TStreet::addLane(int lane, int x1, int y1, int vx1, int vy1, int x2, int y2, int vx2,
                      int vy2) {
    // A lane number outside 0 to 2 adds nothing.
    if (TLane* l = laneByNumber(lane)) l->push_back(addPart(x1, y1, vx1, vy1, x2, y2, vx2, vy2));
}

void TStreet::calcLen(int lane) {
    // Whichever lane is measured overwrites the one length field; an unknown lane number leaves it
    // unchanged.
    if (TLane* l = laneByNumber(lane)) length = measureLane(*l);
}

int TStreet::calcPos(float pos, int coordinate, int lane) const {
    const TLane* l = laneByNumber(lane);
    // Coordinate 0 asks for x and 1 for y; any other value, or an unknown lane, gives 0.
    if (!l || (coordinate != 0 && coordinate != 1)) return 0;
    double x, y;
    lanePoint(*l, pos, x, y);
    return int(coordinate == 0 ? x : y);
}

TLane* TStreet::laneByNumber(int lane) {
    switch (lane) {
        case LANE_LEFT: return &leftLane;
        case LANE_RIGHT: return &rightLane;
        case LANE_CENTRE: return &parts;
        default: return nullptr;
    }
}

const TLane* TStreet::laneByNumber(int lane) const {
    // Reuses the non-const switch, which only returns an address, so the cast writes nothing.
    return const_cast<TStreet*>(this)->laneByNumber(lane);
}
