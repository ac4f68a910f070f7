// The planned-route trails of the selected cab: one coloured trail of dots
// per queued stop, drawn over the streets and eaten behind the cab. Each
// piece also bounds where the cab leaves a street and enters the next.
#pragma once
#include <array>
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
    void addPath(const std::string& route, TObiekt* from, TObiekt* to, int colour);
    void checkConnectionPoints(TStreetLeg& leg);
    void drawAll();
    void updatePaths();
    void clearPaths() { lista.clear(); }
};

// The street fractions at which a trail piece's dots stand, its end last.
std::vector<float> trailDots(const TStreetPath& piece);

extern TStreetPaths* streetPaths;
