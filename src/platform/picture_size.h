// A picture file's format and size, read from the first bytes of the file
// before any pixel is decoded.
#pragma once
#include <string_view>

namespace platform {

// The formats the game reads. Any other file is refused by its first bytes,
// since a general decoder would trust whatever size its header claims.
enum class PictureFormat { none, png, jpeg, bmp };

struct PictureSize {
    int w = 0, h = 0;
    PictureFormat format = PictureFormat::none;
};

// The size the bytes of a PNG, JPEG or BMP file declare; the format stays
// none, and w and h 0, for bytes of another kind or a header cut short.
PictureSize pictureSize(std::string_view bytes);

}  // namespace platform
