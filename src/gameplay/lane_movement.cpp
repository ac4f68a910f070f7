// The lane movement of any vehicle: the first direction of a route, the
// advance along a curve, handing over to the route's next section and the new
// place on the lane.
#include "gameplay/lane_movement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "gameplay/miasto.h"
#include "gameplay/route.h"
#include "gameplay/street_loader.h"
#include "platform/diagnostics.h"
#include "platform/input.h"

// Heading bands: -50 to 50 gives 0, 51 to 154 gives 1, 155 and up or -130 and below gives 2, and
// -129 to -51 gives 5, so 100 gives 1 and -90 gives 5.
int facingFromHeading(int a) {
    if (a >= -50 && a <= 50) return 0;
    if (a > 50 && a < 155) return 1;
    if (a >= 155 || a <= -130) return 2;
    return 5;
}

namespace lanes {

// The angle from atan2 in degrees, truncated toward zero into the range -180 to 180.
int headingDegrees(float fromX, float fromY, float toX, float toY) {
    constexpr double kDegrees = 180.0 / 3.14159265358979323846;
    return int(std::atan2(double(toY - fromY), double(toX - fromX)) * kDegrees);
}

// Tries 2n+1 steps of acc/n in dt's direction and keeps the one whose curve point lies nearest to
// travel pixels from (x, y). If no point comes within 10 pixels, the smallest step is returned,
// and an empty lane or a dt of 0 returns 0.
float advance(const TStreet* s, float dt, float pos, float x, float y, float travel) {
    const TLane& lane = dt >= 0 ? s->leftLane : s->rightLane;
    if (lane.empty()) return 0;
    float a = 0;
    const TCurve* curve = curveAt(lane, pos, a);
    if (!curve) curve = &lane.back();
    if (a > pos) a = pos;

    // With acc 0.1, a curve longer than 100 gets h 0.0025 and offsets up to 81 * 0.0025 = 0.2025.
    int n = curve->length > 100 ? 40 : 20;
    float sign = float((dt > 0) - (dt < 0));
    float h = curve->acc * sign / float(n);
    float best = h, bestError = 10.0f;
    for (int k = 1; k <= 2 * n + 1; ++k) {
        double px, py;
        curve->pointAt((pos + float(k) * h - a) / curve->perc, px, py);
        float error = std::fabs(travel - TStreetLoader::dist(x, y, float(px), float(py)));
        if (error < bestError) {
            bestError = error;
            best = float(k) * h;
        }
    }
    return best;
}


namespace {
bool lists(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
}  // namespace

// A route that starts with the current section drops it. An emptied route points dt at the stop:
// backward once pos reaches stop->pos, forward with no stop. Otherwise the end of the street that
// lists the next section decides, the end winning over the start, and dt stays as it was when
// neither lists it.
void setInitialDirection(LanePosition& v, const TObiekt* stop) {
    if (v.droga.empty()) return;
    const TOdcinekDrogi* first = routeSection(v.droga.front());
    if (first && v.aktualnyOdcinek && first->id == v.aktualnyOdcinek->id) v.droga.erase(v.droga.begin());
    if (v.droga.empty()) {
        v.dt = stop && v.pos >= stop->pos ? -0.01f : 0.01f;
        return;
    }
    const TStreet* c = streetOf(v.aktualnyOdcinek);
    const TOdcinekDrogi* next = routeSection(v.droga.front());
    if (!c || !next) return;
    if (lists(c->connectsToStart, next->id)) v.dt = -0.01f;
    if (lists(c->connectsToEnd, next->id)) v.dt = 0.01f;
}

void step(LanePosition& v, float travel) {
    const TStreet* s = streetOf(v.aktualnyOdcinek);
    if (!s) return;
    // pos2 keeps the position before the step for destReached's crossing test.
    v.pos2 = v.pos;
    v.pos += advance(s, v.dt, v.pos, v.x, v.y, travel);
}

// Inclusive span of the last step: with dt > 0, pos2 0.40 and pos 0.43, a target of 0.42 gives 1.
// A dt of 0 takes the forward test.
int destReached(const LanePosition& v, float target) {
    if (v.dt >= 0) return v.pos2 <= target && target <= v.pos;
    return v.pos <= target && target <= v.pos2;
}

void turnInto(LanePosition& v, const TStreet* current, const TStreet* next) {
    // findDT must read pos before findPos replaces it.
    v.dt = streetLoader->findDT(current, next, v.pos);
    v.pos = streetLoader->findPos(current, next, v.pos);
}

bool handOver(LanePosition& v) {
    if (v.droga.empty()) return false;
    const int number = v.droga.front();
    // The front is removed even when it is unknown: that number is logged and skipped, returning
    // true with the section unchanged. turnInto needs the street being left, so it runs before
    // aktualnyOdcinek changes.
    v.droga.erase(v.droga.begin());
    TOdcinekDrogi* next = routeSection(number);
    if (!next) {
        platform::diagnosticf("Route section %d is not on the map; skipped\n", number);
        return true;
    }
    turnInto(v, streetOf(v.aktualnyOdcinek), next->street);
    v.aktualnyOdcinek = next;
    v.road = next->intID;
    return true;
}

bool leftPiece(const LanePosition& v, const HeldPiece& piece) {
    float lo = 0, hi = 1;
    if (piece) {
        lo = hi = 0;
        if (v.dt > 0) lo = piece->startPos, hi = piece->endPos;
        if (v.dt < 0) lo = piece->endPos, hi = piece->startPos;
    }
    // Bounds are exclusive, so a pos exactly on a bound counts as left. A piece with dt 0 always
    // counts as left.
    return !(v.pos > lo && v.pos < hi);
}

void placeOnLane(LanePosition& v, bool handedOver) {
    int lane = v.dt >= 0 ? 0 : 1;
    v.prevx[0] = v.prevx[1];
    v.prevy[0] = v.prevy[1];
    v.prevx[1] = v.x;
    v.prevy[1] = v.y;
    v.x = streetLoader->calcPosX(v.road, v.pos, lane);
    v.y = streetLoader->calcPosY(v.road, v.pos, lane);
    v.alfa[2] = v.alfa[1];
    v.alfa[1] = v.alfa[0];
    // Measured back to the point placed two calls ago, so the heading spans two frames.
    v.alfa[0] = headingDegrees(v.x, v.y, v.prevx[0], v.prevy[0]);
    if (handedOver) v.alfa[0] = v.alfa[1];
    // A turn of more than 100 degrees is measured again from 2*dt further along the lane, for
    // example 0.52 for pos 0.5 and dt 0.01.
    if (std::abs(v.alfa[1] - v.alfa[0]) > 100) {
        float ax = streetLoader->calcPosX(v.road, v.pos + 2 * v.dt, lane);
        float ay = streetLoader->calcPosY(v.road, v.pos + 2 * v.dt, lane);
        v.alfa[0] = headingDegrees(ax, ay, v.prevx[0], v.prevy[0]);
        platform::diagnosticf("jest fix\n");
    }
    v.kierunek = facingFromHeading(v.alfa[0]);
    v.pos2 = v.pos;
}

int needALift(const LanePosition& v) {
    if (platform::keyDown(platform::key::Z)) return 1;
    const int r = v.road;
    // Map types other than 1 and 2, or no city, give 0.
    switch (miasto ? miasto->mapType : 0) {
        case 1: return r == 2 || r == 4 || r == 6 || r == 11;
        case 2: return r == 2 || r == 4 || r == 6 || r == 8 || r == 9 || r == 10;
        default: return 0;
    }
}

}  // namespace lanes
