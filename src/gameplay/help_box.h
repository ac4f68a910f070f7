// The out-of-fuel box: when the player's cab runs dry, a picture with a title
// and a text fades in at a spot clear of the cab and the headquarters, and
// rings of sparks flash around the headquarters each second until the player
// holds the refuelling pointer.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "frame/fonts.h"
#include "platform/draw.h"

class TObiekt;

// A rectangle as left, top, width, height and as its edges.
struct TDim1 {
    int x = 0, y = 0, w = 0, h = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
TDim1 makeDim(int x, int y, int w, int h);

class THelpBox {
public:
    struct Place {
        int x = 0, y = 0;
    };

    platform::Image img;
    BitmapFontPtr font;
    std::optional<Place> dim;  // the box's centre; none while it has no place
    TObiekt* obiekt = nullptr; // the headquarters found by the last placement
    BitmapFontPtr titleFont;
    int times = 0;
    uint32_t time = 0;  // the next spark rings not before this millisecond
    float a = 0;        // opacity
    float da = 0;       // target opacity
    float lastFuel = 0;
    // The developer's view of the placement, while 9 is held in developer
    // mode; read by the update.
    bool showPlacement = false;
    std::string text;
    std::string title;

    void setup();
    // Rings of green and white sparks around the headquarters; none without one.
    void generateBornParticles();
    void update();
    Place getDims();
    // 1 when a corner of r1 lies in r2, edges included.
    static int prostokatyKoliduja(const TDim1& r1, const TDim1& r2);
    void draw() const;

    // The range of the box's centre along one axis of the screen: from
    // half the picture plus `margin` to `end` less half the picture. A picture
    // too large for the screen gets the middle of the two, never an inverted range.
    static std::pair<int, int> placementRange(int size, int margin, int end);

private:
    // The headquarters' anchor, (0, 0) without one; the building found.
    std::pair<int, int> headquarters(TObiekt** found) const;
    TDim1 cabRect() const;
    static TDim1 headquartersRect(std::pair<int, int> hq);
    void _drawTest() const;
};

extern THelpBox* helpBox;
