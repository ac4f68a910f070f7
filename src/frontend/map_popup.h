// The message pop-up over the world map or the frozen level: a title and a
// wrapped text that fade in and close on a click once half drawn.
#pragma once
#include <string>
#include <vector>

#include "frame/fonts.h"
#include "platform/draw.h"

class TMapPopUp {
public:
    float p = 0, dP = 0;
    platform::Image back;
    BitmapFontPtr font, font1;
    int wScreen = 0;  // 0 the world map behind it, 1 the level
    std::string txt, title;

    void setup();
    void prepare(const std::string& newTitle, const std::string& text, int mode);
    // Always 0.
    int mainLoop(const std::string& newTitle, const std::string& text, int mode);
    void update();
    void draw() const;
    bool done() const { return p == 0 && dP == 0; }
};

extern TMapPopUp* mapPopUp;
