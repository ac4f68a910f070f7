// Colours, outlines and PNG output for the painters.
#include "paint_surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "source_text.h"

const Colour kInk = colour("#2b2d42");

Colour colour(const std::string& hex) {
    // The text must be exactly seven characters starting with '#'. Each hex pair is scaled to
    // 0..1, so "#ff0000" gives r 1, g 0, b 0.
    if (hex.size() != 7 || hex[0] != '#') throw BuildError("'" + hex + "' is not a #rrggbb colour");
    long v = std::strtol(hex.c_str() + 1, nullptr, 16);
    return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

Colour shade(Colour c, double f) {
    // Below 1 each channel is scaled toward black, above 1 it moves toward white. With v = 0.5, a
    // factor of 0.85 gives 0.425 and 1.15 gives 0.575.
    auto one = [f](double v) { return f < 1 ? v * f : v + (1 - v) * (f - 1); };
    return {one(c.r), one(c.g), one(c.b)};
}

void use(cairo_t* cr, Colour c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void fillInked(cairo_t* cr, Colour c) {
    use(cr, c);
    cairo_fill_preserve(cr);
    use(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void savePng(cairo_surface_t* surface, const std::string& path) {
    // Parent folders are created, then the picture is written to a ".part.png" sibling and
    // renamed, so path never holds a partly written picture. A write failure throws naming path.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::string temporary = path + ".part.png";
    if (cairo_surface_write_to_png(surface, temporary.c_str()) != CAIRO_STATUS_SUCCESS)
        throw BuildError(path + ": cannot be written");
    std::filesystem::rename(temporary, path);
}
