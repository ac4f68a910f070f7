// Decoding a PNG with libpng: the transformations that give the surfaces the
// game copies its pixels from, libpng's messages turned into the game's, and
// its memory counted.
#include "platform/png_decode.h"

#include <png.h>

#include <cstdlib>
#include <cstring>

#include "platform/diagnostics.h"

namespace platform {

namespace {

// One decoding: the bytes libpng reads, and what it leaves.
struct Reading {
    std::string_view bytes;
    const std::string& path;
    size_t at = 0;
    PngDecoding result;
};

Reading& readingOf(png_voidp ptr) { return *static_cast<Reading*>(ptr); }

void onError(png_structp png, png_const_charp message) {
    readingOf(png_get_error_ptr(png)).result.error = message;
    png_longjmp(png, 1);
}

void onWarning(png_structp png, png_const_charp message) {
    diagnosticToErr(shortenedPath(readingOf(png_get_error_ptr(png)).path) + ": " + oneLine(message) + "\n");
}

png_voidp allocate(png_structp png, png_alloc_size_t size) {
    readingOf(png_get_mem_ptr(png)).result.bytesAllocated += int64_t(size);
    return std::malloc(size);
}

void release(png_structp, png_voidp memory) { std::free(memory); }

void readFrom(png_structp png, png_bytep out, size_t count) {
    Reading& r = readingOf(png_get_io_ptr(png));
    if (r.bytes.size() - r.at < count) {
        r.result.ranDry = true;
        png_error(png, "the file ends early");
    }
    std::memcpy(out, r.bytes.data() + r.at, count);
    r.at += count;
}

// The palette entry that alone is clear while all others are opaque, or -1.
int soleClearEntry(png_structp png, png_infop info) {
    png_bytep alpha = nullptr;
    int entries = 0;
    if (!png_get_tRNS(png, info, &alpha, &entries, nullptr)) return -1;
    int clear = -1;
    for (int i = 0; i < entries; ++i) {
        if (alpha[i] == 255) continue;
        if (alpha[i] != 0 || clear >= 0) return -1;
        clear = i;
    }
    return clear;
}

// The surface for the rows libpng gives once it is told how to give them: a
// palette picture with one clear entry stays indexed, that entry keyed; so
// does an RGB one its transparent colour. Any other picture is 8-bit RGB,
// with alpha when it has any.
SDL_Surface* surfaceFor(png_structp png, png_infop info) {
    const int type = png_get_color_type(png, info), depth = png_get_bit_depth(png, info);
    const int keyedEntry = type == PNG_COLOR_TYPE_PALETTE ? soleClearEntry(png, info) : -1;
    png_color_16p keyedColour = nullptr;
    if (type == PNG_COLOR_TYPE_RGB) png_get_tRNS(png, info, nullptr, nullptr, &keyedColour);
    png_set_strip_16(png);
    png_set_packing(png);
    if (keyedEntry < 0 && !keyedColour) png_set_expand(png);
    if (!(type & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
    png_read_update_info(png, info);

    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    const int channels = png_get_channels(png, info);
    const Uint32 format = channels == 1 ? SDL_PIXELFORMAT_INDEX8
                          : channels == 3 ? SDL_PIXELFORMAT_RGB24
                                          : SDL_PIXELFORMAT_RGBA32;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, int(w), int(h), 0, format);
    if (!picture) return nullptr;
    if (keyedEntry >= 0) {
        png_colorp palette = nullptr;
        int entries = 0;
        png_get_PLTE(png, info, &palette, &entries);
        for (int i = 0; i < entries && i < picture->format->palette->ncolors; ++i)
            picture->format->palette->colors[i] = {palette[i].red, palette[i].green, palette[i].blue, 255};
        SDL_SetColorKey(picture, SDL_TRUE, Uint32(keyedEntry));
    } else if (keyedColour) {
        const int shift = depth == 16 ? 8 : 0;
        SDL_SetColorKey(picture, SDL_TRUE,
                        SDL_MapRGB(picture->format, Uint8(keyedColour->red >> shift),
                                   Uint8(keyedColour->green >> shift), Uint8(keyedColour->blue >> shift)));
    }
    return picture;
}

// The picture into reading's result; an error of libpng's ends it early and
// frees what there was of it.
void readInto(png_structp png, png_infop info, Reading& reading) {
    SDL_Surface*& picture = reading.result.picture;
    if (setjmp(png_jmpbuf(png))) {
        SDL_FreeSurface(picture);
        picture = nullptr;
        return;
    }
    png_set_read_fn(png, &reading, readFrom);
    // Text, profiles and every other ancillary chunk but the transparency are passed over unread.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_read_info(png, info);
    const int passes = png_set_interlace_handling(png);
    picture = surfaceFor(png, info);
    if (!picture) {
        reading.result.error = SDL_GetError();
        return;
    }
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < picture->h; ++y)
            png_read_row(png, static_cast<png_bytep>(picture->pixels) + size_t(y) * size_t(picture->pitch), nullptr);
}

}  // namespace

PngDecoding decodePng(std::string_view bytes, const std::string& path) {
    Reading reading{bytes, path, 0, {}};
    png_structp png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &reading, onError, onWarning, &reading, allocate,
                                               release);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (info) readInto(png, info, reading);
    else reading.result.error = "no memory for the decoder";
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return std::move(reading.result);
}

}  // namespace platform
