// The numbered stop signs: a dark disc, a white ring the game tints with the
// stop's route colour, and white digits in two sizes.
#include <cmath>
#include <string>

#include "canvas.h"

namespace {

void digit(int d, int w, int h, double size, const std::string& path) {
    Canvas c(w, h);
    cairo_t* cr = c.cr;
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    std::string text = std::to_string(d);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_move_to(cr, (w - e.width) / 2 - e.x_bearing, (h - e.height) / 2 - e.y_bearing);
    cairo_text_path(cr, text.c_str());
    setColour(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke_preserve(cr);
    setColour(cr, kWhite);
    cairo_fill(cr);
    c.save(path);
}

}  // namespace

void drawSigns(const std::string& root) {
    const std::string dir = root + "/gfx/roads/stops/";
    saveDisc(30, 13, kInk, dir + "gui_stop_base_1.png");
    saveRing(30, 10, kWhite, dir + "gui_stop_color_1.png");
    for (int d = 1; d <= 9; ++d) digit(d, 16, 18, 14, dir + "bignum-" + std::to_string(d) + ".png");
    for (int d = 0; d <= 9; ++d) digit(d, 10, 12, 9, dir + "smallnum-" + std::to_string(d) + ".png");
}
