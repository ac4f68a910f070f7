// The statistics screen: the player's lifetime figures on a panel that spins
// in over the world map, then the figures fade in; its button closes it in
// reverse order.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/bmfont.h"
#include "platform/draw.h"

class TForm;
class TResources;
class TProfile;

class TStats {
public:
    platform::Image back;
    float p = 0, dp = 0;  // panel alpha and its target
    float a = 0, da = 0;  // figures alpha and its target
    platform::BitmapFontPtr font, font2;
    std::string txtLicense;  // heading caption, filled by the world map
    std::string txtMiles;    // unit after the distance
    std::array<std::string, 15> txtStats;   // row captions, filled by the world map
    std::array<std::string, 15> statsData;  // row values, filled by prepare
    std::shared_ptr<TResources> res;
    std::shared_ptr<TForm> form;
    std::string pickUps[3], dropOffs[3];
    std::string txtPickUps, txtDropOffs, txtEarly, txtOnTime, txtLate, txtNone;
    // What the panel is drawn over: the world map's screen, once it sets this.
    std::function<void()> drawBackdrop;

    void setup();
    void draw() const;
    void update();
    static std::string countTime(int seconds);
    static std::string countMoney(int amount);
    void prepare();
    void mainLoop();
    // The favourite power-up's name: the most used, the first of equal counts.
    std::string favouritePowerUp(const TProfile& player) const;

private:
    void _drawBack() const;
    void _drawPanel() const;
    void _drawData() const;
    void _drawGUI() const;
};

extern TStats* stats;
