// Reading a picture's size from its PNG or BMP header or its JPEG frame header.
#include "platform/picture_size.h"

#include <cstdint>
#include <cstring>
#include <fstream>

#include "platform/diagnostics.h"

namespace platform {

namespace {

uint32_t bigEndian(const unsigned char* b, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | b[i];
    return v;
}

PictureSize pngSize(std::ifstream& in) {
    unsigned char head[24];
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) || std::memcmp(head, signature, 8) != 0 ||
        std::memcmp(head + 12, "IHDR", 4) != 0)
        return {};
    const uint32_t w = bigEndian(head + 16, 4), h = bigEndian(head + 20, 4);
    if (w > uint32_t(INT32_MAX) || h > uint32_t(INT32_MAX)) return {INT32_MAX, INT32_MAX, PictureFormat::png};
    return {int(w), int(h), PictureFormat::png};
}

// The segments are walked up to the first frame header (SOF0 to SOF15, less
// the table markers C4, C8 and CC that share the range).
PictureSize jpegSize(std::ifstream& in) {
    unsigned char b[2];
    if (!in.read(reinterpret_cast<char*>(b), 2) || b[0] != 0xFF || b[1] != 0xD8) return {};
    for (;;) {
        if (in.get() != 0xFF) return {};
        int marker = 0;
        do {
            marker = in.get();
        } while (marker == 0xFF);
        if (marker < 0) return {};
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length follows
        if (marker == 0xD9 || marker == 0xDA) return {};  // the end or the scan, without a frame header
        unsigned char length[2];
        if (!in.read(reinterpret_cast<char*>(length), 2)) return {};
        const uint32_t bytes = bigEndian(length, 2);
        if (bytes < 2) return {};
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            unsigned char f[5];
            if (!in.read(reinterpret_cast<char*>(f), 5)) return {};
            return {int(bigEndian(f + 3, 2)), int(bigEndian(f + 1, 2)), PictureFormat::jpeg};
        }
        if (!in.seekg(bytes - 2, std::ios::cur)) return {};
    }
}

PictureSize bmpSize(std::ifstream& in) {
    unsigned char head[26];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) || head[0] != 'B' || head[1] != 'M') return {};
    const auto littleEndian = [&](int at) {
        return int32_t(uint32_t(head[at]) | uint32_t(head[at + 1]) << 8 | uint32_t(head[at + 2]) << 16 |
                       uint32_t(head[at + 3]) << 24);
    };
    const int32_t w = littleEndian(18), h = littleEndian(22);  // a top-down picture has a negative height
    if (w == INT32_MIN || h == INT32_MIN) return {INT32_MAX, INT32_MAX, PictureFormat::bmp};
    return {w < 0 ? -w : w, h < 0 ? -h : h, PictureFormat::bmp};
}

}  // namespace

PictureSize pictureSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    const int first = in.peek();
    if (first == 0x89) return pngSize(in);
    if (first == 0xFF) return jpegSize(in);
    if (first == 'B') return bmpSize(in);
    return {};
}

bool withinPictureLimit(const std::string& path, PictureSize size) {
    if (size.format == PictureFormat::none) {
        diagnostic("ERROR: " + quotedPath(path) + ": not a PNG, JPEG or BMP picture\n");
        return false;
    }
    if (size.w <= maxPictureSide && size.h <= maxPictureSide) return true;
    const std::string side = std::to_string(maxPictureSide);
    diagnostic("ERROR: " + quotedPath(path) + ": the picture is " + std::to_string(size.w) + " by " + std::to_string(size.h) +
               " pixels, more than the " + side + " by " + side + " the game can draw\n");
    return false;
}

}  // namespace platform
