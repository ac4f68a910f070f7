// Composing a gauge's layers into its kept picture and queueing that picture.
#include "gameplay/hud_gauge.h"

#include "gameplay/queued_image.h"
#include "platform/kept_image.h"

void THudGauge::setLayers(std::vector<Layer> newLayers) {
    layers = std::move(newLayers);
    kept = nullptr;
    lights.clear();
    for (const Layer& l : layers) {
        platform::Light light;
        light.img = &l.img;
        lights.push_back(light);
        if (l.img && !kept) kept = platform::createKeptImage(platform::imageWidth(l.img), platform::imageHeight(l.img));
    }
    shown = TColorRGB{-1, -1, -1};
}

// Light added onto opaque black keeps the sum of the layers in the picture,
// and adding the picture adds that sum to whatever lies below.
const platform::Image& THudGauge::picture(TColorRGB tint) const {
    if (tint == shown && platform::keptImageHolds(kept)) return kept;
    if (!platform::beginKeptImage(kept, 0, 0, 0)) return kept;
    for (size_t i = 0; i < layers.size(); ++i) {
        bool tinted = layers[i].tinted;
        lights[i].r = tinted ? tint.r : 255;
        lights[i].g = tinted ? tint.g : 255;
        lights[i].b = tinted ? tint.b : 255;
    }
    platform::drawLights(lights.data(), lights.size());
    platform::endKeptImage();
    shown = tint;
    ++composed;
    return kept;
}

void THudGauge::queue(int layer, float x, float y, TColorRGB tint) const {
    QueuedImage q;
    q.layer = layer;
    q.img = picture(tint);
    q.x = x;
    q.y = y;
    q.blend = platform::BLEND_LIGHT;
    queueImage(q);
}
