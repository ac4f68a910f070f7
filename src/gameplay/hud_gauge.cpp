// Composing a gauge's layers into its kept picture and queueing that picture.
#include "gameplay/hud_gauge.h"

#include "gameplay/queued_image.h"
#include "platform/kept_image.h"

void THudGauge::setLayers(std::vector<Layer> newLayers) {
    layers = std::move(newLayers);
    kept = nullptr;
    for (const Layer& l : layers)
        if (l.img) {
            kept = platform::createKeptImage(platform::imageWidth(l.img), platform::imageHeight(l.img));
            break;
        }
    shown = TColorRGB{-1, -1, -1};
}

void THudGauge::drawLayers(TColorRGB tint) const {
    for (const Layer& l : layers) {
        if (l.tinted)
            platform::setColor(tint.r, tint.g, tint.b);
        else
            platform::setColor(255, 255, 255);
        platform::drawImage(l.img, 0, 0);
    }
    platform::setColor(255, 255, 255);
}

// Light added onto opaque black keeps the sum of the layers in the picture,
// and adding the picture adds that sum to whatever lies below.
const platform::Image& THudGauge::picture(TColorRGB tint) const {
    if (tint == shown && platform::keptImageHolds(kept)) return kept;
    if (!platform::beginKeptImage(kept, 0, 0, 0)) return kept;
    const int blend = platform::getBlend();
    const float alpha = platform::getAlpha(), rotation = platform::getRotation();
    float sx = 1, sy = 1;
    platform::getScale(sx, sy);
    platform::setBlend(platform::BLEND_LIGHT);
    platform::setAlpha(1.0f);
    platform::setRotation(0);
    platform::setScale(1, 1);
    drawLayers(tint);
    platform::setBlend(blend);
    platform::setAlpha(alpha);
    platform::setRotation(rotation);
    platform::setScale(sx, sy);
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
