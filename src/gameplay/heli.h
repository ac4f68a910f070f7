// The helicopter drop: a helicopter crosses the town from right to left and
// throws a bundle of tip coins wherever it passes one of its drop points.
#pragma once
#include <string>
#include <vector>

#include "platform/draw.h"

class THelicopter {
public:
    platform::Image img;
    float x = 0, y = 0;    // drawn position
    float xx = 0, yy = 0;  // flight position
    float frame = 0;
    float p = 0, dp = 0;   // bob progress and its target

    void update(float startX, float startY);
};

// A drop point, below the screen until the helicopter passes over it.
class TPackage {
public:
    float x = 0, y = 0;
    float h = 0;  // height between the package and the helicopter

    // True once the helicopter reached it and its coins were thrown.
    bool update(const THelicopter& heli);
};

class THeliManager {
public:
    THelicopter heli;
    std::vector<TPackage> listaPaczek;
    std::string state;  // "FLY" while the helicopter flies
    float startX = 0, startY = 0;

    void setup();
    void start();
    void update();
    void drawPackages() const {}
    void draw() const;
    void clear();

private:
    void createPackages();
};

extern THeliManager* heliManager;
