// A picture's size read from its file's header, before any pixel is decoded,
// so that a small file claiming a huge picture never reaches the decoder.
#pragma once
#include <string>

namespace platform {

// No picture the game draws is larger on either side.
constexpr int maxPictureSide = 8192;

// The formats the game reads. Any other file is refused by its first bytes,
// since a general decoder would trust whatever size its header claims.
enum class PictureFormat { none, png, jpeg, bmp };

struct PictureSize {
    int w = 0, h = 0;
    PictureFormat format = PictureFormat::none;
};

// The size a PNG, JPEG or BMP file declares; the format stays none, and w and
// h 0, for a file that is neither or whose header is cut short.
PictureSize pictureSize(const std::string& path);

// False, with an "ERROR: " line naming the file, for a file of another format
// or a picture larger than any the game draws: the content is at fault, and
// it is never decoded.
bool withinPictureLimit(const std::string& path, PictureSize size);

}  // namespace platform
