// Partner screens: up to ten still pictures shown one after another with
// fades before the logo intro; a click fades the current one out at once.
#pragma once
#include <deque>

#include "frame/ekran.h"

class TBranding : public TEkran {
public:
    void setup() override;
    void draw() const override;
    void _updateTime();
    void update() override;
    void getNextImg();
    bool prepare();  // true when there is nothing to show
    void mainLoop();

    std::deque<platform::Image> imgList;
    platform::Image aktImg;
    int time = 0;  // when the shown picture starts to fade out
};

extern TBranding* branding;
