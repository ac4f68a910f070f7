// The shop as a level sees it: a modal screen opened before a day is played.
// The front end's shop screen is the one shop; start-up points `shop` at it.
#pragma once

class TShop {
public:
    virtual ~TShop() = default;
    virtual void mainLoop() = 0;
};

extern TShop* shop;
