// Building kinds and decor pieces in the game's flat three-quarter look: a
// lighter roof seen from above, a darker front face, 2 px ink outlines, and
// an ink shadow at 30% offset (+5, +6).
#include <cmath>
#include <functional>

#include "map_write.h"
#include "paint.h"
#include "paint_surface.h"

namespace {

// Shared by the window, sign and sail painters below.
const Colour kGlass = colour("#bfe3f5");
const Colour kCream = colour("#fff4e0");

// The drawing box of a building picture: pad around, foot line at the handle.
struct Frame {
    // x0 and x1 bound the drawing across, top is the roof's top edge, foot is the baseline and
    // roofBottom is where roof meets front wall.
    double x0, x1, top, foot, roofBottom;
    double width() const { return x1 - x0; }
};

Frame frameOf(const KindSource& k, double roofShare) {
    // Sets a 3 px pad left, right and top, with the foot on the kind's handle line. roofShare is
    // the part of top..foot given to the roof. Top 3, foot 63 and share 0.4 give roofBottom 27.
    Frame f{3, k.width - 3.0, 3, double(kindHandleY(k)), 0};
    f.roofBottom = f.top + (f.foot - f.top) * roofShare;
    return f;
}

// Rounded rectangle filled in c and outlined 2 px in ink.
void box(cairo_t* cr, double x, double y, double w, double h, Colour c, double r = 2) {
    roundedRect(cr, x, y, w, h, r);
    fillInked(cr, c);
}

void windowRow(cairo_t* cr, const Frame& f, double y, int count, double size, Colour c = kGlass) {
    // Splits the frame's width into count equal cells and centres one window of size by 0.8·size
    // in each. For width 54, count 4 and size 8, step is 13.5 and each window starts 2.75 px into
    // its cell.
    double step = f.width() / count;
    for (int i = 0; i < count; ++i) box(cr, f.x0 + step * i + (step - size) / 2, y, size, size * 0.8, c, 1.5);
}

void door(cairo_t* cr, const Frame& f, double w, double h, Colour c) {
    // Centred across the frame, with its bottom edge on the foot line.
    box(cr, (f.x0 + f.x1) / 2 - w / 2, f.foot - h, w, h, c, 1.5);
}

void flatBlock(cairo_t* cr, const Frame& f, const KindSource& k) {
    // The front wall, darkened, runs from roofBottom to foot. The lightened roof is drawn second,
    // so its ink outline lies over the shared edge.
    box(cr, f.x0, f.roofBottom, f.width(), f.foot - f.roofBottom, shade(colour(k.wall), 0.85), 3);
    box(cr, f.x0, f.top, f.width(), f.roofBottom - f.top, shade(colour(k.roof), 1.15), 3);
}

void paintHq(cairo_t* cr, const KindSource& k) {
    Frame f = frameOf(k, 0.4);
    flatBlock(cr, f, k);
    // A taxi checker band under the roof edge and a wide garage door.
    double cell = 6, y = f.roofBottom + 3;
    // Cells start 2 px inside x0 and stop before any cell would cross x1 - 2. The band is two
    // cells tall, and col and row together alternate ink and accent like a chequerboard.
    for (double x = f.x0 + 2; x + cell <= f.x1 - 2; x += cell) {
        int col = int((x - f.x0) / cell);
        for (int row = 0; row < 2; ++row) {
            cairo_rectangle(cr, x, y + row * cell, cell, cell);
            use(cr, (col + row) % 2 ? kInk : colour(k.accent));
            cairo_fill(cr);
        }
    }
    // The garage door is half the frame wide and 45% of the wall's height, in a darker wall
    // colour.
    door(cr, f, f.width() * 0.5, (f.foot - f.roofBottom) * 0.45, shade(colour(k.wall), 0.6));
    box(cr, f.x0 + f.width() * 0.35, f.top + 5, f.width() * 0.3, 10, colour(k.accent), 4);
}

void paintHouse(cairo_t* cr, const KindSource& k) {
    Frame f = frameOf(k, 0.5);
    // The wall is inset 3 px on each side, so the roof drawn next overhangs it.
    box(cr, f.x0 + 3, f.roofBottom, f.width() - 6, f.foot - f.roofBottom, shade(colour(k.wall), 0.9), 2);
    // The roof is a trapezoid narrowing toward the top and reaching 2 px below roofBottom to cover
    // the wall's upper edge.
    cairo_move_to(cr, f.x0, f.roofBottom + 2);
    cairo_line_to(cr, f.x0 + f.width() * 0.18, f.top);
    cairo_line_to(cr, f.x1 - f.width() * 0.18, f.top);
    cairo_line_to(cr, f.x1, f.roofBottom + 2);
    cairo_close_path(cr);
    fillInked(cr, colour(k.roof));
    // A ridge line halfway up the roof, stroked at the 2 px width fillInked just set.
    cairo_move_to(cr, f.x0 + f.width() * 0.18, (f.top + f.roofBottom) / 2);
    cairo_line_to(cr, f.x1 - f.width() * 0.18, (f.top + f.roofBottom) / 2);
    use(cr, shade(colour(k.roof), 0.75));
    cairo_stroke(cr);
    double wy = f.roofBottom + 6;
    box(cr, f.x0 + 8, wy, 10, 8, kGlass, 1.5);
    box(cr, f.x1 - 18, wy, 10, 8, kGlass, 1.5);
    door(cr, f, 10, (f.foot - f.roofBottom) * 0.6, colour(k.accent));
}

void paintShop(cairo_t* cr, const KindSource& k) {
    Frame f = frameOf(k, 0.38);
    flatBlock(cr, f, k);
    // The awning is 9 px tall and split into 8 stripes, accent at even indexes and cream at odd
    // ones.
    double y = f.roofBottom + 2, h = 9, stripe = f.width() / 8;
    for (int i = 0; i < 8; ++i) {
        cairo_rectangle(cr, f.x0 + i * stripe, y, stripe, h);
        use(cr, i % 2 ? kCream : colour(k.accent));
        cairo_fill(cr);
    }
    // One ink outline around the whole awning, so the stripes need no separate edges.
    cairo_rectangle(cr, f.x0, y, f.width(), h);
    use(cr, kInk);
    cairo_stroke(cr);
    // Shop window on the left half, ending 2 px above the foot. The darker door sits 30% in from
    // the right edge and reaches the foot.
    box(cr, f.x0 + 5, y + h + 4, f.width() * 0.5, f.foot - y - h - 6, kGlass, 1.5);
    box(cr, f.x1 - f.width() * 0.3, y + h + 4, f.width() * 0.22, f.foot - y - h - 4, shade(colour(k.wall), 0.6), 1.5);
}

void paintOffice(cairo_t* cr, const KindSource& k) {
    Frame f = frameOf(k, 0.25);
    flatBlock(cr, f, k);
    // Rows every 12 px while y stays above foot - 16, leaving room for the 11 px door. With
    // roofBottom 20 and foot 70, rows fall at 25, 37 and 49.
    for (double y = f.roofBottom + 5; y < f.foot - 16; y += 12) windowRow(cr, f, y, 4, 8, colour(k.accent));
    door(cr, f, 12, 11, shade(colour(k.wall), 0.55));
}

void paintCafe(cairo_t* cr, const KindSource& k) {
    Frame f = frameOf(k, 0.42);
    flatBlock(cr, f, k);
    // A round sign with a cup on the roof.
    double cx = (f.x0 + f.x1) / 2, cy = (f.top + f.roofBottom) / 2;
    cairo_arc(cr, cx, cy, 9, 0, 2 * M_PI);
    fillInked(cr, kCream);
    box(cr, cx - 4.5, cy - 3, 9, 7, colour(k.accent), 2);
    windowRow(cr, f, f.roofBottom + 6, 3, 10);
    door(cr, f, 10, 12, colour(k.accent));
}

void paintSchool(cairo_t* cr, const KindSource& k) {
    Frame f = frameOf(k, 0.42);
    flatBlock(cr, f, k);
    double cx = (f.x0 + f.x1) / 2;
    // The gable rises from 4 px above roofBottom to 1 px above top, inside the 3 px pad.
    cairo_move_to(cr, cx - 10, f.roofBottom - 4);
    cairo_line_to(cr, cx, f.top - 1);
    cairo_line_to(cr, cx + 10, f.roofBottom - 4);
    cairo_close_path(cr);
    fillInked(cr, colour(k.accent));
    windowRow(cr, f, f.roofBottom + 6, 5, 8);
    door(cr, f, 12, 12, colour(k.accent));
}

void paintStadium(cairo_t* cr, const KindSource& k) {
    // A share of 0 makes roofBottom equal top, so only top and foot are used here.
    Frame f = frameOf(k, 0.0);
    double cx = (f.x0 + f.x1) / 2, cy = (f.top + f.foot) / 2, rx = f.width() / 2, ry = (f.foot - f.top) / 2;
    // The arc is traced under a scale so a unit circle becomes an ellipse. Restoring before the
    // fill keeps the ink outline 2 px instead of stretching it.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillInked(cr, colour(k.wall));
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The inner field is 72% as wide and 62% as tall as the outer ring.
    cairo_scale(cr, rx * 0.72, ry * 0.62);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillInked(cr, colour(k.roof));
    // The field's marks: a diamond for baseball, a centre circle otherwise.
    use(cr, colour(k.accent));
    cairo_set_line_width(cr, 2);
    if (k.style == "ballpark") {
        cairo_move_to(cr, cx, cy - ry * 0.4);
        cairo_line_to(cr, cx + rx * 0.3, cy);
        cairo_line_to(cr, cx, cy + ry * 0.4);
        cairo_line_to(cr, cx - rx * 0.3, cy);
        cairo_close_path(cr);
    } else {
        cairo_move_to(cr, cx, cy - ry * 0.6);
        cairo_line_to(cr, cx, cy + ry * 0.6);
        // Starting a new sub-path keeps the circle from being joined to the centre line's end.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, ry * 0.22, 0, 2 * M_PI);
    }
    cairo_stroke(cr);
}

void paintAirport(cairo_t* cr, const KindSource& k) {
    Frame f = frameOf(k, 0.55);
    // The terminal takes the left 75% of the frame. Its roof strip starts 12 px above roofBottom
    // and overlaps the wall by 2 px.
    box(cr, f.x0, f.roofBottom, f.width() * 0.75, f.foot - f.roofBottom, shade(colour(k.wall), 0.85), 3);
    box(cr, f.x0, f.roofBottom - 12, f.width() * 0.75, 14, shade(colour(k.roof), 1.15), 3);
    // A frame made just for the terminal, since windowRow reads only x0 and x1.
    windowRow(cr, Frame{f.x0, f.x0 + f.width() * 0.75, 0, 0, 0}, f.roofBottom + 6, 5, 8);
    // The control tower stands 18% of the width in from the right edge, with its glass cab on top.
    double tx = f.x1 - f.width() * 0.18;
    box(cr, tx - 5, f.top + 14, 10, f.foot - f.top - 14, colour(k.wall), 2);
    box(cr, tx - 11, f.top + 2, 22, 14, kGlass, 4);
    box(cr, f.x0 + f.width() * 0.2, f.top + 6, 34, 8, colour(k.accent), 4);
}

void paintZoo(cairo_t* cr, const KindSource& k) {
    Frame f = frameOf(k, 0.6);
    box(cr, f.x0, f.top + 8, f.width(), f.foot - f.top - 8, colour(k.roof), 6);
    // Three tree crowns at fixed fractions of the width.
    for (double x : {0.25, 0.55, 0.8}) {
        cairo_arc(cr, f.x0 + f.width() * x, f.top + 18, 9, 0, 2 * M_PI);
        fillInked(cr, colour("#4f9a4a"));
    }
    // Fence posts every 6 px are collected into one path and stroked once.
    for (double x = f.x0 + 4; x < f.x1 - 2; x += 6) {
        cairo_move_to(cr, x, f.foot - 14);
        cairo_line_to(cr, x, f.foot - 1);
    }
    use(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    double cx = (f.x0 + f.x1) / 2;
    // From π to 2π is the upper half in cairo's downward y. The two line_to calls take the arch
    // down to the foot, forming the gate.
    cairo_arc(cr, cx, f.foot - 14, 12, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + 12, f.foot);
    cairo_line_to(cr, cx - 12, f.foot);
    cairo_close_path(cr);
    fillInked(cr, colour(k.accent));
}

void paintAquarium(cairo_t* cr, const KindSource& k) {
    Frame f = frameOf(k, 0.5);
    box(cr, f.x0, f.roofBottom, f.width(), f.foot - f.roofBottom, shade(colour(k.wall), 0.85), 3);
    double cx = (f.x0 + f.x1) / 2;
    // Half-circle dome of radius 38% of the width, closed along its flat lower edge.
    cairo_arc(cr, cx, f.roofBottom + 4, f.width() * 0.38, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fillInked(cr, colour(k.roof));
    // A fish on the front.
    double fy = (f.roofBottom + f.foot) / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, fy);
    // Scaling a unit arc by 9 and 5 gives the fish's body as a 18x10 ellipse.
    cairo_scale(cr, 9, 5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillInked(cr, colour(k.accent));
    cairo_move_to(cr, cx + 8, fy);
    cairo_line_to(cr, cx + 14, fy - 5);
    cairo_line_to(cr, cx + 14, fy + 5);
    cairo_close_path(cr);
    fillInked(cr, colour(k.accent));
}

void paintBuilding(cairo_t* cr, const KindSource& k) {
    // Lookup table from style to painter. ballpark and stadium share paintStadium, which tells
    // them apart by k.style.
    static const std::pair<const char*, void (*)(cairo_t*, const KindSource&)> styles[] = {
        {"hq", paintHq},         {"house", paintHouse},     {"shop", paintShop},
        {"office", paintOffice}, {"cafe", paintCafe},       {"school", paintSchool},
        {"ballpark", paintStadium}, {"stadium", paintStadium}, {"airport", paintAirport},
        {"zoo", paintZoo},       {"aquarium", paintAquarium},
    };
    for (const auto& [name, paint] : styles)
        if (k.style == name) return paint(cr, k);
    // An unknown style throws, naming the kind's realId.
    throw BuildError("kind " + k.realId + ": unknown style '" + k.style + "'");
}

void render(const std::string& path, int w, int h, const std::function<void(cairo_t*)>& draw) {
    // ARGB32 starts fully transparent, so only what draw paints is visible. The context is
    // released before saving.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    draw(cr);
    cairo_destroy(cr);
    savePng(surface, path);
    cairo_surface_destroy(surface);
}

// The picture scaled to fit a square of `size`, centred.
void fitted(cairo_t* cr, const KindSource& k, int size, double margin) {
    // s makes the longer side fill size - 2·margin, and the translation centres the result. A
    // 80x60 kind in 32 px with margin 1 gives s = 0.375, a 30x22.5 drawing offset by (1, 4.75).
    double s = (size - 2 * margin) / std::max(k.width, k.height);
    cairo_translate(cr, (size - k.width * s) / 2, (size - k.height * s) / 2);
    cairo_scale(cr, s, s);
    paintBuilding(cr, k);
}

}  // namespace

void paintKind(const KindSource& k, const std::string& gameDir) {
    std::string base = gameDir + "/";
    render(base + kindPicture(k, ""), k.width, k.height, [&](cairo_t* cr) { paintBuilding(cr, k); });
    // The silhouette in ink at 30%, offset (+5, +6) inside a picture of the same size.
    render(base + kindPicture(k, "shadow"), k.width + 6, k.height + 6, [&](cairo_t* cr) {
        // The building is drawn offset into a group. Masking with it lays 30% ink wherever the
        // building has coverage, whatever its colours. The picture is 6 px larger each way so the
        // offset fits.
        cairo_push_group(cr);
        cairo_translate(cr, 5, 6);
        paintBuilding(cr, k);
        cairo_pattern_t* silhouette = cairo_pop_group(cr);
        use(cr, kInk, 0.3);
        cairo_mask(cr, silhouette);
        cairo_pattern_destroy(silhouette);
    });
    render(base + kindPicture(k, "icon"), 32, 32, [&](cairo_t* cr) { fitted(cr, k, 32, 1); });
    render(base + kindPicture(k, "big"), 160, 160, [&](cairo_t* cr) { fitted(cr, k, 160, 8); });
    render(base + kindPicture(k, "badge"), 64, 64, [&](cairo_t* cr) {
        // Cream disc of radius 30 filling the 64 px square, with the building fitted 12 px inside.
        cairo_arc(cr, 32, 32, 30, 0, 2 * M_PI);
        fillInked(cr, kCream);
        fitted(cr, k, 64, 12);
    });
}

namespace {

void paintTree(cairo_t* cr, const DecorSource& d, double w, double h) {
    // The trunk runs from 60% of the height to 4 px above the bottom. The crown is centred at 38%
    // with a radius of 36% of the smaller side.
    box(cr, w / 2 - 3, h * 0.6, 6, h * 0.4 - 4, colour("#8a5a3b"), 1);
    cairo_arc(cr, w / 2, h * 0.38, std::min(w, h) * 0.36, 0, 2 * M_PI);
    fillInked(cr, colour(d.colour));
    // An unoutlined lighter highlight on the crown's upper left.
    cairo_arc(cr, w / 2 - w * 0.1, h * 0.3, std::min(w, h) * 0.12, 0, 2 * M_PI);
    use(cr, shade(colour(d.colour), 1.3));
    cairo_fill(cr);
}

void paintPine(cairo_t* cr, const DecorSource& d, double w, double h) {
    box(cr, w / 2 - 3, h * 0.75, 6, h * 0.25 - 4, colour("#8a5a3b"), 1);
    // The triangle spans from 3 px below the top to 80% of the height, with the trunk below it.
    cairo_move_to(cr, w / 2, 3);
    cairo_line_to(cr, w - 3, h * 0.8);
    cairo_line_to(cr, 3, h * 0.8);
    cairo_close_path(cr);
    fillInked(cr, colour(d.colour));
}

void paintBush(cairo_t* cr, const DecorSource& d, double w, double h) {
    cairo_save(cr);
    // Ellipse filling the box less its pad, nudged 1 px down.
    cairo_translate(cr, w / 2, h / 2 + 1);
    cairo_scale(cr, w / 2 - 3, h / 2 - 4);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillInked(cr, colour(d.colour));
}

void paintFlowers(cairo_t* cr, const DecorSource& d, double w, double h) {
    box(cr, 2, h * 0.35, w - 4, h * 0.65 - 4, colour("#8a5a3b"), 4);
    for (int i = 0; i < 5; ++i) {
        // Five blooms spread from x = 7 to w - 7, alternately 4 px lower. For w = 44 they sit at
        // 7, 14.5, 22, 29.5 and 37.
        cairo_arc(cr, 7 + (w - 14) * i / 4, h * 0.5 + (i % 2) * 4, 3.5, 0, 2 * M_PI);
        use(cr, i % 2 ? colour(d.colour) : colour("#fff4e0"));
        cairo_fill(cr);
    }
}

void paintLamp(cairo_t* cr, const DecorSource& d, double w, double h) {
    // The post runs from y 8 to 4 px above the bottom, under a globe of radius 5 centred at y 7.
    box(cr, w / 2 - 1.5, 8, 3, h - 12, colour("#55596e"), 1);
    cairo_arc(cr, w / 2, 7, 5, 0, 2 * M_PI);
    fillInked(cr, colour(d.colour));
}

void paintFountain(cairo_t* cr, const DecorSource& d, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.6);
    cairo_scale(cr, w / 2 - 3, h * 0.35);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillInked(cr, colour("#cfc6bd"));
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.6);
    // The water is inset 6 px across and 5 px down from the stone rim, and drawn without an
    // outline.
    cairo_scale(cr, w / 2 - 9, h * 0.35 - 5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    use(cr, colour(d.colour));
    cairo_fill(cr);
    box(cr, w / 2 - 3, h * 0.2, 6, h * 0.4, colour("#fff4e0"), 3);
}

void paintPatch(cairo_t* cr, const DecorSource& d, double w, double h) {
    // Serves both lawn and tiles. It fills the whole box with a 10 px corner radius and no ink
    // outline.
    roundedRect(cr, 0, 0, w, h, 10);
    use(cr, colour(d.colour));
    cairo_fill(cr);
    if (d.shape == "tiles") {
        use(cr, shade(colour(d.colour), 0.9));
        cairo_set_line_width(cr, 1);
        // The comma operator packs move and line into each step, giving a 12 px grid drawn 2 px in
        // from the edges.
        for (double x = 12; x < w; x += 12) cairo_move_to(cr, x, 2), cairo_line_to(cr, x, h - 2);
        for (double y = 12; y < h; y += 12) cairo_move_to(cr, 2, y), cairo_line_to(cr, w - 2, y);
        cairo_stroke(cr);
    }
}

void paintPond(cairo_t* cr, const DecorSource& d, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    // Ellipse filling the whole box, with no pad or outline.
    cairo_scale(cr, w / 2, h / 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    use(cr, colour(d.colour));
    cairo_fill(cr);
}

void paintCactus(cairo_t* cr, const DecorSource& d, double w, double h) {
    // A trunk plus two arms, each made of an upright box and a horizontal box joining it to the
    // trunk.
    box(cr, w / 2 - 4, 3, 8, h - 6, colour(d.colour), 4);
    box(cr, 3, h * 0.35, 6, h * 0.3, colour(d.colour), 3);
    box(cr, 3, h * 0.55, w / 2 - 3, 5, colour(d.colour), 2);
    box(cr, w - 9, h * 0.2, 6, h * 0.3, colour(d.colour), 3);
    box(cr, w / 2, h * 0.45, w / 2 - 3, 5, colour(d.colour), 2);
}

void paintSnowman(cairo_t* cr, const DecorSource& d, double w, double h) {
    cairo_arc(cr, w / 2, h * 0.68, w * 0.36, 0, 2 * M_PI);
    fillInked(cr, colour("#ffffff"));
    cairo_arc(cr, w / 2, h * 0.3, w * 0.25, 0, 2 * M_PI);
    fillInked(cr, colour("#ffffff"));
    // Scarf band in the decor's colour, drawn over the join of the two balls.
    box(cr, w / 2 - w * 0.28, h * 0.42, w * 0.56, 4, colour(d.colour), 2);
    // Orange nose filled without an outline.
    cairo_move_to(cr, w / 2, h * 0.3);
    cairo_line_to(cr, w / 2 + 7, h * 0.33);
    cairo_line_to(cr, w / 2, h * 0.35);
    use(cr, colour("#ff8c42"));
    cairo_fill(cr);
}

void paintBoat(cairo_t* cr, const DecorSource& d, double w, double h) {
    // The hull is a trapezoid from 55% of the height down to the bottom, under a mast and a cream
    // sail.
    cairo_move_to(cr, 3, h * 0.55);
    cairo_line_to(cr, w - 3, h * 0.55);
    cairo_line_to(cr, w - 10, h - 3);
    cairo_line_to(cr, 10, h - 3);
    cairo_close_path(cr);
    fillInked(cr, colour(d.colour));
    box(cr, w / 2 - 1.5, 4, 3, h * 0.5, colour("#8a5a3b"), 1);
    cairo_move_to(cr, w / 2 + 2, 6);
    cairo_line_to(cr, w - 8, h * 0.48);
    cairo_line_to(cr, w / 2 + 2, h * 0.48);
    cairo_close_path(cr);
    fillInked(cr, kCream);
}

void paintCrate(cairo_t* cr, const DecorSource& d, double w, double h) {
    box(cr, 3, 3, w - 6, h - 6, colour(d.colour), 2);
    // X braces in a darker shade across the crate's face.
    use(cr, shade(colour(d.colour), 0.7));
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 5, 5), cairo_line_to(cr, w - 5, h - 5);
    cairo_move_to(cr, w - 5, 5), cairo_line_to(cr, 5, h - 5);
    cairo_stroke(cr);
}

void paintRock(cairo_t* cr, const DecorSource& d, double w, double h) {
    cairo_move_to(cr, 3, h - 3);
    cairo_line_to(cr, w * 0.2, h * 0.35);
    cairo_line_to(cr, w * 0.55, 4);
    cairo_line_to(cr, w * 0.85, h * 0.4);
    cairo_line_to(cr, w - 3, h - 3);
    cairo_close_path(cr);
    fillInked(cr, colour(d.colour));
}

}  // namespace

void paintDecor(const DecorSource& d, const std::string& path) {
    // Lookup table from shape to painter. lawn and tiles share paintPatch, which checks d.shape
    // itself.
    static const std::pair<const char*, void (*)(cairo_t*, const DecorSource&, double, double)> shapes[] = {
        {"tree", paintTree},   {"pine", paintPine},         {"bush", paintBush},
        {"flowers", paintFlowers}, {"lamp", paintLamp},     {"fountain", paintFountain},
        {"lawn", paintPatch},  {"tiles", paintPatch},       {"pond", paintPond},
        {"cactus", paintCactus}, {"snowman", paintSnowman}, {"boat", paintBoat},
        {"crate", paintCrate}, {"rock", paintRock},
    };
    for (const auto& shape : shapes)
        if (d.shape == shape.first) {
            auto paint = shape.second;
            // The picture is sized by the decor's own width and height.
            render(path, d.width, d.height, [&](cairo_t* cr) { paint(cr, d, d.width, d.height); });
            return;
        }
    // An unknown shape throws, naming the decor.
    throw BuildError("decor " + d.name + ": unknown shape '" + d.shape + "'");
}

void paintMarks(const std::string& gameDir) {
    // The route-trail dot: white, since the game tints it.
    render(gameDir + "/gfx/path-dot.png", 8, 8, [](cairo_t* cr) {
        // Disc of radius 3.5 centred in the 8 px square.
        cairo_arc(cr, 4, 4, 3.5, 0, 2 * M_PI);
        use(cr, colour("#ffffff"));
        cairo_fill(cr);
    });
    // Corner marks framing a building: top-left, top-right, bottom-left, bottom-right.
    const std::pair<const char*, const char*> sets[] = {{"blue", "#2f6f9f"}, {"red", "#ef476f"}};
    for (const auto& [name, hex] : sets)
        for (int corner = 0; corner < 4; ++corner) {
            // Files are numbered 1 to 4 after the colour name.
            std::string path = gameDir + "/gfx/selector-" + name + "-" + std::to_string(corner + 1) + ".png";
            render(path, 16, 16, [&, hex = hex](cairo_t* cr) {
                // corner % 2 selects the right side and corner / 2 the bottom. Translating to that
                // corner and mirroring with a negative scale turns the single top-left L into each
                // corner. Corner 3 maps (2,2) to (14,14).
                cairo_translate(cr, corner % 2 ? 16 : 0, corner / 2 ? 16 : 0);
                cairo_scale(cr, corner % 2 ? -1 : 1, corner / 2 ? -1 : 1);
                cairo_move_to(cr, 2, 14);
                cairo_line_to(cr, 2, 2);
                cairo_line_to(cr, 14, 2);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                use(cr, kInk);
                cairo_set_line_width(cr, 5);
                // A 5 px ink stroke under a 3 px coloured one leaves a 1 px ink edge on each side.
                cairo_stroke_preserve(cr);
                use(cr, colour(hex));
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
            });
        }
}
