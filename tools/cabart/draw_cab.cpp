// The cab: a rounded yellow car with a face on its windscreen, seen from the
// side, the front and the back in five moods, its wheels, and the lift cabin
// of the ski maps.
#include <cmath>
#include <string>

#include "canvas.h"

namespace {

// A blink is a downward-bowed lid line and glee an upward arch, both only stroked. Every other
// mood draws a white eye 1.2 times taller than wide (0.72 when angry), with a pupil of half its
// radius set 0.2 r right and 0.1 r down.
void eye(cairo_t* cr, double x, double y, double r, Mood mood) {
    cairo_set_line_width(cr, std::max(1.2, r * 0.6));
    setColour(cr, kInk);
    if (mood == Mood::blink) {
        cairo_move_to(cr, x - r, y);
        cairo_curve_to(cr, x - r / 2, y + r * 0.7, x + r / 2, y + r * 0.7, x + r, y);
        cairo_stroke(cr);
        return;
    }
    if (mood == Mood::glee) {
        cairo_move_to(cr, x - r, y + r * 0.3);
        cairo_curve_to(cr, x - r / 2, y - r, x + r / 2, y - r, x + r, y + r * 0.3);
        cairo_stroke(cr);
        return;
    }
    double squint = mood == Mood::angry ? 0.6 : 1.0;
    // The scale is undone before fillInk, and cairo keeps the path in device space. So the ellipse
    // stays squashed while its outline is stroked at an even width.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1.0, 1.2 * squint);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_restore(cr);
    fillInk(cr, kWhite, std::max(1.0, r * 0.35));
    setColour(cr, kInk);
    cairo_arc(cr, x + r * 0.2, y + r * 0.1, r * 0.5, 0, 2 * kPi);
    cairo_fill(cr);
}

void brows(cairo_t* cr, double cx, double cy, double s, Mood mood) {
    // Only worried and angry faces have brows. Each runs from 1.1 s out at cy - 0.75 s to an inner
    // end 0.3 s out. With s 4.5 the inner end is at cy - 1.8 when angry and at cy - 4.95 when
    // worried, y growing downward.
    if (mood != Mood::worried && mood != Mood::angry) return;
    double inner = mood == Mood::angry ? 0.35 : -0.35;  // inner ends down when angry, up when worried
    setColour(cr, kInk);
    cairo_set_line_width(cr, std::max(1.5, s * 0.18));
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx + side * s * 1.1, cy - s * 0.75);
        cairo_line_to(cr, cx + side * s * 0.3, cy - s * (0.75 - inner));
        cairo_stroke(cr);
    }
}

void mouth(cairo_t* cr, double cx, double y, double s, Mood mood) {
    setColour(cr, kInk);
    cairo_set_line_width(cr, std::max(1.2, s * 0.16));
    double w = s * 0.7;
    // Glee is a closed open mouth filled red, worried a wavy line, and angry a frown whose
    // controls rise above its ends. Normal and blink fall to the default smile.
    switch (mood) {
        case Mood::glee:
            cairo_move_to(cr, cx - w, y - s * 0.1);
            cairo_curve_to(cr, cx - w, y + s * 0.8, cx + w, y + s * 0.8, cx + w, y - s * 0.1);
            cairo_close_path(cr);
            fillInk(cr, kRed, std::max(1.0, s * 0.12));
            break;
        case Mood::worried:
            cairo_move_to(cr, cx - w * 0.8, y + s * 0.15);
            cairo_curve_to(cr, cx - w * 0.3, y - s * 0.1, cx + w * 0.3, y + s * 0.35, cx + w * 0.8, y + s * 0.1);
            cairo_stroke(cr);
            break;
        case Mood::angry:
            cairo_move_to(cr, cx - w, y + s * 0.3);
            cairo_curve_to(cr, cx - w / 2, y - s * 0.2, cx + w / 2, y - s * 0.2, cx + w, y + s * 0.3);
            cairo_stroke(cr);
            break;
        default:
            cairo_move_to(cr, cx - w, y);
            cairo_curve_to(cr, cx - w / 2, y + s * 0.4, cx + w / 2, y + s * 0.4, cx + w, y);
            cairo_stroke(cr);
            break;
    }
}

void taxiSign(cairo_t* cr, double cx, double top, double w) {
    // A cream box 0.4 w tall with an ink bar 0.6 w wide across its middle; w 12 gives a 12 by 4.8
    // box.
    roundedRect(cr, cx - w / 2, top, w, w * 0.4, 2);
    fillInk(cr, kCream, 1.5);
    setColour(cr, kInk);
    cairo_rectangle(cr, cx - w * 0.3, top + w * 0.13, w * 0.6, w * 0.14);
    cairo_fill(cr);
}

// Side view facing right; the handle (28, 67) sits under the middle of the car.
void sideBody(cairo_t* cr, Mood mood) {
    // Drawing order is stacking order. The sign comes first, and its base (y 22 to 26.8) is then
    // covered by the roof dome, whose top is at 26. The roof's bottom edge is hidden under the
    // lower body, which starts at y 40.
    taxiSign(cr, 26, 22, 12);
    cairo_move_to(cr, 9, 42);
    cairo_curve_to(cr, 10, 29, 16, 26, 27, 26);
    cairo_curve_to(cr, 39, 26, 46, 30, 50, 42);
    cairo_close_path(cr);
    fillInk(cr, kYellow);
    roundedRect(cr, 3, 40, 51, 20, 8);
    fillInk(cr, kYellow);
    roundedRect(cr, 13, 31, 10, 10, 3);  // side window
    fillInk(cr, kGlass, 1.5);
    cairo_move_to(cr, 26, 29);  // windscreen with the face
    cairo_line_to(cr, 38, 29);
    cairo_curve_to(cr, 43, 31, 46, 36, 47, 43);
    cairo_line_to(cr, 26, 43);
    cairo_close_path(cr);
    fillInk(cr, kGlass, 1.5);
    // The face sits on the windscreen: eyes at x 32 and 40, and brows centred at 36 with s 4.5, so
    // the brows' outer ends reach 4.95 out and their inner ends 1.35 out.
    eye(cr, 32, 34, 2.3, mood);
    eye(cr, 40, 34, 2.3, mood);
    brows(cr, 36, 35, 4.5, mood);
    mouth(cr, 36.5, 39, 3.2, mood);
    setColour(cr, kYellowDark);  // checker stripe along the door
    // Six squares 7 px apart, from x 8 to 46.5, filled together as one path.
    for (int i = 0; i < 6; ++i) cairo_rectangle(cr, 8 + i * 7, 49, 3.5, 3.5);
    cairo_fill(cr);
    // A cream lamp at the front end, x 51.
    cairo_arc(cr, 51, 46, 2, 0, 2 * kPi);
    fillInk(cr, kCream, 1);
}

// The sign, roof and body the front and back views share, centred at cx.
void facingShell(cairo_t* cr, double cx) {
    // The sign tops at y 6, the roof spans y 12 to 38, and the wider body spans y 32 to 56,
    // overlapping the roof by 6 px.
    taxiSign(cr, cx, 6, 16);
    roundedRect(cr, cx - 19, 12, 38, 26, 9);
    fillInk(cr, kYellow);
    roundedRect(cr, cx - 24, 32, 48, 24, 8);
    fillInk(cr, kYellow);
}

// Front view; the car is centred at x 44 so it stands over its wheels.
void frontBody(cairo_t* cr, Mood mood) {
    const double cx = 44;
    facingShell(cr, cx);
    roundedRect(cr, cx - 16, 15, 32, 19, 6);
    fillInk(cr, kGlass, 1.5);
    eye(cr, cx - 6, 22, 3.2, mood);
    eye(cr, cx + 6, 22, 3.2, mood);
    brows(cr, cx, 23, 6.5, mood);
    mouth(cr, cx, 28, 5, mood);
    for (int side : {-1, 1}) {
        // Headlamps 17 px either side of centre, then a grille below them.
        cairo_arc(cr, cx + side * 17, 42, 4, 0, 2 * kPi);
        fillInk(cr, kCream, 1.5);
    }
    roundedRect(cr, cx - 9, 44, 18, 7, 2);
    fillInk(cr, kAsphalt, 1.5);
}

void backBody(cairo_t* cr, bool angry) {
    const double cx = 44;
    facingShell(cr, cx);
    roundedRect(cr, cx - 15, 16, 30, 15, 5);
    fillInk(cr, kGlass, 1.5);
    for (int side : {-1, 1}) {
        roundedRect(cr, cx + side * 17 - 4, 38, 8, 6, 2);
        // Angry brightens the tail lights and goes on to add exhaust.
        fillInk(cr, angry ? Colour{1, 0.15, 0.2} : kRed, 1.5);
    }
    roundedRect(cr, cx - 8, 46, 16, 5, 1);
    fillInk(cr, kCream, 1);
    if (!angry) return;
    // Three translucent ink puffs grow and drift right and up: centres (62, 60), (67, 57) and (72,
    // 54), with radii 3, 4 and 5.
    for (int i = 0; i < 3; ++i) {  // a puff of exhaust
        cairo_arc(cr, cx + 18 + i * 5, 60 - i * 3, 3 + i, 0, 2 * kPi);
        setColour(cr, kInk, 0.55);
        cairo_fill(cr);
    }
}

void tyre(cairo_t* cr, double x, double y, double w, double h) {
    // A corner radius of half the shorter side rounds the short ends fully; 9 by 15 gives radius
    // 4.5.
    roundedRect(cr, x - w / 2, y - h / 2, w, h, std::min(w, h) / 2);
    fillInk(cr, kInk, 1);
}

void wheelsSide(cairo_t* cr) {
    // Wheels centred at x 14 and 42 on y 66 with radius 6, so they reach y 72. Each has a cream
    // hub of radius 2.2.
    for (double x : {14.0, 42.0}) {
        cairo_arc(cr, x, 66, 6, 0, 2 * kPi);
        fillInk(cr, kAsphalt, 2);
        cairo_arc(cr, x, 66, 2.2, 0, 2 * kPi);
        setColour(cr, kCream);
        cairo_fill(cr);
    }
}

void wheelsFacing(cairo_t* cr) {
    // Tyres centred at x 24 and 62, 19 px either side of 43, on y 64.
    for (int side : {-1, 1}) tyre(cr, 43 + side * 19, 64, 9, 15);
}

// Lift cabin parts: a grey back panel behind the cab, or a roof on a cable in
// front of it, sized round the handle the cabin is drawn at.
void liftPart(const std::string& path, int hx, int hy, bool upper) {
    // The canvas is twice hx wide, so the handle is at its horizontal centre, and 20 px taller
    // than hy. With hx 45 and hy 30 this gives a 90 by 50 canvas, w 84, a cable down to y 9, a red
    // roof from y 9 to 17, and posts 18 px tall at x 5 and 83.
    Canvas c(2 * hx, hy + 20);
    cairo_t* cr = c.cr;
    double w = 2.0 * hx - 6;
    if (upper) {
        setColour(cr, kInk);
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, hx, 0);
        cairo_line_to(cr, hx, hy * 0.3);
        cairo_stroke(cr);
        roundedRect(cr, 3, hy * 0.3, w, 8, 3);
        fillInk(cr, kRed);
        for (double x : {6.0, w}) {
            cairo_rectangle(cr, x - 1, hy * 0.3 + 8, 3, hy * 0.6);
            fillInk(cr, kAsphalt, 1);
        }
    } else {
        // The lower part is a translucent glass panel outlined in ink, from 0.25 hy down to 0.95
        // hy + 10, with a floor strip from hy + 4 to hy + 10. hy 50 gives a panel from 12.5 to
        // 57.5 and a floor from 54 to 60.
        roundedRect(cr, 3, hy * 0.25, w, hy * 0.7 + 10, 5);
        setColour(cr, kGlass, 0.6);
        // fill_preserve keeps the path, so the same outline can be stroked after the fill.
        cairo_fill_preserve(cr);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_rectangle(cr, 3, hy + 4, w, 6);
        fillInk(cr, kAsphalt);
    }
    c.save(path);
}

}  // namespace

void drawFace(cairo_t* cr, double cx, double cy, double s, Mood mood) {
    // Scales every part from s: eyes s/2 either side with radius 0.3 s, brows at the eye line, and
    // a mouth 0.6 s below built with 0.8 s. s 10 gives eyes at cx ± 5 of radius 3 and the mouth at
    // cy + 6.
    eye(cr, cx - s / 2, cy, s * 0.3, mood);
    eye(cr, cx + s / 2, cy, s * 0.3, mood);
    brows(cr, cx, cy, s, mood);
    mouth(cr, cx, cy + s * 0.6, s * 0.8, mood);
}

void drawCabs(const std::string& root) {
    // Writes 22 pictures under gfx/cabs of root.
    const std::string dir = root + "/gfx/cabs/";
    // Each mood gets a side picture of 56 by 72 and a front of 98 by 70. The blocks end each
    // canvas before the next one is made.
    for (int m = 0; m < 5; ++m) {
        Mood mood = Mood(m);
        std::string name = kMoodNames[m];
        {
            Canvas c(56, 72);
            sideBody(c.cr, mood);
            c.save(dir + "cab1_side_" + name + ".png");
        }
        {
            Canvas c(98, 70);
            frontBody(c.cr, mood);
            c.save(dir + "cab1_front_" + name + ".png");
        }
    }
    // The back has only normal and angry pictures.
    for (bool angry : {false, true}) {
        Canvas c(98, 70);
        backBody(c.cr, angry);
        c.save(dir + (angry ? "cab1_back_angry.png" : "cab1_back_normal.png"));
    }
    {
        Canvas c(56, 76);
        wheelsSide(c.cr);
        c.save(dir + "cab1_wheels_side.png");
    }
    // The top and back wheel pictures are the same drawing under two names.
    for (const char* view : {"top", "back"}) {
        Canvas c(86, 76);
        wheelsFacing(c.cr);
        c.save(dir + "cab1_wheels_" + view + ".png");
    }
    // Seven lift parts: upper parts are roofs on cables and lower parts are back panels, each
    // sized by its handle.
    liftPart(dir + "down_top.png", 45, 30, true);
    liftPart(dir + "side_bot.png", 25, 50, false);
    liftPart(dir + "side_top.png", 25, 50, true);
    liftPart(dir + "up_top.png", 50, 30, true);
    liftPart(dir + "updwn_bot.png", 25, 50, false);
    liftPart(dir + "2_side_bot.png", 50, 50, false);
    liftPart(dir + "2_side_top.png", 75, 50, true);
}
