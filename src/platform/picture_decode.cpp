// Decoding a picture by the format its first bytes name, never by guessing.
#include "platform/picture_decode.h"

#include <SDL_image.h>

#include "platform/picture_size.h"

namespace platform {

namespace {

SDL_Surface* decodeAs(PictureFormat format, SDL_RWops* file) {
    switch (format) {
        case PictureFormat::png: return IMG_LoadPNG_RW(file);
        case PictureFormat::jpeg: return IMG_LoadJPG_RW(file);
        case PictureFormat::bmp: return IMG_LoadBMP_RW(file);
        case PictureFormat::none: break;
    }
    return nullptr;
}

}  // namespace

SDL_Surface* decodePicture(const std::string& path) {
    const PictureSize declared = pictureSize(path);
    if (!withinPictureLimit(path, declared)) return nullptr;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;
    SDL_Surface* picture = decodeAs(declared.format, file);
    SDL_RWclose(file);
    // The file may have changed since its header was read.
    if (picture && !withinPictureLimit(path, {picture->w, picture->h, declared.format})) {
        SDL_FreeSurface(picture);
        return nullptr;
    }
    return picture;
}

}  // namespace platform
