// Drawing an assistant: the wobbling body over its wheels in the view of its
// facing, the lift cabin on the ski maps' cable streets, and loading the
// pictures of the four kinds.
#include "gameplay/ass_manager.h"
#include "gameplay/cab_def.h"
#include "gameplay/lane_movement.h"
#include "gameplay/queued_image.h"

// Default lift overlay offset; the developer keys change these at run time.
int TAssistant::windaX = 0;
int TAssistant::windaY = 15;
std::array<platform::Image, 7> TAssistant::windaImages;

void TAssistant::loadWinda() {
    // Seven handle points, one per lift picture in windaImages order.
    loadLiftImages(windaImages, {{{36, 39}, {38, 48}, {35, 45}, {37, 40}, {35, 49}, {57, 45}, {63, 41}}});
}

namespace {

// The single draw layer for every assistant picture.
constexpr int kLayer = 4;

// Picture index by facing: 0 left, 1 up, 2 right, 5 down.
size_t viewOf(int facing) {
    // Any other facing, including 2, falls to index 0, the right-facing picture.
    switch (facing) {
        case 0: return 1;
        case 1: return 2;
        case 5: return 3;
        default: return 0;
    }
}

// Only the layer, picture, position and scale are set here; callers add the depth fields.
QueuedImage onLayer(const platform::Image& img, float x, float y, float sx, float sy) {
    QueuedImage q;
    q.layer = kLayer;
    q.img = img;
    q.x = x;
    q.y = y;
    q.sx = sx;
    q.sy = sy;
    return q;
}

struct Handle {
    int x, y;
};

struct KindPictures {
    const char* body[4];
    Handle bodyHandle[4];
    const char* wheels[4];
    Handle wheelHandle[4];
    const char* icon;
};

// One entry per slot, in slot order. Each holds the four views in gfx order (right, left, up,
// down), a handle point per picture, and the icon file.
const KindPictures kinds[4] = {
    {{"gfx/cabs/sportsvan_bod_s.png", "gfx/cabs/sportsvan_bod_l.png", "gfx/cabs/sportsvan_bod_u.png",
      "gfx/cabs/sportsvan_bod_d.png"},
     {{32, 51}, {32, 51}, {32, 51}, {32, 51}},
     {"gfx/cabs/sportsvan_whl_s.png", "gfx/cabs/sportsvan_whl_l.png", "gfx/cabs/sportsvan_whl_u.png",
      "gfx/cabs/sportsvan_whl_d.png"},
     {{32, 53}, {32, 53}, {32, 53}, {32, 53}},
     "gfx/cabs/shortbus_ico.png"},
    {{"gfx/cabs/airshuttle_bod_s.png", "gfx/cabs/airshuttle_bod_l.png", "gfx/cabs/airshuttle_bod_u.png",
      "gfx/cabs/airshuttle_bod_d.png"},
     {{32, 51}, {32, 51}, {32, 51}, {32, 51}},
     {"gfx/cabs/airshuttle_whl_s.png", "gfx/cabs/airshuttle_whl_l.png", "gfx/cabs/airshuttle_whl_u.png",
      "gfx/cabs/airshuttle_whl_d.png"},
     {{32, 55}, {32, 55}, {32, 55}, {32, 55}},
     "gfx/cabs/airshuttle_ico.png"},
    {{"gfx/cabs/tour-right.png", "gfx/cabs/tour-left.png", "gfx/cabs/tour-up.png", "gfx/cabs/tour-down.png"},
     {{40, 54}, {46, 54}, {45, 53}, {49, 54}},
     {"gfx/cabs/tour-right-wheels.png", "gfx/cabs/tour-left-wheels.png", "gfx/cabs/tour-up-wheels.png",
      "gfx/cabs/tour-down-wheels.png"},
     {{40, 58}, {46, 58}, {45, 58}, {49, 58}},
     "gfx/cabs/tour_ico.png"},
    {{"gfx/cabs/limo-right.png", "gfx/cabs/limo-left.png", "gfx/cabs/limo-up.png", "gfx/cabs/limo-down.png"},
     {{40, 36}, {40, 36}, {39, 42}, {38, 42}},
     {"gfx/cabs/limo-right-wheels.png", "gfx/cabs/limo-left-wheels.png", "gfx/cabs/limo-up-wheels.png",
      "gfx/cabs/limo-down-wheels.png"},
     {{40, 36}, {40, 36}, {39, 42}, {38, 42}},
     "gfx/cabs/limo_ico.png"},
};

// The handle point, not the picture's corner, is placed at the drawn position.
platform::Image loadWithHandle(const char* file, Handle h) {
    platform::Image img = platform::loadImage(file);
    platform::setImageHandle(img, h.x, h.y);
    return img;
}

}  // namespace

void TAssManager::wczytajGfx() {
    for (size_t i = 0; i < 4; ++i) {
        TAssistant& a = asystenci[i];
        for (size_t v = 0; v < 4; ++v) {
            a.gfx_body[v] = loadWithHandle(kinds[i].body[v], kinds[i].bodyHandle[v]);
            a.gfx_wheels[v] = loadWithHandle(kinds[i].wheels[v], kinds[i].wheelHandle[v]);
        }
        a.gfx_icon = platform::loadImage(kinds[i].icon);
        // The icon is handled at its middle rather than at a fixed point.
        platform::midHandleImage(a.gfx_icon);
    }
}

platform::Image TAssistant::podajObrazek() const { return gfx_body[viewOf(kierunek)]; }

platform::Image TAssistant::podajObrazek_Kola() const { return gfx_wheels[viewOf(kierunek)]; }

int TAssistant::needALift() const { return lanes::needALift(*this); }

void TAssistant::rysujWinde1() const {
    // Facing 0 takes picture 5, facing 2 takes picture 1, any other facing takes 4. With body
    // depth at 800 per pixel row, zRaise lowers the piece (windaY+1) rows, which is -12800 at the
    // default 15.
    int image = kierunek == 0 ? 5 : kierunek == 2 ? 1 : 4;
    QueuedImage q = onLayer(windaImages[size_t(image)], x - float(windaX),
                            y + fixed_yOffSet + yoff + float(windaY) - 8, xs, ys);
    q.zRaise = -(windaY + 1) * 800;
    queueImage(q);
}

void TAssistant::rysujWinde2() const {
    // Facing 0 takes 6, facing 2 takes 2, facing 1 takes 3, any other facing takes 0. A zRaise of
    // 7200 is nine rows at 800 per row.
    int image = kierunek == 0 ? 6 : kierunek == 2 ? 2 : kierunek == 1 ? 3 : 0;
    QueuedImage q = onLayer(windaImages[size_t(image)], x - float(windaX),
                            y + fixed_yOffSet + yoff + float(windaY) - 8, xs, ys);
    q.zRaise = 7200;
    queueImage(q);
}

void TAssistant::draw() const {
    QueuedImage body = onLayer(podajObrazek(), x, y + yoff + fixed_yOffSet, xs, ys);
    body.setZ = true;
    // Depth is 800 per pixel row of y plus x, so larger y gives larger z, and x separates vehicles
    // on the same row.
    body.z = int((y + fixed_yOffSet + 10) * 800 + x);
    queueImage(body);
    // The lift is drawn in two pieces queued on either side of the wheels: the first piece, then
    // the wheels, then the second.
    bool lift = needALift();
    if (lift) rysujWinde1();
    QueuedImage wheels = onLayer(podajObrazek_Kola(), x, y, 1.0f, 1.0f);
    wheels.simple = 1;
    // Wheels are not scaled by the wobble. Slot 1's wheels are raised by 10; the others are
    // lowered by 8000, ten rows.
    wheels.zRaise = typ == 1 ? 10 : -8000;
    queueImage(wheels);
    if (lift) rysujWinde2();
}
