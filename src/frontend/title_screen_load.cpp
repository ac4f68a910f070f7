// Loading the title screen's pictures, its resource list, menu form and greeting.
#include <cstdint>
#include <string>

#include "frame/form.h"
#include "frame/label.h"
#include "frame/program.h"
#include "frame/resources.h"
#include "frontend/title_screen.h"

namespace {
platform::Image load(const std::string& path, float handleX, float handleY) {
    platform::Image img = platform::loadImage(BDIR + path);
    platform::setImageHandle(img, handleX, handleY);
    return img;
}

platform::Image loadCentred(const std::string& path) { return platform::loadCentredImage(BDIR + path); }

// A channel of c tinted by t, both 0..255.
uint32_t tinted(uint32_t c, uint32_t t) { return (c * t + 127) / 255; }

// The front pixel laid over the back pixel tinted by (r, g, b): the pixel the
// two leave drawn in turn over anything, in one.
uint32_t layOver(uint32_t back, const TColorRGB& tint, uint32_t front) {
    uint32_t fa = front >> 24, ba = back >> 24;
    if (fa == 255) return front;
    uint32_t shifts[3] = {16, 8, 0}, tints[3] = {uint32_t(tint.r), uint32_t(tint.g), uint32_t(tint.b)};
    uint32_t weight = fa * 255 + ba * (255 - fa);  // the result's alpha times 255
    if (weight == 0) return 0;
    uint32_t out = (weight + 127) / 255 << 24;
    for (int i = 0; i < 3; ++i) {
        uint32_t f = (front >> shifts[i]) & 0xFF, b = tinted((back >> shifts[i]) & 0xFF, tints[i]);
        out |= (f * fa * 255 + b * ba * (255 - fa) + weight / 2) / weight << shifts[i];
    }
    return out;
}

// How many rows at the foot of a picture have no see-through pixel.
int solidRowsAtFoot(const platform::Image& img) {
    platform::Pixmap pm = platform::imagePixmap(img);
    int rows = 0;
    for (int y = pm.h - 1; y >= 0; --y, ++rows)
        for (int x = 0; x < pm.w; ++x)
            if (pm.read(x, y) >> 24 != 0xFF) return rows;
    return rows;
}

// Handle of each house type: the middle of its foot.
constexpr float kBuildingHandle[5][2] = {{86, 275}, {111, 240}, {90, 211}, {97, 207}, {75, 238}};
}  // namespace

void TTitleScreen::wgrajGfx() {
    bg = load("gfx/title2/bg.png", 0, 0);
    bgCity = load("gfx/title2/bg_city.png", 0, 0);
    menu_back = load("gfx/title/menu_back.png", 0, 0);
    logo = loadCentred("gfx/title/logo.png");
    cab[0] = load("gfx/title2/cab_bottom.png", 87, 7);
    cab[1] = load("gfx/title2/cab_top.png", 119, 232);
    cab[2] = loadCentred("gfx/title2/cab_eyes.png");
    cab[3] = loadCentred("gfx/title2/cab_eyesblink.png");
    cab[4] = load("gfx/title2/cab_headlight.png", 0, 0);
    for (int t = 0; t < 5; ++t) {
        std::string name = "gfx/title2/building0" + std::to_string(t);
        const float* h = kBuildingHandle[t];
        buildings[t][0] = load(name + "_back.png", h[0], h[1]);
        buildings[t][1] = load(name + "_front.png", h[0], h[1]);
    }
    buildings[5][0] = load("gfx/title2/weirdtree.png", 65, 195);
    buildings[5][1] = platform::createImage(1, 1);
    composeHouses();
    for (int n = 0; n < 3; ++n) {
        clouds[n] = loadCentred("gfx/title/cloud" + std::to_string(n) + ".png");
        roads[n] = platform::loadImage(BDIR + "gfx/title/road" + std::to_string(n) + ".png");
        platform::setImageHandle(roads[n], 0, float(platform::imageHeight(roads[n])));
        roadSolidRows[size_t(n)] = solidRowsAtFoot(roads[n]);
    }
    res = TResources::Create(BDIR + "data/gui/title-res.txt");
    form = TForm::Create(BDIR + "data/gui/title-menu-cfg.txt", res);
    form->requireButtons({"1", "2", "3", "4", "5"});
    helloLabel = std::make_shared<TLabel>();
    helloLabel->enable = helloLabel->visible = 1;
    helloLabel->x = 400;
    helloLabel->y = 560;
    helloLabel->r = helloLabel->g = helloLabel->b = 255;
    helloLabel->font = res->Font("1");
    helloLabel->centered = 1;
}

// Every house type in every tint it is given as one picture: its back tinted,
// its front laid over it. Only the tree takes the tree's tint. A front of
// another size than its back (the tree has none) is left out.
void TTitleScreen::composeHouses() {
    for (size_t t = 0; t < buildings.size(); ++t) {
        platform::Pixmap back = platform::imagePixmap(buildings[t][0]);
        platform::Pixmap front = platform::imagePixmap(buildings[t][1]);
        bool sameSize = front.w == back.w && front.h == back.h;
        for (size_t c = 0; c < colors.size(); ++c) {
            if ((t == TBudynek::kTree) != (c == TBudynek::kTree)) continue;
            platform::Pixmap house = back;
            for (size_t i = 0; i < house.pixels.size(); ++i)
                house.pixels[i] = layOver(back.pixels[i], colors[c], sameSize ? front.pixels[i] : 0);
            houses[t][c] = platform::imageFromPixmap(house);
            platform::setImageHandle(houses[t][c], platform::imageHandleX(buildings[t][0]),
                                     platform::imageHandleY(buildings[t][0]));
        }
    }
}
