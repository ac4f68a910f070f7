// Driving along the street lanes, shared by the player's cab and the
// assistants: the first direction of a route, one frame's advance, arrival
// tests, hand-over between road sections and the heading the drawing uses.
#pragma once
#include <optional>
#include <string>

#include "gameplay/lane_position.h"
#include "gameplay/obiekt.h"
#include "gameplay/street.h"
#include "gameplay/street_paths.h"
#include "gameplay/ulice.h"

// The drawing facing of a heading in degrees: 0 left, 1 up, 2 right, 5 down.
int facingFromHeading(int degrees);

namespace lanes {

int headingDegrees(float fromX, float fromY, float toX, float toY);
// How far along its street a vehicle at (x, y) moves to cover travel pixels.
float advance(const TStreet* s, float dt, float pos, float x, float y, float travel);

inline TStreet* streetOf(const TOdcinekDrogi* section) { return section ? section->street : nullptr; }

// The direction along the current street towards the route's next section.
void setInitialDirection(LanePosition& v, const TObiekt* stop);
void step(LanePosition& v, float travel);
int destReached(const LanePosition& v, float target);
void turnInto(LanePosition& v, const TStreet* current, const TStreet* next);
// Takes the route's next section; false when the route is used up.
bool handOver(LanePosition& v);
// The trail piece a vehicle starts its frame on, held by value: a drop-off on
// the way replans and rebuilds every trail, so no pointer into them lasts.
using HeldPiece = std::optional<TStreetPath>;
inline HeldPiece holdPiece(const TStreetPath* piece) { return piece ? HeldPiece(*piece) : std::nullopt; }

// Whether the vehicle has left the bounds of its trail piece (without a
// piece, the street's own 0 to 1).
bool leftPiece(const LanePosition& v, const HeldPiece& piece);
// New position on the lane, heading and facing.
void placeOnLane(LanePosition& v, bool handedOver);
// Whether the vehicle rides a cable street of the ski maps, where a lift
// cabin is drawn round it; the developer's Z key shows the cabin anywhere.
int needALift(const LanePosition& v);

// At the bounds of its trail piece the vehicle goes on to the next section;
// true when it was handed over.
template <typename V>
bool sectionChange(V& v, const HeldPiece& piece, TStreetPath* (*entryOf)(V&, const std::string&)) {
    if (!leftPiece(v, piece)) return false;
    v.dt = 0;
    v.pobierzNastepnyOdcinek();
    const TStreet* s = streetOf(v.aktualnyOdcinek);
    TStreetPath* entry = s ? entryOf(v, s->id) : nullptr;
    if (entry) v.pos = entry->startPos;  // without a trail the entry position of the turn stays
    return true;
}

}  // namespace lanes
