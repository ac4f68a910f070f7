// cabart: draws the pictures of the cab, its clients, the route display and
// the assistant vehicles.
//
//   cabart PROGRAM_FOLDER
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "canvas.h"

// A new cairo image surface starts fully transparent; the round joins and caps apply to every
// stroke drawn through this context.
Canvas::Canvas(int w, int h) {
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cr = cairo_create(surface);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

// The context is destroyed before the surface it draws on.
Canvas::~Canvas() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// Folder creation errors are ignored; a missing folder then makes the PNG write fail, which prints
// the path and ends the program with status 1.
void Canvas::save(const std::string& path) const {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    // Flushing finishes pending drawing on the surface before its pixels are encoded.
    cairo_surface_flush(surface);
    if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "ERROR: %s cannot be written\n", path.c_str());
        std::exit(1);
    }
}

void setColour(cairo_t* cr, Colour c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// The fill keeps the path so the same outline can then be stroked in ink at the given width.
void fillInk(cairo_t* cr, Colour fill, double width) {
    setColour(cr, fill);
    cairo_fill_preserve(cr);
    setColour(cr, kInk);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void saveDisc(int size, double radius, Colour fill, const std::string& path) {
    Canvas c(size, size);
    cairo_arc(c.cr, size / 2.0, size / 2.0, radius, 0, 2 * kPi);
    fillInk(c.cr, fill);
    c.save(path);
}

void saveRing(int size, double radius, Colour colour, const std::string& path) {
    Canvas c(size, size);
    cairo_arc(c.cr, size / 2.0, size / 2.0, radius, 0, 2 * kPi);
    setColour(c.cr, colour);
    cairo_set_line_width(c.cr, 4);
    cairo_stroke(c.cr);
    c.save(path);
}

// Takes exactly one argument, the program folder; each draw function writes its pictures under it.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "ERROR: usage: cabart PROGRAM_FOLDER\n");
        return 1;
    }
    std::string root = argv[1];
    drawCabs(root);
    drawClients(root);
    drawSigns(root);
    drawAssistants(root);
    return 0;
}
