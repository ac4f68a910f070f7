// The planned-route trails of the selected cab: one coloured trail of dots
// per queued stop, drawn over the streets and eaten behind the cab. Each
// piece also bounds where the cab leaves a street and enters the next.
#pragma once
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "gameplay/rgb.h"

class TStreet;
class TObiekt;

class TStreetPath {
public:
    TStreet* s = nullptr;
    float dir = 0;  // step between dots in street fractions; 0 when never set
    TRGB color;
    float startPos = 0;
    float endPos = 0;
};

using TStreetLeg = std::vector<TStreetPath>;

class TStreetPaths {
public:
    std::vector<TStreetLeg> lista;
    std::array<TRGB, 8> colors;

    TStreetPaths();
    virtual ~TStreetPaths() = default;
    TStreetPath* getPath(const std::string& streetId);
    void addPath(const std::vector<int>& route, TObiekt* from, TObiekt* to, int colour);
    void checkConnectionPoints(TStreetLeg& leg);
    void drawAll() const;
    // The trail eaten behind the selected cab: the passed street left behind.
    void updatePaths();
    void clearPaths() { lista.clear(); }
};

// The trail of one assistant: a single leg, to its current stop, never
// drawn; it bounds where the assistant turns into the next street.
class TStreetPathsASS {
public:
    std::array<TStreetLeg, 4> lista;

    virtual ~TStreetPathsASS() = default;
    TStreetPath* getPath(int index, const std::string& streetId);
    // Without a building to start from the leg starts at startPos, the
    // assistant's own position.
    void addPath(int index, const std::vector<int>& route, float startPos, TObiekt* from, TObiekt* to);
    void clearPaths(int index) { lista[size_t(index)].clear(); }
};

// A leg of trail pieces along a route's sections, from a position on its
// first street to a building, with its turn points linked.
TStreetLeg buildLeg(const std::vector<int>& route, float startPos, const TObiekt* to, TRGB colour);
// Each piece ends, and the next starts, at the turn point between them.
void linkLeg(TStreetLeg& leg, bool say);

// Calls visit with each dot position of a piece along its lane, in order.
template <class Visit>
void forEachTrailDot(const TStreetPath& piece, Visit&& visit) {
    // A piece whose direction was never set, or whose numbers are not finite,
    // shows no dots rather than stepping for ever.
    bool finite = std::isfinite(piece.dir) && std::isfinite(piece.startPos) && std::isfinite(piece.endPos);
    if (!finite || piece.dir == 0) return;
    for (float a = piece.startPos;;) {
        a += piece.dir;
        bool last = (piece.dir < 0 && a < piece.endPos) || (piece.dir > 0 && a > piece.endPos);
        if (last) a = piece.endPos;
        visit(a);
        if (last) break;
    }
}

extern TStreetPaths* streetPaths;
extern TStreetPathsASS* streetPathsASS;
