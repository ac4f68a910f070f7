// PNG output through libpng with fixed compression settings and no ancillary chunks.
#include "png_write.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace fontgen {

bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
              std::string& error) {
    // The FILE is closed by fclose on every return, including the libpng error path.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) {
        error = path + ": cannot write";
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by longjmp back to this setjmp, so a failure in any call below returns
    // here, frees both structures and reports the error.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = path + ": PNG encoding failed";
        return false;
    }
    png_init_io(png, file.get());
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, rgba.data() + size_t(y) * width * 4);
    // With no info passed, png_write_end adds nothing after the image data.
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // The stdio buffer is flushed here so a failed write is reported, since the fclose result is
    // discarded.
    if (std::fflush(file.get()) != 0) {
        error = path + ": cannot write";
        return false;
    }
    return true;
}

}  // namespace fontgen
