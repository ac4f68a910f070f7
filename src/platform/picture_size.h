// A picture file's format and size, read from the first bytes of the file
// before any pixel is decoded, and the count of a JPEG's scans.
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

// The scans of a JPEG file's bytes, walked the way its decoder walks them up
// to the end marker: never fewer than the decoder would read, whatever
// bytes a comment or a scan's coded data hold.
int jpegScans(std::string_view bytes);

}  // namespace platform
