// The eight client kinds as bust portraits with three faces (contented,
// neutral, cross), and the speech bubbles drawn behind a waiting client.
#include <cmath>
#include <string>

#include "canvas.h"

namespace {

// Picks the branch of hat() that draws the headwear; cap, workCap and topHat also make portrait()
// leave out the hair, and none draws nothing.
enum class Hat { none, cap, sunHat, bun, headband, beret, topHat, workCap };

// One row per client kind; name starts the output file name, so the office kind's cross face is
// written as "office_cross.png".
struct Kind {
    const char* name;
    // accent colours the tie and most hats, while the headband takes the clothes colour instead.
    Colour skin, hair, clothes, accent;
    Hat hat;
    // glasses adds two ink rings round the eyes after the face is drawn; tie adds a kite shape on
    // the chest.
    bool glasses, tie;
};

// 1 office worker, 2 student, 3 tourist, 4 grandmother, 5 sports fan,
// 6 painter, 7 the limousine client, 8 the mechanic who pays no fare.
const Kind kKinds[8] = {
    {"office", {0.98, 0.82, 0.68}, {0.35, 0.22, 0.12}, {0.18, 0.44, 0.62}, {0.94, 0.28, 0.44}, Hat::none, false, true},
    {"student", {0.80, 0.60, 0.45}, {0.15, 0.12, 0.10}, {1.00, 0.60, 0.20}, {0.18, 0.77, 0.63}, Hat::cap, false, false},
    {"tourist", {1.00, 0.86, 0.74}, {0.85, 0.60, 0.25}, {0.95, 0.45, 0.65}, {0.96, 0.85, 0.55}, Hat::sunHat, false, false},
    {"granny", {0.96, 0.80, 0.70}, {0.80, 0.80, 0.82}, {0.55, 0.35, 0.65}, {1.00, 0.96, 0.88}, Hat::bun, true, false},
    {"fan", {0.62, 0.42, 0.30}, {0.10, 0.08, 0.08}, {0.90, 0.20, 0.25}, {1.00, 1.00, 1.00}, Hat::headband, false, false},
    {"painter", {0.93, 0.74, 0.60}, {0.55, 0.30, 0.15}, {0.20, 0.60, 0.60}, {0.60, 0.12, 0.20}, Hat::beret, false, false},
    {"limo", {0.98, 0.86, 0.76}, {0.30, 0.30, 0.32}, {0.12, 0.12, 0.16}, {0.96, 0.77, 0.26}, Hat::topHat, false, true},
    {"mechanic", {0.72, 0.52, 0.38}, {0.20, 0.15, 0.10}, {0.25, 0.40, 0.70}, {0.60, 0.62, 0.66}, Hat::workCap, false, false},
};

// Upper half-disc centred at (20, 17) with radius 12, drawn before the head disc (radius 10.5 at
// 20, 19), which then covers its lower part so only a fringe shows above and beside the face.
void hair(cairo_t* cr, const Kind& k) {
    // In cairo's y-down space the arc from kPi to 2 * kPi runs over the top, and closing the path
    // adds the straight chord along y = 17.
    cairo_arc(cr, 20, 17, 12, kPi, 2 * kPi);
    cairo_close_path(cr);
    fillInk(cr, k.hair, 1.5);
}

// Drawn after the head disc, in the same coordinates, so every hat lies over the top of the head.
void hat(cairo_t* cr, const Kind& k) {
    switch (k.hat) {
        case Hat::cap:
        case Hat::workCap:
            cairo_arc(cr, 20, 13, 11, kPi, 2 * kPi);
            cairo_close_path(cr);
            fillInk(cr, k.hat == Hat::cap ? k.accent : k.accent, 1.5);
            roundedRect(cr, 20, 10, 15, 4, 2);
            fillInk(cr, k.accent, 1.5);
            break;
        case Hat::sunHat:
            // The scale squashes the radius-18 circle into an ellipse about 36 wide and 11 tall;
            // restoring before fillInk keeps the outline width unscaled, since cairo strokes with
            // the transform current at stroke time.
            cairo_save(cr);
            cairo_translate(cr, 20, 9);
            cairo_scale(cr, 1.0, 0.3);
            cairo_arc(cr, 0, 0, 18, 0, 2 * kPi);
            cairo_restore(cr);
            fillInk(cr, k.accent, 1.5);
            // The crown is added after the brim so its own outline sits on top of the brim.
            cairo_arc(cr, 20, 8, 8, kPi, 2 * kPi);
            cairo_close_path(cr);
            fillInk(cr, k.accent, 1.5);
            break;
        case Hat::bun:
            // A full circle at y 4 sits above the head's top edge (y 8.5) and takes the hair
            // colour rather than a hat colour.
            cairo_arc(cr, 20, 4, 5, 0, 2 * kPi);
            fillInk(cr, k.hair, 1.5);
            break;
        case Hat::headband:
            // Spans x 8.5 to 31.5, the head's width, across the forehead just above the brows.
            cairo_rectangle(cr, 8.5, 10, 23, 4);
            fillInk(cr, k.clothes, 1.5);
            break;
        case Hat::beret:
            cairo_save(cr);
            // Centred 2 px left of the head's axis so the beret sits off-centre; the ellipse is 26
            // wide and about 12 tall.
            cairo_translate(cr, 18, 8);
            cairo_scale(cr, 1.0, 0.45);
            cairo_arc(cr, 0, 0, 13, 0, 2 * kPi);
            cairo_restore(cr);
            fillInk(cr, k.accent, 1.5);
            break;
        case Hat::topHat:
            // The crown starts at y -2, which portrait()'s translate(0, 2) moves onto the canvas's
            // top row; the accent band is filled without an ink outline.
            cairo_rectangle(cr, 12, -2, 16, 11);
            fillInk(cr, kInk, 1.5);
            roundedRect(cr, 6, 8, 28, 4, 2);
            fillInk(cr, kInk, 1.5);
            cairo_rectangle(cr, 12, 5, 16, 2);
            setColour(cr, k.accent);
            cairo_fill(cr);
            break;
        case Hat::none:
            break;
    }
}

// face 0 is contented, 1 neutral and 2 cross, matching the faces[] order in drawClients; any other
// value falls through to the smile.
void faceOf(cairo_t* cr, int face) {
    setColour(cr, kInk);
    for (int side : {-1, 1}) {
        cairo_arc(cr, 20 + side * 4.5, 19, 1.6, 0, 2 * kPi);
        cairo_fill(cr);
    }
    cairo_set_line_width(cr, 1.6);
    // Each brow slopes from its outer upper end (20 ± 7, 14.5) down to its inner end (20 ± 2,
    // 16.5); ink is set again after each cheek so the next brow is not drawn in red.
    if (face == 2) {  // cross: brows down to the middle, red cheeks, frown
        for (int side : {-1, 1}) {
            cairo_move_to(cr, 20 + side * 7, 14.5);
            cairo_line_to(cr, 20 + side * 2, 16.5);
            cairo_stroke(cr);
            cairo_arc(cr, 20 + side * 7, 23, 2, 0, 2 * kPi);
            setColour(cr, kRed, 0.6);
            cairo_fill(cr);
            setColour(cr, kInk);
        }
        // Both ends sit at y 27 with control points at 23.5, so the mouth arches upward into a
        // frown.
        cairo_move_to(cr, 15.5, 27);
        cairo_curve_to(cr, 17, 23.5, 23, 23.5, 24.5, 27);
    } else if (face == 1) {
        cairo_move_to(cr, 16, 25);
        cairo_line_to(cr, 24, 25);
    } else {
        // Ends at y 23.5 with control points at 28, so the curve dips into a smile.
        cairo_move_to(cr, 15, 23.5);
        cairo_curve_to(cr, 17, 28, 23, 28, 25, 23.5);
    }
    // One stroke, at the 1.6 width set above, draws whichever mouth path was built.
    cairo_stroke(cr);
}

// 40 by 48, the bust standing on the bottom centre (the file's handle 20, 46).
void portrait(const Kind& k, int face, const std::string& path) {
    // Shifting down by 2 puts the bust's base line (y 46) on the canvas's bottom row, y 48, and
    // keeps the top hat's crown, which starts at -2, inside the picture.
    Canvas c(40, 48);
    cairo_t* cr = c.cr;
    cairo_translate(cr, 0, 2);
    // Shoulders curve up from (4, 46) to the neck at (20, 30) and down to (36, 46); closing the
    // path runs along the bottom edge.
    cairo_move_to(cr, 4, 46);
    cairo_curve_to(cr, 4, 34, 10, 30, 20, 30);
    cairo_curve_to(cr, 30, 30, 36, 34, 36, 46);
    cairo_close_path(cr);
    fillInk(cr, k.clothes);
    if (k.tie) {
        cairo_move_to(cr, 20, 31);
        cairo_line_to(cr, 22.5, 36);
        cairo_line_to(cr, 20, 44);
        cairo_line_to(cr, 17.5, 36);
        cairo_close_path(cr);
        fillInk(cr, k.accent, 1);
    }
    // Caps and the top hat cover the crown, so those kinds get no hair.
    if (k.hat != Hat::cap && k.hat != Hat::workCap && k.hat != Hat::topHat) hair(cr, k);
    // The head goes after the hair and clothes so it covers the hair's lower half.
    cairo_arc(cr, 20, 19, 10.5, 0, 2 * kPi);
    fillInk(cr, k.skin);
    // Hat then face: the features land on top of any hat edge that reaches the forehead.
    hat(cr, k);
    faceOf(cr, face);
    // Ring centres match the eye centres in faceOf, so each lens circles one eye.
    if (k.glasses) {
        setColour(cr, kInk);
        cairo_set_line_width(cr, 1);
        for (int side : {-1, 1}) {
            cairo_arc(cr, 20 + side * 4.5, 19, 3.2, 0, 2 * kPi);
            cairo_stroke(cr);
        }
    }
    c.save(path);
}

// Body and tail are one path: the tail leaves the body's lower edge at (58, 66), points down to
// (66, 80) and returns at (72, 64), so a single fill and stroke draw them as one shape.
void speechBubble(Colour rim, const std::string& path) {
    Canvas c(104, 84);
    cairo_t* cr = c.cr;
    roundedRect(cr, 4, 4, 96, 64, 28);
    cairo_move_to(cr, 58, 66);
    cairo_line_to(cr, 66, 80);
    cairo_line_to(cr, 72, 64);
    setColour(cr, kCream, 0.92);
    // fill_preserve keeps the path for the rim stroke that follows.
    cairo_fill_preserve(cr);
    setColour(cr, rim);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    c.save(path);
}

// Star polygon on an ellipse 60 by 40 round (66, 44); i runs to 2 * spikes inclusive, so the last
// point lands on the first.
void angryBubble(int frame, const std::string& path) {
    Canvas c(132, 96);
    cairo_t* cr = c.cr;
    const int spikes = 14;
    for (int i = 0; i <= 2 * spikes; ++i) {
        // Each frame turns the star by 0.11 rad.
        double a = i * kPi / spikes + frame * 0.11;
        // Even points are tips at full radius; odd points are notches at 0.78, 0.84 or 0.90 by (i
        // + frame) % 3, e.g. frame 1, i 1 gives 0.78 + 0.06 * 2 = 0.90, so notch depths shift
        // between frames.
        double r = i % 2 == 0 ? 1.0 : 0.78 + 0.06 * ((i + frame) % 3);
        double x = 66 + 60 * r * std::cos(a), y = 44 + 40 * r * std::sin(a);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    setColour(cr, kRed, 0.9);
    cairo_fill_preserve(cr);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    c.save(path);
}

}  // namespace

// Writes 8 kinds by 3 faces, 24 portraits named kind_face.png, then the white disc and ring, the
// green and yellow bubbles, and the four angry-bubble frames ang_bubble0 to ang_bubble3.
void drawClients(const std::string& root) {
    const char* faces[3] = {"contented", "neutral", "cross"};
    for (int i = 0; i < 8; ++i)
        for (int f = 0; f < 3; ++f)
            portrait(kKinds[i], f, root + "/gfx/characters/" + kKinds[i].name + "_" + faces[f] + ".png");
    saveDisc(40, 18, kWhite, root + "/gfx/characters/circle.png");
    saveRing(40, 17, kWhite, root + "/gfx/characters/circlecolor.png");
    speechBubble(kGreen, root + "/gfx/bubble0.png");
    speechBubble(kYellow, root + "/gfx/bubble1.png");
    for (int f = 0; f < 4; ++f) angryBubble(f, root + "/gfx/ang_bubble" + std::to_string(f) + ".png");
}
