// The city of the current level: the stage's decor pictures, the map's
// loading, its weather intervals and map type, the corner marks, and the
// building under the pointer.
#pragma once
#include <string>
#include <vector>

#include "frame/tsc.h"
#include "platform/draw.h"

class TObiekt;

class TMiasto {
public:
    int level = 1;
    std::vector<platform::Image> dekory;
    std::vector<platform::Image> ground;
    int podswietlWybranyObiekt = 0;
    int stanGry = 1;
    platform::Image selectorBlue[4];
    platform::Image selectorRed[4];
    float raining = 0, snowing = 0, leaves = 0, sandStorm = 0, bubles = 0;  // ms between bursts
    int snowingTime = 0, rainingTime = 0, leavesTime = 0, bubleTime = 0, sandStormTime = 0;
    int mapType = 0;  // 1 "SKITOWN" maps, 2 "SKITOWN-W" maps
    TObiekt* over = nullptr;
    TObiekt* lastOver = nullptr;

    virtual ~TMiasto() = default;
    void wgrajGfx();
    void wgrajGfxTla(int stage);
    void wgrajMape(const std::string& name);
    void wgrajObiekty(const TSCDoc& doc);
    // The pointer tests of every building; the last one hovered in map order
    // becomes `over`. Returns whether the hover sound is due: the pointer came
    // onto a building other than the last one hovered.
    bool updateOverBuilding(int mx, int my, int onOverInfo);
};

extern TMiasto* miasto;

// 1 for names beginning "SKITOWN", 2 for "SKITOWN-W", in any case; else 0.
int mapTypeOf(const std::string& mapName);
