// The map background: grass, painted areas, then every street as pavement,
// asphalt and a dashed middle line traced along the very curves the cabs
// drive, so the picture and the road network cannot disagree.
#include <cmath>

#include "paint.h"
#include "paint_surface.h"

namespace {

void traceCentre(cairo_t* cr, const TStreet& s, double from, double to) {
    const int steps = 80;
    for (int i = 0; i <= steps; ++i) {
        double x, y;
        lanePoint(s.parts, float(from + (to - from) * i / steps), x, y);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
}

void strokeStreets(cairo_t* cr, const BuiltMap& m, Colour c, double width) {
    use(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const auto& s : m.streets) {
        traceCentre(cr, *s, 0, 1);
        cairo_stroke(cr);
    }
}

Colour areaColour(const std::string& kind) {
    if (kind == "water") return colour("#63b6e6");
    if (kind == "park") return colour("#9ed27f");
    if (kind == "plaza") return colour("#cfc6bd");
    if (kind == "sand") return colour("#ead9a6");
    throw BuildError("unknown area kind '" + kind + "'");
}

}  // namespace

void paintBackground(const BuiltMap& m, const std::string& path) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 600);
    cairo_t* cr = cairo_create(surface);
    use(cr, colour("#8cc56b"));
    cairo_paint(cr);
    for (const AreaSource& a : m.source->areas) {
        for (const Point& p : a.points) cairo_line_to(cr, p.x, p.y);
        cairo_close_path(cr);
        use(cr, areaColour(a.kind));
        cairo_fill(cr);
    }
    strokeStreets(cr, m, colour("#cfc6bd"), 2 * kRoadHalf + 10);
    strokeStreets(cr, m, colour("#55596e"), 2 * kRoadHalf);
    // Middle lines stop short of junctions so crossings read as open asphalt.
    use(cr, colour("#f1f1f1"));
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    double dash[] = {10, 8};
    cairo_set_dash(cr, dash, 2, 0);
    for (const auto& s : m.streets) {
        double keep = (kRoadHalf + 8) / s->length;
        double from = s->connectsToStart.empty() ? 0 : keep;
        double to = s->connectsToEnd.empty() ? 1 : 1 - keep;
        if (to > from) {
            traceCentre(cr, *s, from, to);
            cairo_stroke(cr);
        }
    }
    cairo_destroy(cr);
    savePng(surface, path);
    cairo_surface_destroy(surface);
}
