// The 800x600 display tests draw on, without a window, and a known drawing state.
#pragma once
#include <stdlib.h>

#include "platform/display.h"
#include "platform/draw.h"

// Opens the display on SDL's dummy video driver, unless the environment names
// another driver. False when it cannot be opened.
inline bool openHeadlessDisplay() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    return platform::openDisplay(800, 600, false);
}

// A cleared black screen and every piece of drawing state at its default:
// the display's state outlives one test, so none may inherit another's.
inline void resetDrawingState() {
    platform::setVirtualResolution(800, 600);
    platform::setViewport(0, 0, 800, 600);
    platform::setOrigin(0, 0);
    platform::setClearColor(0, 0, 0);
    platform::cls();
    platform::setColor(255, 255, 255);
    platform::setAlpha(1);
    platform::setBlend(platform::BLEND_ALPHA);
    platform::setRotation(0);
    platform::setScale(1, 1);
}
