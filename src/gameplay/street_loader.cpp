// Street lookups, positions on lanes and the direction at a street change.
#include "gameplay/street_loader.h"

#include <cmath>

#include "gameplay/ulice.h"

// The loader reached from other files through this pointer; it starts null, and callers such as
// TTaxiManager::dodajTaxi check it before use.
TStreetLoader* streetLoader = nullptr;

// Empties each street's left lane, right lane and parts before the owning pointers are released,
// then leaves the list empty.
void TStreetLoader::clearStreets() {
    for (auto& s : streets) {
        s->leftLane.clear();
        s->rightLane.clear();
        s->parts.clear();
    }
    streets.clear();
}

// Linear search by text id, returning the first match or nullptr. loadStreets gives ids "1" to
// "q", so id "7" finds the seventh street read. The pointer stays valid only while the street is
// in the list.
TStreet* TStreetLoader::getByID(const std::string& id) const {
    for (const auto& s : streets)
        if (s->id == id) return s.get();
    return nullptr;
}

// Each call does its own lookup and lanePoint call, so getting both coordinates costs two
// searches.
float TStreetLoader::calcPosX(int street, float pos, int lane) const {
    return calcPos(street, pos, 0, lane);
}

float TStreetLoader::calcPosY(int street, float pos, int lane) const {
    return calcPos(street, pos, 1, lane);
}

// The street number becomes its text id for getByID. An unknown street, a lane the street lacks,
// or a coordinate other than 0 or 1 all give 0. lanePoint fills both x and y from the unchanged
// pos, and coordinate picks which one is returned.
float TStreetLoader::calcPos(int street, float pos, int coordinate, int lane) const {
    const TStreet* s = getByID(std::to_string(street));
    const TLane* l = s ? s->laneByNumber(lane) : nullptr;
    if (!l || (coordinate != 0 && coordinate != 1)) return 0.0f;
    double x, y;
    lanePoint(*l, pos, x, y);
    return float(coordinate == 0 ? x : y);
}

// Plain Euclidean distance; (0,0) to (3,4) gives 5.
float TStreetLoader::dist(float x1, float y1, float x2, float y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

// findDT and findPos read the two results of findParam: selector 0 gives the step, any other
// selector gives the entry position.
float TStreetLoader::findDT(const TStreet* current, const TStreet* next, float pos) const {
    return findParam(current, next, pos, 0);
}

float TStreetLoader::findPos(const TStreet* current, const TStreet* next, float pos) const {
    return findParam(current, next, pos, 1);
}

namespace {
// A street end is compared by exact integer pixel coordinates, and the defaulted == needs both x
// and y to match.
struct End {
    int x, y;
    bool operator==(const End&) const = default;
};
// front() and back() need a non-empty parts list; findParam checks this before calling them.
End startOf(const TStreet& s) { return {s.parts.front().x1, s.parts.front().y1}; }
End endOf(const TStreet& s) { return {s.parts.back().x2, s.parts.back().y2}; }
}  // namespace

// Example: with pos 0.7 the cab leaves by the current street's end. If that point is the next
// street's start, the result is step +0.01 and entry 0, so it travels upward from 0. If it is the
// next street's end, the result is step -0.01 and entry 1. No match, a null street or empty parts
// give 0 for both. If both ends of the next street touch here, the start test wins.
float TStreetLoader::findParam(const TStreet* current, const TStreet* next, float pos,
                               int selector) const {
    float step = 0, entry = 0;
    if (current && next && !current->parts.empty() && !next->parts.empty()) {
        // The half the vehicle is in decides which end of the current street it leaves by.
        End here = pos >= 0.5f ? endOf(*current) : startOf(*current);
        if (here == startOf(*next)) {
            step = 0.01f;
            entry = 0.0f;
        } else if (here == endOf(*next)) {
            step = -0.01f;
            entry = 1.0f;
        }
    }
    return selector == 0 ? step : entry;
}

void TStreetLoader::appendStreet(std::unique_ptr<TStreet> street) {
    // The id and number are copied first because the pointer is empty after the move into the
    // list.
    std::string id = street->id;
    int number = street->intID;
    streets.push_back(std::move(street));
    // The road section is registered only when ulice exists; otherwise the street is stored
    // without one.
    if (ulice) ulice->dodajOdcinek(id, number);
}
