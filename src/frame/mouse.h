// The one pointer state of the program: position in the 800 by 600 space,
// presses and holds of both buttons, double clicks, and the cursor drawn last
// in every frame.
#pragma once
#include <string>

#include "platform/draw.h"

// A power-up waits for the player to pick its building (set by the power-ups).
extern int hotSpotPickMode;
extern int propagandaPickMode;

class TMouse {
public:
    // The magnet pointer shows while the player's chosen tipper (0 for none) is the magnet.
    void setMagnes(int tipper);
    void setMagnesOff() { magnes = 0; }
    void loadCursor(int index, const std::string& path, float handleX, float handleY);
    void loadOutline(int index, const std::string& path, float handleX, float handleY);
    void loadPickImages();  // propaganda, hot-spot and magnet cursors
    void Draw(float alpha, float scale) const;
    void update() { fetchState(0); }
    void setOutline(int r, int g, int b);
    void setCursor(int newId) { id = newId; }
    void fetchState(int unused = 0);
    int leftPressed() const { return _leftPressed; }
    int leftHolded() const { return _leftHolded; }
    void updateAddOn();
    void copyBackups();
    void Clear() { reset(); }
    void reset();
    // The frame's presses, held back ones and double click forgotten; the
    // holds and the cursor stay.
    void dropPresses();

    int x = 0, y = 0;
    int _leftPressed = 0, rightPressed = 0;
    int bleftPressed = 0, brightPressed = 0;
    int _leftHolded = 0, rightHolded = 0;
    int doubleLeftClick = 0;
    int hitTimes[2] = {0, 0};
    platform::Image cursors[10];
    platform::Image cursorAddOn;
    int resetAddOn = 1;
    platform::Image outlines[10];
    int outlineCols[3] = {255, 255, 255};
    int outlined = 0;
    float alpha = 1.0f;
    int id = 0;
    int clickable = 1;
    int screenMode = 0;
    platform::Image hotSpot, propaganda, magnet;
    int onOverInfo = 0;
    int magnes = 0;
    std::string lastBuilding;
    int licznik = 0;
    int tankowanie = 0;

    // Answers from the level and the profile, filled in by their owners.
    bool (*summaryShowing)() = nullptr;  // the day is over and counted (the summary flag)
};

extern TMouse* mouse;
