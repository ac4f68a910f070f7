// Decoding a PNG file's bytes with libpng, its warnings told through the
// game's diagnostics and its ancillary chunks left unread.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct PngDecoding {
    SDL_Surface* picture = nullptr;  // the caller frees it
    std::string error;               // libpng's reason when there is no picture
    bool ranDry = false;             // the bytes ended before the picture did
    int64_t bytesAllocated = 0;      // the memory libpng asked for, all told: the work the file cost
};

// The picture of a PNG file's bytes as 8-bit RGB or RGBA, or as 8-bit
// indices with a colour key when its palette has one clear entry. Of the
// ancillary chunks only the transparency is read: text, profiles and the
// rest are passed over undecoded, so however many and however large they
// are, they cost no more than reading their bytes. So are the chunks after
// the pixels. Each warning libpng gives is a line naming path.
PngDecoding decodePng(std::string_view bytes, const std::string& path);

}  // namespace platform
