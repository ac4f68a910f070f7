// The layered draw queue of the game scene: parts queue images and bitmap-font
// texts into 15 layers during a frame; the scene's screen sorts each layer from
// the top of the screen down and draws the layers in a fixed order.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "frame/fonts.h"
#include "platform/draw.h"

struct TZBufferItem {
    int simple = 0;  // non-zero: neutral state, the look fields are ignored
    float x = 0, y = 0;
    int z = 0;       // sort key, fixed when queued; callers may overwrite it
    int frame = 0;   // -1 means frame 0
    float a = 0, sx = 0, sy = 0, rot = 0;
    int r = 0, b = 0, g = 0;
    int blendmode = 0;  // 0 keeps the current blend mode
    std::variant<std::monostate, platform::Image, std::string> obj;
    ImageFont font;   // kept for callers; no drawing reads it
    BitmapFontPtr bmFont;
    float ax = 0, ay = 0;  // offset added at draw time
    int seq = 0;  // place in its layer's queue: equal keys keep that order
};

class TZBuffer {
public:
    static constexpr int maxLayers = 15;

    void setup(int count);
    TZBufferItem* addText(int layer, const std::string& text, float x, float y, ImageFont font,
                          BitmapFontPtr bmFont, int simple, float alpha, int r, int g, int b,
                          float rot, float sx, float sy, int frame, int blendmode);
    TZBufferItem* addBMText(int layer, const std::string& text, float x, float y, BitmapFontPtr bmFont,
                            int simple, float alpha, int r, int g, int b, float rot, float sx,
                            float sy, int frame, int blendmode);
    TZBufferItem* addBMFontText(int layer, const std::string& text, BitmapFontPtr bmFont, float x,
                                float y, int simple, float alpha, int r, int g, int b, float rot,
                                float sx, float sy, int frame, int blendmode);
    TZBufferItem* addImage(int layer, const platform::Image& image, float x, float y, int simple,
                           float alpha, int r, int g, int b, float rot, float sx, float sy,
                           int frame, int blendmode);
    void clearAllLayers();
    void sortAllLayers();
    void sortLayer(int layer);
    void drawAllLayers();
    void drawLayer(int layer);
    static int sortZBuffer(const TZBufferItem& first, const TZBufferItem& second);
    int markOverlapping(int, int, int, int, int) { return 0; }

    std::array<std::vector<std::unique_ptr<TZBufferItem>>, maxLayers> layers;
    int ileWarstw = 0;
    int SCREEN_WIDTH = 800;

private:
    TZBufferItem* newItem(int layer, float x, float y, int simple, float alpha, int r, int g,
                          int b, float rot, float sx, float sy, int frame, int blendmode);
    void emptyLayer(int layer);
    std::vector<std::unique_ptr<TZBufferItem>> spare;  // emptied items, reused next frame
    TZBufferItem dropped;  // handed out for a layer outside the queue; never drawn
    std::vector<platform::Light> lights;  // a run of lights being drawn, reused
};

extern TZBuffer* zBuffer;
