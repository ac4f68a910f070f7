// A day card of the world map: its flights on quadratic curves between the
// edge of the screen and its slot, its rest with the lift and the star pulse,
// and the pictures all cards share.
#pragma once
#include <array>
#include <string>

#include "frame/fonts.h"
#include "platform/draw.h"

class TCard {
public:
    int typ = 0;  // 0 day card, 1 night card
    int stars = 0;
    float ss = 1.0f;  // scale of the star picture
    int nr = 0;       // day - 1
    int stageId = 0;
    float ady = 0.0f;  // lift
    float x = 0, y = 0, s = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0, mx = 0, my = 0;
    int rot = 0;
    int week = 1;
    std::string state;
    float txtAlpha = 0.0f;
    int passed = 1;  // the day is open
    int switch_ = 0;

    // Shared by every card.
    static std::array<platform::Image, 7> dayCardImages, nightCardImages, starImages;
    static platform::Image cardBack;
    static const std::array<int, 7> cardColumnX;
    static const std::array<int, 2> cardRowY;
    static constexpr float maxLift = 10.0f;  // of a hovered or chosen card
    static std::array<std::string, 7> dayNames;
    static float flightProgress;
    static BitmapFontPtr nameFont;  // the map's font, for the day names

    static void setup();
    static void updateProgress();

    void setState(const std::string& newState);
    // One frame; `chosen` and `hovered` say whether it is the map's chosen
    // card and the one under the pointer. False once it has flown off for good.
    bool update(bool chosen, bool hovered);
    int _updateOver() const;
    void draw() const;
    void drawMeActual() const;
    void drawDayName() const;

    float slotX() const { return float(cardColumnX[nr % 7]); }
    float slotY() const { return float(cardRowY[week - 1]); }
    bool is(const char* name) const;  // the state, without regard to case

private:
    void setCurve(float fx, float fy, float cx, float cy, float tx, float ty);
    void followCurve();
    void rest(bool chosen, bool hovered);
};

// A point t of the way along the quadratic curve from a through m to b.
float quadratic(float a, float m, float b, float t);
