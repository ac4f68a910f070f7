// artgen: renders SVG sources to the PNG or JPEG pictures of the program folder.
//
//   artgen WIDTHxHEIGHT OUTPUT SOURCE [SOURCE...]
//
// Each source is drawn into a WIDTH by HEIGHT cell; several sources make an
// animation strip, cells left to right. The output format follows the output's
// extension (.png or .jpg). Any fault names the file and exits non-zero, so a
// broken source fails the build.
#include <cstdio>
// jpeglib.h needs FILE declared before it.
#include <cairo.h>
#include <jpeglib.h>
#include <librsvg/rsvg.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

[[noreturn]] void fail(const std::string& file, const std::string& why) {
  std::fprintf(stderr, "ERROR: %s: %s\n", file.c_str(), why.c_str());
  std::exit(1);
}

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Draws one SVG file into the cell at (cellX, 0) of the surface, scaled to fit.
void renderCell(cairo_t* cr, const std::string& source, int cellX, int width, int height) {
  GError* error = nullptr;
  RsvgHandle* svg = rsvg_handle_new_from_file(source.c_str(), &error);
  if (!svg) {
    std::string why = error ? error->message : "cannot be read";
    if (error) g_error_free(error);
    fail(source, why);
  }
  RsvgRectangle cell{double(cellX), 0.0, double(width), double(height)};
  if (!rsvg_handle_render_document(svg, cr, &cell, &error)) {
    std::string why = error ? error->message : "cannot be drawn";
    if (error) g_error_free(error);
    g_object_unref(svg);
    fail(source, why);
  }
  g_object_unref(svg);
}

// Writes the surface as a baseline JPEG; pictures saved this way are opaque, so
// any transparency left by the sources is flattened onto black.
void writeJpeg(cairo_surface_t* surface, const std::string& output) {
  FILE* file = std::fopen(output.c_str(), "wb");
  if (!file) fail(output, "cannot be written");
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = cairo_image_surface_get_width(surface);
  info.image_height = cairo_image_surface_get_height(surface);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 92, TRUE);
  jpeg_start_compress(&info, TRUE);
  const unsigned char* pixels = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  std::vector<unsigned char> row(info.image_width * 3);
  while (info.next_scanline < info.image_height) {
    const auto* argb = reinterpret_cast<const uint32_t*>(pixels + info.next_scanline * stride);
    for (unsigned x = 0; x < info.image_width; ++x) {
      row[x * 3 + 0] = (argb[x] >> 16) & 0xff;
      row[x * 3 + 1] = (argb[x] >> 8) & 0xff;
      row[x * 3 + 2] = argb[x] & 0xff;
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  if (std::fclose(file) != 0) fail(output, "cannot be written");
}

bool parseSize(const std::string& text, int& width, int& height) {
  char tail = 0;
  return std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &tail) == 2 && width > 0 && height > 0 &&
         width <= 4096 && height <= 4096;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: artgen WIDTHxHEIGHT OUTPUT SOURCE [SOURCE...]\n");
    return 2;
  }
  const std::string output = argv[2];
  int width = 0, height = 0;
  if (!parseSize(argv[1], width, height)) fail(output, std::string("bad size ") + argv[1]);
  const bool jpeg = endsWith(output, ".jpg");
  if (!jpeg && !endsWith(output, ".png")) fail(output, "the output must end in .png or .jpg");

  const int cells = argc - 3;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * cells, height);
  cairo_t* cr = cairo_create(surface);
  for (int i = 0; i < cells; ++i) renderCell(cr, argv[3 + i], i * width, width, height);
  cairo_destroy(cr);
  cairo_surface_flush(surface);

  if (jpeg) {
    writeJpeg(surface, output);
  } else if (cairo_surface_write_to_png(surface, output.c_str()) != CAIRO_STATUS_SUCCESS) {
    fail(output, "cannot be written");
  }
  cairo_surface_destroy(surface);
  return 0;
}
