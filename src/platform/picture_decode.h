// Reading a picture file once and decoding its bytes with the decoder of its
// own format, refusing what the game cannot or should not draw.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>

namespace platform {

// No picture the game draws is larger on either side. Its own pictures fill
// at most the 800 by 600 screen and its widest sheet is 1024 pixels; one
// picture of this size still loads in a moment and takes little memory.
constexpr int maxPictureSide = 2048;

// Nor is a picture file larger: the largest picture, stored without any
// compression, takes 16 MB.
constexpr int64_t pictureFileLimit = int64_t(32) << 20;

// Nor is a JPEG stored in more scans. Each scan is a pass over all of the
// picture's blocks, however few bytes it takes: a progressive file of a few
// hundred KB in many thousands of empty scans would hold its decoder for
// minutes. The game's own JPEGs are in one scan each, a progressive encoder
// makes about ten; a hundred passes over the largest picture take a fraction
// of a second.
constexpr int maxJpegScans = 100;

// The file's picture, or nullptr. The file is read once: its header and its
// pixels come from the same bytes. A file that is not a PNG, JPEG or BMP
// picture, one larger than the game draws or a JPEG in more scans than it
// takes is refused with an "ERROR: " line naming it before a single pixel is
// decoded; so is, once decoded, a file whose pixels stop before its size says
// or that cannot be decoded. A PNG's text, profiles and other ancillary
// chunks are never decoded (its transparency is read), and what its decoder
// warns of is a line naming the file.
// A file over the size limit or that cannot be read is refused with such a
// line too, a missing one without. Each such line also names the file that
// named the picture, where one did (platform/named_in.h). The caller frees it.
SDL_Surface* decodePicture(const std::string& path);

}  // namespace platform
