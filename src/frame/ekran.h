// The base of a full-screen modal screen: three values that move toward their
// targets each frame (alpha, the black overlay's fade, a progress value) and
// the small drawing and timing helpers every such screen shares.
#pragma once
#include <string>

#include "platform/draw.h"

class TEkran {
public:
    virtual ~TEkran() = default;
    // setup, draw and update are each screen's own; a bare screen does nothing.
    virtual void setup() {}
    void _drawFade() const;
    void _drawMouse() const;
    virtual void draw() const {}
    void _updatePer();
    void _updateFade();
    void _updateAlpha();
    virtual void update() {}
    platform::Image _getMyScreen();
    void STANDARD_DATA();
    void _prepareDelta();

    std::string id = "Screen Object";
    std::string wynik;
    int _exit = 0;
    float alpha = 1.0f, dAlpha = 1.0f;
    float fade = 0.0f, dFade = 0.0f;
    float p = 0.0f, dp = 0.0f;
    float aSpeed = 0.05f, fSpeed = 0.05f, pSpeed = 0.005f;
};
