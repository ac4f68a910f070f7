// The draw queue: items carry their sort key and queue position from the
// moment they are queued, so sorting compares integers only and needs no
// buffer; layers are sorted stably (layer 1 keeps queue order) and drawn in
// the order 0-5, 12, 6-11, 13, 14. Items and their buffers are reused.
#include "frame/zbuffer.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "frame/my_button.h"
#include "platform/diagnostics.h"

TZBuffer* zBuffer = nullptr;

namespace {

// Each of the 15 layers appears once; layer 12 comes between 5 and 6, and layers 13 and 14 come
// last.
constexpr int drawOrder[TZBuffer::maxLayers] = {0, 1, 2, 3, 4, 5, 12, 6, 7, 8, 9, 10, 11, 13, 14};
// sortAllLayers skips this layer, so its items draw in the order they were queued.
constexpr int unsortedLayer = 1;  // street path marks keep their queue order

void neutralState() {
    platform::setAlpha(1.0f);
    platform::setRotation(0);
    platform::setScale(1, 1);
    platform::setColor(255, 255, 255);
}

// Simple items use the current state, kept neutral by drawLayer's reset and each non-simple item's
// restore. An empty item or an empty text draws nothing.
void drawItem(const TZBufferItem& it) {
    if (!it.simple) {
        platform::setAlpha(it.a);
        platform::setRotation(it.rot);
        platform::setScale(it.sx, it.sy);
        platform::setColor(it.r, it.g, it.b);
        if (it.blendmode) platform::setBlend(it.blendmode);
    }
    if (auto* image = std::get_if<platform::Image>(&it.obj)) {
        platform::drawImage(*image, it.x + it.ax, it.y + it.ay, it.frame == -1 ? 0 : it.frame);
    } else if (auto* text = std::get_if<std::string>(&it.obj); text && !text->empty()) {
        TMyButton::drawMyText(*text, int(it.x + it.ax), int(it.y + it.ay), it.bmFont, 1);
    }
    // Set for any item with a blend mode, simple or not, so the next item starts from alpha
    // blending.
    if (it.blendmode) platform::setBlend(platform::BLEND_ALPHA);
    if (!it.simple) neutralState();
}

// Lights side by side in a layer are drawn in one call: added light sums
// the same in any order.
bool isLight(const TZBufferItem& it) {
    // Only non-simple image items count, since a simple item's blend mode is never applied.
    return !it.simple && it.blendmode == platform::BLEND_LIGHT && std::holds_alternative<platform::Image>(it.obj);
}

platform::Light lightOf(const TZBufferItem& it) {
    // Points into the item's variant; the run is drawn before emptyLayer releases it.
    return {.img = &std::get<platform::Image>(it.obj), .x = it.x + it.ax, .y = it.y + it.ay,
            .frame = it.frame == -1 ? 0 : it.frame, .r = it.r, .g = it.g, .b = it.b, .alpha = it.a,
            .rotation = it.rot, .scaleX = it.sx, .scaleY = it.sy};
}

}  // namespace

// Empties all 15 layers, then clamps: setup(20) uses 15 layers and setup(-1) none, so every later
// add is dropped.
void TZBuffer::setup(int count) {
    for (int i = 0; i < maxLayers; ++i) emptyLayer(i);
    ileWarstw = std::clamp(count, 0, int(maxLayers));
}

TZBufferItem* TZBuffer::newItem(int layer, float x, float y, int simple, float alpha, int r,
                                int g, int b, float rot, float sx, float sy, int frame,
                                int blendmode) {
    // An out-of-range layer gets the dropped item, reset to defaults so callers can still write to
    // it; it is never drawn.
    if (layer < 0 || layer >= ileWarstw) {
        platform::diagnosticToErr("Draw queue: layer " + std::to_string(layer) + " does not exist; item dropped\n");
        dropped = TZBufferItem{};
        return &dropped;
    }
    std::unique_ptr<TZBufferItem> item;
    if (spare.empty()) {
        item = std::make_unique<TZBufferItem>();
    } else {
        // Reused items come from emptyLayer with obj empty and fonts released.
        item = std::move(spare.back());
        spare.pop_back();
    }
    TZBufferItem& it = *item;
    it.simple = simple;
    it.x = x;
    it.y = y;
    it.a = alpha;
    it.r = r;
    it.g = g;
    it.b = b;
    it.rot = rot;
    it.sx = sx;
    it.sy = sy;
    it.frame = frame;
    it.blendmode = blendmode;
    it.ax = it.ay = 0;
    // Row-major key: with SCREEN_WIDTH 800, x 799 y 1 gives 1599, sorting before x 10 y 2 at 1610;
    // the float is truncated to int.
    it.z = int(x + y * float(SCREEN_WIDTH));
    // The size before the push, so a layer's items get 0, 1, 2 ... in queue order.
    it.seq = int(layers[layer].size());
    layers[layer].push_back(std::move(item));
    return &it;
}

TZBufferItem* TZBuffer::addImage(int layer, const platform::Image& image, float x, float y,
                                 int simple, float alpha, int r, int g, int b, float rot, float sx,
                                 float sy, int frame, int blendmode) {
    TZBufferItem* it = newItem(layer, x, y, simple, alpha, r, g, b, rot, sx, sy, frame, blendmode);
    // Returning here keeps the dropped item from ever holding an image.
    if (it == &dropped) return it;
    // An empty image leaves obj empty, drawing nothing; a real one moves the key by its handle's
    // x.
    if (image) {
        it->obj = image;
        it->z = int(x + platform::imageHandleX(image) + y * float(SCREEN_WIDTH));
    }
    return it;
}

TZBufferItem* TZBuffer::addBMText(int layer, const std::string& text, float x, float y,
                                  BitmapFontPtr bmFont, int simple, float alpha, int r, int g, int b,
                                  float rot, float sx, float sy, int frame, int blendmode) {
    TZBufferItem* it = newItem(layer, x, y, simple, alpha, r, g, b, rot, sx, sy, frame, blendmode);
    if (it == &dropped) return it;
    // An item that held a text keeps its buffer: the same texts come every frame.
    if (auto* held = std::get_if<std::string>(&it->obj))
        *held = text;
    else
        it->obj = text;
    it->bmFont = std::move(bmFont);
    return it;
}

TZBufferItem* TZBuffer::addBMFontText(int layer, const std::string& text, BitmapFontPtr bmFont,
                                      float x, float y, int simple, float alpha, int r, int g,
                                      int b, float rot, float sx, float sy, int frame,
                                      int blendmode) {
    return addBMText(layer, text, x, y, std::move(bmFont), simple, alpha, r, g, b, rot, sx, sy,
                     frame, blendmode);
}

TZBufferItem* TZBuffer::addText(int layer, const std::string& text, float x, float y,
                                ImageFont font, BitmapFontPtr bmFont, int simple, float alpha, int r,
                                int g, int b, float rot, float sx, float sy, int frame,
                                int blendmode) {
    TZBufferItem* it = addBMText(layer, text, x, y, std::move(bmFont), simple, alpha, r, g, b, rot,
                                 sx, sy, frame, blendmode);
    if (it != &dropped) it->font = std::move(font);
    return it;
}

// Negative when first sorts before second, zero on equal keys.
int TZBuffer::sortZBuffer(const TZBufferItem& first, const TZBufferItem& second) {
    return first.z - second.z;
}

void TZBuffer::sortLayer(int layer) {
    if (layer < 0 || layer >= ileWarstw) return;
    // The queue position breaks ties, which makes the plain sort stable.
    std::sort(layers[layer].begin(), layers[layer].end(), [](const auto& a, const auto& b) {
        int order = sortZBuffer(*a, *b);
        // seq is unique within a layer, so no two items compare equal: items with z 100 and seq 0
        // and 3 keep that order.
        return order < 0 || (order == 0 && a->seq < b->seq);
    });
}

void TZBuffer::sortAllLayers() {
    for (int i = 0; i < ileWarstw; ++i)
        if (i != unsortedLayer) sortLayer(i);
}

void TZBuffer::drawAllLayers() {
    // Each drawn layer is emptied, leaving the queue empty for the next frame.
    platform::setBlend(platform::BLEND_ALPHA);
    for (int layer : drawOrder) drawLayer(layer);
}

void TZBuffer::drawLayer(int layer) {
    if (layer < 0 || layer >= ileWarstw) return;
    neutralState();
    const auto& items = layers[layer];
    // Adjacent light items form one run: a layer of light, light, image, light gives drawLights
    // with two lights, drawItem for the image, then drawLights with one.
    for (size_t i = 0; i < items.size();) {
        if (!isLight(*items[i])) {
            drawItem(*items[i++]);
            continue;
        }
        lights.clear();
        for (; i < items.size() && isLight(*items[i]); ++i) lights.push_back(lightOf(*items[i]));
        platform::drawLights(lights.data(), lights.size());
        platform::setBlend(platform::BLEND_ALPHA);
    }
    // The items go to spare, so pointers handed out by the add methods now point at items the next
    // add may reuse.
    emptyLayer(layer);
}

void TZBuffer::clearAllLayers() {
    for (int i = 0; i < ileWarstw; ++i) emptyLayer(i);
}

void TZBuffer::emptyLayer(int layer) {
    for (auto& item : layers[layer]) {
        // A text keeps its cleared string's capacity for addBMText; anything else is released.
        if (auto* text = std::get_if<std::string>(&item->obj))
            text->clear();
        else
            item->obj = std::monostate{};
        item->font.reset();
        item->bmFont.reset();
        spare.push_back(std::move(item));
    }
    layers[layer].clear();
}
