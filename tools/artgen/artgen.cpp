// artgen: renders SVG sources to the PNG or JPEG pictures of the program folder.
//
//   artgen WIDTHxHEIGHT OUTPUT SOURCE [SOURCE...] [WIDTHxHEIGHT OUTPUT SOURCE...]...
//
// Each picture starts at its size. Each source is drawn into a WIDTH by HEIGHT
// cell; several sources make an animation strip, cells left to right. The
// output format follows the output's extension (.png or .jpg), and its folder
// is made when missing. One run draws many pictures, since starting the SVG
// libraries costs more than drawing most of them. Any fault names the file and
// exits non-zero, so a broken source fails the build.
#include <cstdio>
// jpeglib.h needs FILE declared before it.
#include <cairo.h>
#include <jpeglib.h>
#include <librsvg/rsvg.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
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

struct Picture {
  std::string size;
  std::string output;
  std::vector<std::string> sources;
};

// Digits, an "x" and digits: the argument that starts the next picture.
bool looksLikeSize(const std::string& text) {
  const size_t x = text.find('x');
  return x != std::string::npos && x > 0 && x + 1 < text.size() &&
         text.find_first_not_of("0123456789", 0) == x &&
         text.find_first_not_of("0123456789", x + 1) == std::string::npos;
}

bool parseSize(const std::string& text, int& width, int& height) {
  char tail = 0;
  return std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &tail) == 2 && width > 0 && height > 0 &&
         width <= 4096 && height <= 4096;
}

std::vector<Picture> splitPictures(int argc, char** argv) {
  std::vector<Picture> pictures;
  for (int i = 1; i < argc;) {
    Picture picture{argv[i], i + 1 < argc ? argv[i + 1] : "", {}};
    for (i += 2; i < argc && !looksLikeSize(argv[i]); ++i) picture.sources.push_back(argv[i]);
    if (picture.sources.empty()) fail(picture.output.empty() ? picture.size : picture.output, "no source given");
    pictures.push_back(std::move(picture));
  }
  return pictures;
}

void makeFolderOf(const std::string& output) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(output).parent_path(), error);
  if (error) fail(output, "its folder cannot be made: " + error.message());
}

void drawPicture(const Picture& picture) {
  const std::string& output = picture.output;
  int width = 0, height = 0;
  if (!parseSize(picture.size, width, height)) fail(output, "bad size " + picture.size);
  const bool jpeg = endsWith(output, ".jpg");
  if (!jpeg && !endsWith(output, ".png")) fail(output, "the output must end in .png or .jpg");

  const int cells = int(picture.sources.size());
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * cells, height);
  cairo_t* cr = cairo_create(surface);
  for (int i = 0; i < cells; ++i) renderCell(cr, picture.sources[i], i * width, width, height);
  cairo_destroy(cr);
  cairo_surface_flush(surface);

  makeFolderOf(output);
  if (jpeg) {
    writeJpeg(surface, output);
  } else if (cairo_surface_write_to_png(surface, output.c_str()) != CAIRO_STATUS_SUCCESS) {
    fail(output, "cannot be written");
  }
  cairo_surface_destroy(surface);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || !looksLikeSize(argv[1])) {
    std::fprintf(stderr, "usage: artgen WIDTHxHEIGHT OUTPUT SOURCE [SOURCE...] [WIDTHxHEIGHT OUTPUT SOURCE...]...\n");
    return 2;
  }
  for (const Picture& picture : splitPictures(argc, argv)) drawPicture(picture);
  return 0;
}
