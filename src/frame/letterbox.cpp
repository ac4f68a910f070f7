// The letterbox unit: opens the display and keeps the virtual resolution,
// viewport and origin that map the logical screen onto it. The logical screen
// is drawn into a canvas of its own size that presenting scales once onto the
// display, clearing the borders there.
#include "frame/letterbox.h"

#include <cmath>

#include "frame/mouse.h"
#include "platform/display.h"
#include "platform/input.h"

namespace {
int storedFlags = 0;
float logicalW = 800.0f, logicalH = 600.0f;
LetterboxGeometry geometry;
bool unitStarted = false;

void applyViewport(int x, int y, int w, int h) { platform::setViewport(x, y, w, h); }

}  // namespace

LetterboxGeometry letterboxGeometry(float W, float H, float w, float h, int flags) {
    LetterboxGeometry g;
    if (flags == 0) {
        g.virtW = w;
        g.virtH = h;
        g.vpW = int(std::ceil(w));
        g.vpH = int(std::ceil(h));
        return g;
    }
    float s = std::min(W / w, H / h);
    if (flags & 4) s = std::max(std::floor(s), 1.0f);
    g.scale = s;
    g.virtW = W / s;
    g.virtH = H / s;
    g.offX = (g.virtW - w) * 0.5f;
    g.offY = (g.virtH - h) * 0.5f;
    if (flags & 4) {
        g.offX = std::floor(g.offX);
        g.offY = std::floor(g.offY);
    }
    if (flags & 1) {
        g.vpX = int(g.offX);
        g.vpY = int(g.offY);
        g.vpW = int(w);
        g.vpH = int(h);
    } else {
        g.vpW = int(std::ceil(g.virtW));
        g.vpH = int(std::ceil(g.virtH));
    }
    return g;
}

void initLetterboxUnit() {
    if (unitStarted) return;
    unitStarted = true;
    storedFlags = 0;
}

void setGraphicsMode(float w, float h, int depth) {
    platform::DisplaySize desk = platform::desktopSize();
    bool otherAspect = desk.h > 0 && float(desk.w) / float(desk.h) != w / h;
    if (depth != 0 && otherAspect)
        platform::openDisplay(desk.w, desk.h, true);
    else
        platform::openDisplay(int(w), int(h), depth != 0);
    setBorderColor(0, 0, 0);
    setLetterboxResolution(w, h, 3);
    if (depth == 0) platform::centerWindow();
    if (mouse) mouse->screenMode = depth > 0 ? 1 : 0;
}

void setLetterboxResolution(float w, float h, int flags) {
    if (flags != 1) storedFlags = flags;
    logicalW = w;
    logicalH = h;
    platform::DisplaySize real = platform::displaySize();
    geometry = letterboxGeometry(float(real.w), float(real.h), w, h, storedFlags);
    platform::setVirtualResolution(geometry.virtW, geometry.virtH);
    bool borders = storedFlags & 1;
    platform::useCanvas(borders ? int(w) : 0, borders ? int(h) : 0, geometry.offX, geometry.offY);
    applyViewport(geometry.vpX, geometry.vpY, geometry.vpW, geometry.vpH);
    platform::setOrigin(geometry.offX, geometry.offY);
}

void setBorderColor(int r, int g, int b) {
    platform::setBarColor(r, g, b);
}

// With borders the logical screen has a canvas of its own: presenting clears
// the borders, so only the logical screen is cleared here.
void clsLetterbox() {
    if (storedFlags & 1)
        applyViewport(int(geometry.offX), int(geometry.offY), int(logicalW), int(logicalH));
    platform::cls();
}

float letterboxMouseX() { return platform::mouseX() - geometry.offX; }
float letterboxMouseY() { return platform::mouseY() - geometry.offY; }

void moveLetterboxMouse(float x, float y) {
    platform::moveMouse(x + geometry.offX, y + geometry.offY);
}

const LetterboxGeometry& currentLetterbox() { return geometry; }
