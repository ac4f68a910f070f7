// The title screen: the animated picture behind the main menu (sky, skyline,
// drifting houses, clouds, road, the breathing cab, the logo), the menu panel
// and form sliding in, the greeting, the version text and a black fade.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "frame/box_cover.h"
#include "frame/color.h"
#include "frontend/title_scenery.h"
#include "platform/draw.h"

class TForm;
class TLabel;
class TResources;

// All the menu's drawing depends on: where it stands and each button's state.
// Its box is the screen area the panel and the buttons cover.
struct TMenuLook {
    struct Button {
        int visible = 0, over = 0, hold = 0;
        float alpha = 0, xo = 0, yo = 0;
        std::string text;
        bool operator==(const Button&) const = default;
    };
    float xo = 0;
    std::vector<Button> buttons;
    bool onlyImageButtons = true;  // a form with other widgets is always drawn straight
    PixelBox box;
    bool operator==(const TMenuLook&) const = default;
};

class TTitleScreen {
public:
    TTitleScreen();
    // Before the title loop: fade in from black, fresh clouds.
    void reset();
    // Loads every picture, the resource list, the menu form and the greeting label.
    void wgrajGfx();
    void update();
    void updateCab();
    // The greeting names the current player, or no one while there is none.
    void updateGreeting();
    void rysuj() const;
    void rysujCab() const;
    void rysujStuff() const;
    // The sky and the far city, kept as one picture while the city stands still.
    void drawSkyAndCity() const;
    // The panel and the form over it; kept as one layer while they stand still.
    void drawMenu() const;
    // The scene without the menu, dimmed, behind the profile dialogs.
    void rysujBezMenu() const;
    void updateBuildings();
    void rysujBudynki() const;
    void dodajBudynek(int layer, int startX);

    platform::Image bg;
    std::array<platform::Image, 3> roads;
    std::array<int, 3> roadSolidRows{};  // rows at the foot of each road with no see-through pixel
    bool hazeAboveRoad = true;           // false hazes the houses' places down to the screen's foot
    platform::Image bgCity;
    std::array<std::array<platform::Image, 2>, 6> buildings;  // per type: back, front
    std::array<std::array<platform::Image, 6>, 6> houses;     // per type and tint it takes: both parts in one
    std::array<std::vector<TBudynek>, 3> buildingsList;       // 0 near to 2 far
    std::array<platform::Image, 3> clouds;
    platform::Image menu_back;
    std::array<platform::Image, 5> cab;  // body bottom, body top, eyes, blink, headlight
    platform::Image logo;
    float cabSX = 0, cabSY = 0;
    float cabyoff = 0;
    float cab_sy = 1.0f;
    int cab_deg = 0;  // 0 = no bump
    int lastBump = 0;
    int lastEyeChange = 0;
    int eye = 2;      // cab image of the eyes: 2 open, 3 blinking
    int flash = 0;    // start of the headlight cycle
    std::array<int, 3> lastAdd{};
    float logoAlpha = 0;
    float logoS = 0;
    int logoX = 280;
    int logoStart = 0;
    int currentFrame = 0;  // breathing angle in degrees
    float xOffset = 0, yOffset = 0;
    std::array<TColorRGB, 6> colors;
    float slideIn = 0;  // 0 to 90
    int road = 0;
    float roadStage = 0;
    std::vector<TChmurka> chmurki;
    std::shared_ptr<TResources> res;
    std::shared_ptr<TForm> form;
    std::shared_ptr<TLabel> helloLabel;
    std::string greeting;  // the label's text, rebuilt in place each frame
    float fade = 0, dFade = 0;
    mutable platform::Image menuLayer;  // the menu composed while it stands still (a drawing cache)

private:
    void updateLogo(int now);
    void updateRoad();
    void updateClouds();
    void updateBump(int now);
    void updateEyesAndLights(int now);
    void updateSlide();
    void updateFade();
    void newClouds();
    void drawVersion() const;
    void drawFade() const;
    void hazeUnder(float alpha) const;
    int hazeFloor() const;
    void composeHouses();
    void lookOfMenu(TMenuLook& look) const;
    void drawMenuStraight() const;

    // What the drawing keeps from frame to frame to draw less: caches of
    // pictures already drawn, never the screen's own state.
    mutable BoxCover hazeCover;  // where the scene covers the sky, in the layers drawn so far
    mutable platform::Image skyAndCity;
    mutable float skyAndCityY = 0;  // the city's height the kept picture shows
    mutable TMenuLook menuNow, menuBefore, menuKept;  // this frame's, the last frame's, the layer's
};

extern TTitleScreen* titleScreen;
