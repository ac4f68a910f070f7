// The map background: ground, painted areas, then every street as pavement,
// asphalt and a dashed middle line traced along the very curves the cabs
// drive, so the picture and the road network cannot disagree. A theme sets
// the palette; night towns get pools of lamplight at the junctions and ski
// towns a lift cable over their lift streets.
#include <cmath>

#include "paint.h"
#include "paint_surface.h"

namespace {

// One palette per theme; themeOf picks it by comparing the map's theme text with name.
struct Theme {
    const char* name;
    Colour ground, pavement, asphalt, line;
    // Passed to shade for every area colour: 0.5 halves each channel, 1.0 keeps the colour as
    // written.
    double areaShade;  // painted areas darken with the ground
    bool lamplight;
};

const Theme kThemes[] = {
    {"day", colour("#8cc56b"), colour("#cfc6bd"), colour("#55596e"), colour("#f1f1f1"), 1.0, false},
    {"night", colour("#2f5245"), colour("#6b6f85"), colour("#2a2d3d"), colour("#c9b458"), 0.5, true},
    {"snow", colour("#eef3f7"), colour("#c9d1d9"), colour("#6c7387"), colour("#ffffff"), 1.0, false},
    {"sand", colour("#e3c98f"), colour("#cdb27a"), colour("#6e6259"), colour("#f1e3b5"), 1.0, false},
    {"autumn", colour("#b3b25a"), colour("#d8c8b0"), colour("#5a5560"), colour("#f1f1f1"), 0.9, false},
};

// Linear search through kThemes. An unknown theme throws a BuildError naming the map's file, so a
// misspelt theme stops the build instead of falling back to another palette.
const Theme& themeOf(const MapSource& m) {
    for (const Theme& t : kThemes)
        if (m.theme == t.name) return t;
    throw BuildError(m.file + ": unknown theme '" + m.theme + "'");
}

// Builds a path only, for the caller to stroke. It samples 81 points (i runs 0..80 inclusive) at
// even fractions between from and to. For example, from 0.2 to 0.6 puts i = 40 at fraction 0.4.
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

// Each street is its own stroke with round caps and joins, so street ends overlap into rounded
// junctions. paintBackground calls this twice, pavement 10 px wider than asphalt, which leaves a 5
// px pavement border on each side.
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

// An unknown kind throws, and the message carries no file name.
Colour areaColour(const std::string& kind) {
    if (kind == "water") return colour("#63b6e6");
    if (kind == "park") return colour("#9ed27f");
    if (kind == "plaza") return colour("#cfc6bd");
    if (kind == "sand") return colour("#ead9a6");
    if (kind == "snow") return colour("#ffffff");
    if (kind == "tarmac") return colour("#8d8f99");
    throw BuildError("unknown area kind '" + kind + "'");
}

// keep is kRoadHalf + 8 pixels as a fraction of the street's length. If that were 20 px on a 200
// px street, keep is 0.1 and a street joined at both ends gets its line from 0.1 to 0.9. Free ends
// run to the tip.
void paintMiddleLines(cairo_t* cr, const BuiltMap& m, Colour c) {
    // Middle lines stop short of junctions so crossings read as open asphalt.
    use(cr, c);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // The pattern is 10 px on and 8 px off, and it restarts with every stroke.
    double dash[] = {10, 8};
    cairo_set_dash(cr, dash, 2, 0);
    for (const auto& s : m.streets) {
        double keep = (kRoadHalf + 8) / s->length;
        double from = s->connectsToStart.empty() ? 0 : keep;
        double to = s->connectsToEnd.empty() ? 1 : 1 - keep;
        // On a short street joined at both ends keep can pass 0.5, and then it gets no line at
        // all.
        if (to > from) {
            traceCentre(cr, *s, from, to);
            cairo_stroke(cr);
        }
    }
    // Clears the dash so the lift cables drawn next are solid.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// Each junction gets a disc of radius 46 whose glow fades from alpha 0.45 at radius 4 to nothing
// at the rim. It is drawn after the asphalt and before the middle lines, so the lines sit on top
// of the glow.
void paintLamplight(cairo_t* cr, const BuiltMap& m) {
    for (const Node& n : m.source->nodes) {
        cairo_pattern_t* glow = cairo_pattern_create_radial(n.x, n.y, 4, n.x, n.y, 46);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.86, 0.5, 0.45);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.86, 0.5, 0.0);
        cairo_set_source(cr, glow);
        cairo_arc(cr, n.x, n.y, 46, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
    }
}

// A cable beside the street with a pylon every 60 pixels.
void paintLiftCables(cairo_t* cr, const BuiltMap& m) {
    // Lift numbers are 1-based indexes into m.streets, and any number out of range throws.
    for (int number : m.source->lifts) {
        if (number < 1 || number > int(m.streets.size()))
            throw BuildError(m.source->file + ": lift street " + std::to_string(number) + " does not exist");
        const TStreet& s = *m.streets[size_t(number - 1)];
        use(cr, kInk);
        cairo_set_line_width(cr, 2);
        traceCentre(cr, s, 0, 1);
        cairo_stroke(cr);
        // There are at least 2 intervals, and i = 0..pylons puts a pylon at both ends. A 250 px
        // street gives int(4.16) = 4 intervals, so 5 pylons at 62.5 px spacing.
        int pylons = std::max(2, int(s.length / 60));
        for (int i = 0; i <= pylons; ++i) {
            double x, y;
            lanePoint(s.parts, float(double(i) / pylons), x, y);
            cairo_arc(cr, x, y, 4, 0, 2 * M_PI);
            fillInked(cr, colour("#ef476f"));
        }
    }
}

}  // namespace

void paintBackground(const BuiltMap& m, const std::string& path) {
    const Theme& theme = themeOf(*m.source);
    // The picture is always 800x600 with no alpha channel, since the ground covers all of it.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 600);
    cairo_t* cr = cairo_create(surface);
    use(cr, theme.ground);
    cairo_paint(cr);
    // Layer order matters, because each later layer covers the earlier ones: ground, areas,
    // pavement, asphalt, lamplight, middle lines, cables.
    for (const AreaSource& a : m.source->areas) {
        // With no current point, the first cairo_line_to acts as a move. Each fill clears the
        // path, so every area starts fresh.
        for (const Point& p : a.points) cairo_line_to(cr, p.x, p.y);
        cairo_close_path(cr);
        use(cr, shade(areaColour(a.kind), theme.areaShade));
        cairo_fill(cr);
    }
    strokeStreets(cr, m, theme.pavement, 2 * kRoadHalf + 10);
    strokeStreets(cr, m, theme.asphalt, 2 * kRoadHalf);
    if (theme.lamplight) paintLamplight(cr, m);
    paintMiddleLines(cr, m, theme.line);
    paintLiftCables(cr, m);
    // The context is released first, but the surface stays alive until it has been saved.
    cairo_destroy(cr);
    savePng(surface, path);
    cairo_surface_destroy(surface);
}
