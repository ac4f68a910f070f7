// The bar that slides in from the left edge of the world map with the chosen
// stage's title and day.
#pragma once
#include <string>

#include "frame/fonts.h"
#include "platform/draw.h"

class TStageTitle {
public:
    platform::Image back;
    BitmapFontPtr font;  // the title's own, centred once in load(); nothing else draws with it
    float x = 0, y = 0;
    float a = 0, da = 0;  // how far it is in, and where it goes
    int n = 0;            // the day shown
    std::string title;
    std::string txtLevel;  // the word before the day

    void load(platform::Image background, BitmapFontPtr ownFont);
    void setTitle(const std::string& newTitle, int day);
    std::string caption() const;  // the stage and its day, as the level names them
    void start() { da = 1; }
    void finish() { da = 0; }
    void reset() { a = da = 0; }
    void update();
    void draw() const;
};
