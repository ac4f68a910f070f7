// Many pictures added as light in one call: summed by our own code where the
// software renderer would add each through its slowest blitter, else drawn
// one by one.
#include "platform/image_data.h"
#include "platform/sdl_display.h"
#include "platform/software_lights.h"

namespace platform {

namespace {

struct SavedState {
    int r, g, b, blend;
    float alpha, rotation, scaleX, scaleY;

    SavedState() : blend(getBlend()), alpha(getAlpha()), rotation(getRotation()) {
        getColor(r, g, b);
        getScale(scaleX, scaleY);
    }
    ~SavedState() {
        setColor(r, g, b);
        setBlend(blend);
        setAlpha(alpha);
        setRotation(rotation);
        setScale(scaleX, scaleY);
    }
};

void drawOne(const Light& light) {
    setColor(light.r, light.g, light.b);
    setAlpha(light.alpha);
    setRotation(light.rotation);
    setScale(light.scaleX, light.scaleY);
    drawImage(*light.img, light.x, light.y, light.frame);
}

// Summed when unturned at full size, tinted as the drawing state tints;
// placed as the software renderer places a copy, its corner cut to whole
// pixels towards zero.
bool summed(const Light& light) {
    if (light.rotation != 0.0f || light.scaleX != 1.0f || light.scaleY != 1.0f) return false;
    setColor(light.r, light.g, light.b);
    setAlpha(light.alpha);
    ImageData& img = **light.img;
    SDL_FPoint at = detail::toTarget(light.x, light.y);
    return detail::addLightInSoftware(img, light.frame, int(at.x - img.handleX), int(at.y - img.handleY),
                                      detail::drawingTint());
}

}  // namespace

void drawLights(const Light* lights, size_t count) {
    SavedState saved;
    setBlend(BLEND_LIGHT);
    bool summing = detail::beginLightsInSoftware();
    for (const Light* light = lights; light != lights + count; ++light) {
        if (!light->img || !*light->img || !(*light->img)->validFrame(light->frame)) continue;
        if (!summing || !summed(*light)) drawOne(*light);
    }
    if (summing) detail::endLightsInSoftware();
}

}  // namespace platform
