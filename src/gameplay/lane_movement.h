// Driving along the street lanes, shared by the player's cab and the
// assistants: the first direction of a route, one frame's advance, arrival
// tests, hand-over between road sections and the heading the drawing uses.
// A vehicle is any type with the movement fields of the cab.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "gameplay/obiekt.h"
#include "gameplay/street.h"
#include "gameplay/street_loader.h"
#include "gameplay/street_paths.h"
#include "gameplay/ulice.h"
#include "platform/diagnostics.h"

// The drawing facing of a heading in degrees: 0 left, 1 up, 2 right, 5 down.
int facingFromHeading(int degrees);

namespace lanes {

// The first section id of a route text such as " 3 5 7 ".
std::string firstId(const std::string& route);
// The route without its first id; the blank before the next id stays.
std::string withoutFirstId(const std::string& route);
int headingDegrees(float fromX, float fromY, float toX, float toY);
// How far along its street a vehicle at (x, y) moves to cover travel pixels.
float advance(const TStreet* s, float dt, float pos, float x, float y, float travel);

inline bool lists(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

inline TStreet* streetOf(const TOdcinekDrogi* section) { return section ? section->street : nullptr; }

// The direction along the current street towards the route's next section.
template <typename V>
void setInitialDirection(V& v, const TObiekt* stop) {
    if (v.droga.size() <= 2) return;
    std::string first = firstId(v.droga), next = first;
    if (v.aktualnyOdcinek && first == v.aktualnyOdcinek->id) {
        v.droga = withoutFirstId(v.droga);
        next = firstId(v.droga);
    }
    if (next.empty()) {
        v.dt = stop && v.pos >= stop->pos ? -0.01f : 0.01f;
        return;
    }
    const TStreet* c = streetOf(v.aktualnyOdcinek);
    if (!c) return;
    if (lists(c->connectsToStart, next)) v.dt = -0.01f;
    if (lists(c->connectsToEnd, next)) v.dt = 0.01f;
}

template <typename V>
void step(V& v, float travel) {
    const TStreet* s = streetOf(v.aktualnyOdcinek);
    if (!s) return;
    v.pos2 = v.pos;
    v.pos += advance(s, v.dt, v.pos, v.x, v.y, travel);
}

template <typename V>
int destReached(const V& v, float target) {
    if (v.dt >= 0) return v.pos2 <= target && target <= v.pos;
    return v.pos <= target && target <= v.pos2;
}

template <typename V>
void turnInto(V& v, const TStreet* current, const TStreet* next) {
    v.dt = streetLoader->findDT(current, next, v.pos);
    v.pos = streetLoader->findPos(current, next, v.pos);
}

// Takes the route's next section; false when the route is used up.
template <typename V>
bool handOver(V& v) {
    if (v.droga.size() <= 2) return false;
    std::string id = firstId(v.droga);
    v.droga = withoutFirstId(v.droga);
    TOdcinekDrogi* next = ulice ? ulice->znajdzOdcinek(id) : nullptr;
    if (!next) {
        platform::diagnosticf("Route section %s is not on the map; skipped\n", id.c_str());
        return true;
    }
    turnInto(v, streetOf(v.aktualnyOdcinek), next->street);
    v.aktualnyOdcinek = next;
    v.road = next->intID;
    return true;
}

// At the bounds of its trail piece the vehicle goes on to the next section;
// true when it was handed over.
template <typename V>
bool sectionChange(V& v, const TStreetPath* piece, TStreetPath* (*entryOf)(V&, const std::string&)) {
    float lo = 0, hi = 1;
    if (piece) {
        lo = hi = 0;
        if (v.dt > 0) lo = piece->startPos, hi = piece->endPos;
        if (v.dt < 0) lo = piece->endPos, hi = piece->startPos;
    }
    if (v.pos > lo && v.pos < hi) return false;
    v.dt = 0;
    v.pobierzNastepnyOdcinek();
    const TStreet* s = streetOf(v.aktualnyOdcinek);
    TStreetPath* entry = s ? entryOf(v, s->id) : nullptr;
    if (entry) v.pos = entry->startPos;  // without a trail the entry position of the turn stays
    return true;
}

// New position on the lane, heading and facing.
template <typename V>
void placeOnLane(V& v, bool handedOver) {
    int lane = v.dt >= 0 ? 0 : 1;
    v.prevx[0] = v.prevx[1];
    v.prevy[0] = v.prevy[1];
    v.prevx[1] = v.x;
    v.prevy[1] = v.y;
    v.x = streetLoader->calcPosX(v.road, v.pos, lane);
    v.y = streetLoader->calcPosY(v.road, v.pos, lane);
    v.alfa[2] = v.alfa[1];
    v.alfa[1] = v.alfa[0];
    v.alfa[0] = headingDegrees(v.x, v.y, v.prevx[0], v.prevy[0]);
    if (handedOver) v.alfa[0] = v.alfa[1];
    if (std::abs(v.alfa[1] - v.alfa[0]) > 100) {
        float ax = streetLoader->calcPosX(v.road, v.pos + 2 * v.dt, lane);
        float ay = streetLoader->calcPosY(v.road, v.pos + 2 * v.dt, lane);
        v.alfa[0] = headingDegrees(ax, ay, v.prevx[0], v.prevy[0]);
        platform::diagnosticf("jest fix\n");
    }
    v.kierunek = facingFromHeading(v.alfa[0]);
    v.pos2 = v.pos;
}

}  // namespace lanes
