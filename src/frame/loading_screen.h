// The loading screen: a background, a text and an engine picture that fills
// from the bottom, one step of fifteen per loading step; it fades in after
// the logo intro and shakes, then fades to black, when loading is done.
#pragma once
#include <string>

#include "platform/bmfont.h"
#include "platform/draw.h"

class TLoadingScreen {
public:
    void setup();
    void _drawLoaded() const;
    void _draw() const;
    // One loading step, which is a frame of its own: it reads the window's
    // events, draws, presents and counts the step. The drawing is `_draw`.
    void draw();
    void fadeMeUp();
    bool updateShake();  // true once the shake is over
    void fadeMeDown();

    // The share of the engine shown: ile / maxL, at most 1.
    float loadedFraction() const;

    platform::Image back;
    platform::Image engine;  // full, drawn over the empty one from the bottom up
    platform::Image gray;
    int maxL = 15;
    int ile = 0;
    float rot = 0;
    platform::BitmapFontPtr font;
    float ax = 0, ay = 0;
    float sx = 1.0f, sy = 1.0f;
    std::string txt;
    int time = 0;     // next shake change
    int allTime = 0;  // end of the shake
};

extern TLoadingScreen* loadingScreen;
