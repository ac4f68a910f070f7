// Decoding a picture file with the decoder of its own format, once its
// header has shown a format the game reads and a size it can draw.
#pragma once
#include <SDL.h>

#include <string>

namespace platform {

// The file's picture, or nullptr: a file that is not a PNG, JPEG or BMP
// picture, or one larger than the game draws, is refused with an "ERROR: "
// line naming it before a single pixel is decoded. The caller frees it.
SDL_Surface* decodePicture(const std::string& path);

}  // namespace platform
