// A picture's size read from its file's header, before any pixel is decoded,
// so that a small file claiming a huge picture never reaches the decoder.
#pragma once
#include <string>

namespace platform {

// No picture the game draws is larger on either side.
constexpr int maxPictureSide = 8192;

struct PictureSize {
    int w = 0, h = 0;
};

// The size a PNG, JPEG or BMP file declares; w and h stay 0 for a file that is
// neither or whose header is cut short.
PictureSize pictureSize(const std::string& path);

// False, with an "ERROR: " line naming the file, for a picture larger than
// any the game draws: the content is at fault, and it is never decoded.
bool withinPictureLimit(const std::string& path, PictureSize size);

}  // namespace platform
