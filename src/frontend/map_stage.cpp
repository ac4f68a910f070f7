// Stage markers: the pointer over them, the red pulse of a closed one and
// which of the four looks each state shows.
#include "frontend/map_stage.h"

#include <strings.h>

#include "frame/approach.h"
#include "frame/delta_time.h"
#include "frame/mouse.h"

// A point record built from its two coordinates.
TDim createDim(int x, int y) { return TDim{x, y}; }

bool TMapStage::isTyp(const char* name) const { return strcasecmp(typ.c_str(), name) == 0; }

// A box the size of the plain look's image, centred on the marker, with strict bounds: for an
// image 40 wide at x = 100 the pointer counts only for 80 < x < 120.
bool TMapStage::pointerInside() const {
    const platform::Image& img = gfx[gfxNormal];
    int hw = platform::imageWidth(img) / 2, hh = platform::imageHeight(img) / 2;
    return mouse->x > x - hw && mouse->x < x + hw && mouse->y > y - hh && mouse->y < y + hh;
}

int TMapStage::update() {
    // The decoy is never hovered or chosen and keeps its pulse at its starting value.
    if (id == kDecoyStageId) return 0;
    if (!a) {
        overNotActive = 0;
        fadeA = approach(fadeA, dFadeA, 0.02f * frameDelta);
        // The red pulse swings its alpha towards 0.05 first, then between 0 and 0.5, at 0.02 per
        // frame unit; it runs only while the marker is closed.
        if (fadeA == dFadeA) dFadeA = dFadeA > 0.0f ? 0.0f : 0.5f;
        overNotActive = pointerInside() ? 1 : 0;
    }
    // The tint flag of a closed marker is set, but only an open, visible marker reports the
    // pointer.
    return a && v && pointerInside() ? 1 : 0;
}

namespace {
void drawTinted(const platform::Image& img, int x, int y, float alpha) {
    platform::setColor(255, 0, 0);
    platform::setAlpha(alpha);
    platform::drawImage(img, x, y);
    platform::setColor(255, 255, 255);
    platform::setAlpha(1.0f);
}
}  // namespace

void TMapStage::draw(const TMapStage* over, const TMapStage* clicked, int playerStageId) const {
    if (!v) return;
    if (id == kDecoyStageId) {
        // The decoy shows, always pulsing, only while the player's stage is below 8.
        if (playerStageId >= 8) return;
        platform::drawImage(gfx[gfxNormal], x, y);
        drawTinted(gfx[gfxNormal], x, y, fadeA);
        return;
    }
    if (!a) {
        // A closed marker shows only if it has a locked look, and then in its plain look, tinted
        // red while the pointer is over it.
        if (!gfx[gfxLocked]) return;
        platform::drawImage(gfx[gfxNormal], x, y);
        if (overNotActive) drawTinted(gfx[gfxNormal], x, y, fadeA);
        return;
    }
    // An open marker with a locked look uses it as its resting look; being chosen wins over being
    // hovered.
    Look look = gfx[gfxLocked] ? gfxLocked : gfxNormal;
    if (this == clicked) look = gfxSelect;
    else if (this == over) look = gfxOver;
    platform::drawImage(gfx[look], x, y);
}
