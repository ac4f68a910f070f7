// The city of the current level: the stage's decor pictures, the map's
// loading and drawing, its weather intervals and map type, the corner marks,
// the in-level menu form, and the per-frame update of the buildings.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "frame/tsc.h"
#include "platform/draw.h"

class TObiekt;
class TResources;
class TForm;

class TMiasto {
public:
    int level = 1;
    std::shared_ptr<TResources> resources;
    std::shared_ptr<TForm> form;
    std::vector<platform::Image> dekory;
    std::vector<platform::Image> ground;
    int podswietlWybranyObiekt = 0;
    int stanGry = 1;
    platform::Image selectorBlue[4];
    platform::Image selectorRed[4];
    float raining = 0, snowing = 0, leaves = 0, sandStorm = 0, bubles = 0;  // ms between bursts
    TObiekt* overObiekt = nullptr;
    int snowingTime = 0, rainingTime = 0, leavesTime = 0, bubleTime = 0, sandStormTime = 0;
    int mapType = 0;  // 1 "SKITOWN" maps, 2 "SKITOWN-W" maps
    TObiekt* over = nullptr;
    TObiekt* lastOver = nullptr;

    virtual ~TMiasto() = default;
    void wgrajGfx();
    void wgrajGfxTla(int stage);
    void wgrajMape(const std::string& name);
    void wgrajObiekty(const TSCDoc& doc);
    void rysujDekoryZwykle();
    void rysujObiekty();
    void updateAllObiekty();
    int taxiOver() const;
    void updateSprawyPogody();
    void zarzadzanieTrasa();
    TObiekt* znajdzKliknietyObiekt();

    // Frames a passenger's destination with the blue corner marks and lights it.
    void markDestination(TObiekt& destination);
    // The map's background picture at the top-left corner, under everything queued.
    void drawBackground() const;
};

extern TMiasto* miasto;

// 1 for names beginning "SKITOWN", 2 for "SKITOWN-W", in any case; else 0.
int mapTypeOf(const std::string& mapName);
