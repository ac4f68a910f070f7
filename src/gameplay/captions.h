// Floating captions over the city: a client's words over the cab, the fare,
// the combo and goal pictures; each rises or sinks while it fades.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "frame/fonts.h"
#include "platform/draw.h"

class TCaption {
public:
    static constexpr float pictureScale = 0.75f;  // a picture caption's size
    platform::Image img;  // an image caption's picture, null for a text caption
    std::string txt;
    float x = 0, y = 0;
    float a = 0;
    float sx = 1.0f, sy = 1.0f;
    float r = 0;
    float i = 0;  // age; the caption goes at 180
    int typ = 0;
    int effect = 0;
    std::string oid;  // the building of a client caption, "=====" for a picture
    int rr = 255, gg = 255, bb = 255;

    void update();
    void draw(const BitmapFontPtr& font) const;
    // Its x, pulled in from a side of the screen so that it shows whole.
    float shownX(const BitmapFontPtr& font) const;
    // How far its words rise over the rest of their life.
    float rise() const;
    // Whether its words and the other caption's, over their lives, share a pixel.
    bool overlaps(const TCaption& other, const BitmapFontPtr& font) const;
};

class TCaptionManager {
public:
    std::vector<std::unique_ptr<TCaption>> lista;
    BitmapFontPtr font;

    void clear() { lista.clear(); }
    // Kinds 1 and 2 are client captions, one per building at a time; 3 and 5
    // pictures; 4 a yellow amount. Null when nothing was made.
    TCaption* dodaj(const std::string& oid, int x, int y, int kind, int effect,
                    const platform::Image& image, const std::string& text);
    int brakCaptionNaObiekcie(const std::string& oid) const;
    // Moves a new caption's words below the top bar and clear of the words
    // already shown: to the nearest free row, below before above.
    void placeApart(TCaption& c) const;
    void updateAll();
    void drawAll() const;
    void wgrajGfx();
};

extern TCaptionManager* captionManager;
