// The assistant vehicles: sports van, airport shuttle, tour bus and
// limousine, each a body and a set of wheels seen from the right, the left,
// behind and in front, and a round icon for the clients' bubbles.
#include <cmath>
#include <string>

#include "canvas.h"

namespace {

// One kind of assistant vehicle. Every four-entry array is indexed by view in the order of names:
// 0 right, 1 left, 2 up, 3 down. drawVehicle draws views 0 and 1 from length and height, and views
// 2 and 3 from width and height.
struct Vehicle {
    Colour paint, stripe;
    double length, height, width;  // side length and height, front width, in px
    const char* names[4];          // right, left, up, down
    const char* wheelNames[4];
    int canvasW, canvasH;
    int hx[4], hy[4];              // body handles by view
    int wy[4];                     // wheel handles' y by view (x as the body's)
    const char* icon;
};

// Draws about a local origin at the bottom centre. For the left view the x axis is mirrored, so
// the windscreen placed at the +l/2 end lands on the left. The body's outline stops 4 px above
// bottom.
void sideBody(cairo_t* cr, const Vehicle& v, double cx, double bottom, bool left) {
    cairo_save(cr);
    cairo_translate(cr, cx, bottom);
    if (left) cairo_scale(cr, -1, 1);
    double l = v.length, h = v.height;
    roundedRect(cr, -l / 2, -h, l, h - 4, 6);
    fillInk(cr, v.paint);
    setColour(cr, v.stripe);
    cairo_rectangle(cr, -l / 2 + 2, -h * 0.35, l - 4, 4);
    cairo_fill(cr);
    // One window per 14 px of length, sharing the length less 5 px at each end. Length 48 gives 3
    // windows of 38/3 - 3, about 9.7 px each; the icon's length 18 gives one window of 5 px.
    int windows = int(l / 14);
    for (int i = 0; i < windows; ++i) {
        roundedRect(cr, -l / 2 + 5 + i * (l - 10) / windows, -h + 5, (l - 10) / windows - 3, h * 0.3, 2);
        fillInk(cr, kGlass, 1.2);
    }
    roundedRect(cr, l / 2 - 9, -h + 5, 6, h * 0.45, 2);  // windscreen at the front
    fillInk(cr, kGlass, 1.2);
    // Ends the translate and mirror, so later drawing on this context is back in canvas
    // coordinates.
    cairo_restore(cr);
}

// Front and back views stand straight at cx, without a transform. They share the outline and
// window band, with a lamp 6 px in from each edge and 10 px above bottom: cream for the front, red
// for the back.
void endBody(cairo_t* cr, const Vehicle& v, double cx, double bottom, bool front) {
    double w = v.width, h = v.height;
    roundedRect(cr, cx - w / 2, bottom - h, w, h - 4, 6);
    fillInk(cr, v.paint);
    roundedRect(cr, cx - w / 2 + 4, bottom - h + 4, w - 8, h * 0.4, 3);
    fillInk(cr, kGlass, 1.2);
    setColour(cr, front ? kCream : kRed);
    for (int side : {-1, 1}) {
        cairo_arc(cr, cx + side * (w / 2 - 6), bottom - 10, 3, 0, 2 * kPi);
        cairo_fill(cr);
    }
    setColour(cr, v.stripe);
    cairo_rectangle(cr, cx - w / 2 + 2, bottom - h * 0.4, w - 4, 3);
    cairo_fill(cr);
}

// A tyre of radius r in ink, with an asphalt hub of 0.45 r.
void wheel(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    fillInk(cr, kInk, 1.0);
    setColour(cr, kAsphalt);
    cairo_arc(cr, x, y, r * 0.45, 0, 2 * kPi);
    cairo_fill(cr);
}

void drawVehicle(const std::string& root, const Vehicle& v) {
    // Each view gets two pictures of the same size and the same centre x from hx: the body
    // standing on hy - 2, and the wheels centred on wy - 5. For the sports van, hy 51 puts the
    // body's bottom line at 49 and wy 53 puts the wheel centres at 48.
    for (int view = 0; view < 4; ++view) {
        double cx = v.hx[view], bottom = v.hy[view] - 2;
        Canvas body(v.canvasW, v.canvasH);
        if (view < 2) sideBody(body.cr, v, cx, bottom, view == 1);
        else endBody(body.cr, v, cx, bottom, view == 3);
        body.save(root + "/" + v.names[view]);

        Canvas wheels(v.canvasW, v.canvasH);
        double wy = v.wy[view] - 5;
        if (view < 2) {
            // Side wheels sit 10 px in from each end of the length. End views show the tyres as 8
            // by 11 rounded bars, 4 px inside each side of the width.
            for (int side : {-1, 1}) wheel(wheels.cr, cx + side * (v.length / 2 - 10), wy, 6);
        } else {
            for (int side : {-1, 1}) {
                roundedRect(wheels.cr, cx + side * (v.width / 2 - 4) - 4, wy - 6, 8, 11, 3);
                fillInk(wheels.cr, kInk, 1.0);
            }
        }
        wheels.save(root + "/" + v.wheelNames[view]);
    }
    Canvas icon(28, 28);
    cairo_arc(icon.cr, 14, 14, 12, 0, 2 * kPi);
    fillInk(icon.cr, kCream);
    // The icon reuses the side body on a copy shrunk to 18 by 11 with the same colours. It stands
    // at y 20 inside the 12 px disc of the 28 px square.
    Vehicle small = v;
    small.length = 18;
    small.height = 11;
    sideBody(icon.cr, small, 14, 20, false);
    icon.save(root + "/" + v.icon);
}

}  // namespace

void drawAssistants(const std::string& root) {
    const Colour blue{0x3a / 255.0, 0x86 / 255.0, 0xff / 255.0};
    const Colour teal{0x1b / 255.0, 0x9a / 255.0, 0xaa / 255.0};
    const Colour orange{0xff / 255.0, 0x8c / 255.0, 0x42 / 255.0};
    const Colour black{0x24 / 255.0, 0x24 / 255.0, 0x2e / 255.0};
    // The initialisers follow the field order of Vehicle: paint, stripe, length, height, width,
    // body names, wheel names, canvas size, body handles, wheel y. The tour bus and the limousine
    // give some views their own handles.
    const Vehicle kinds[] = {
        {kRed, kWhite, 48, 30, 34,
         {"gfx/cabs/sportsvan_bod_s.png", "gfx/cabs/sportsvan_bod_l.png", "gfx/cabs/sportsvan_bod_u.png",
          "gfx/cabs/sportsvan_bod_d.png"},
         {"gfx/cabs/sportsvan_whl_s.png", "gfx/cabs/sportsvan_whl_l.png", "gfx/cabs/sportsvan_whl_u.png",
          "gfx/cabs/sportsvan_whl_d.png"},
         64, 60, {32, 32, 32, 32}, {51, 51, 51, 51}, {53, 53, 53, 53}, "gfx/cabs/shortbus_ico.png"},
        {blue, kYellow, 46, 28, 32,
         {"gfx/cabs/airshuttle_bod_s.png", "gfx/cabs/airshuttle_bod_l.png", "gfx/cabs/airshuttle_bod_u.png",
          "gfx/cabs/airshuttle_bod_d.png"},
         {"gfx/cabs/airshuttle_whl_s.png", "gfx/cabs/airshuttle_whl_l.png", "gfx/cabs/airshuttle_whl_u.png",
          "gfx/cabs/airshuttle_whl_d.png"},
         64, 60, {32, 32, 32, 32}, {51, 51, 51, 51}, {55, 55, 55, 55}, "gfx/cabs/airshuttle_ico.png"},
        {orange, teal, 76, 36, 40,
         {"gfx/cabs/tour-right.png", "gfx/cabs/tour-left.png", "gfx/cabs/tour-up.png", "gfx/cabs/tour-down.png"},
         {"gfx/cabs/tour-right-wheels.png", "gfx/cabs/tour-left-wheels.png", "gfx/cabs/tour-up-wheels.png",
          "gfx/cabs/tour-down-wheels.png"},
         96, 64, {40, 46, 45, 49}, {54, 54, 53, 54}, {58, 58, 58, 58}, "gfx/cabs/tour_ico.png"},
        {black, kCream, 70, 22, 30,
         {"gfx/cabs/limo-right.png", "gfx/cabs/limo-left.png", "gfx/cabs/limo-up.png", "gfx/cabs/limo-down.png"},
         {"gfx/cabs/limo-right-wheels.png", "gfx/cabs/limo-left-wheels.png", "gfx/cabs/limo-up-wheels.png",
          "gfx/cabs/limo-down-wheels.png"},
         84, 48, {40, 40, 39, 38}, {36, 36, 42, 42}, {36, 36, 42, 42}, "gfx/cabs/limo_ico.png"},
    };
    // Each kind writes nine pictures: four bodies, four wheel sets and its icon.
    for (const Vehicle& v : kinds) drawVehicle(root, v);
}
