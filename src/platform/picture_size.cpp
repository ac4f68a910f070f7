// A picture's format from its first bytes, its size from its PNG or BMP
// header or its JPEG frame header, and a JPEG's count of scans.
#include "platform/picture_size.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {

uint32_t bigEndian(const unsigned char* b, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | b[i];
    return v;
}

const unsigned char* at(std::string_view bytes, size_t pos, size_t count) {
    if (pos > bytes.size() || bytes.size() - pos < count) return nullptr;
    return reinterpret_cast<const unsigned char*>(bytes.data()) + pos;
}

PictureSize pngSize(std::string_view bytes) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const unsigned char* head = at(bytes, 0, 24);
    if (!head || std::memcmp(head, signature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return {};
    const uint32_t w = bigEndian(head + 16, 4), h = bigEndian(head + 20, 4);
    if (w > uint32_t(INT32_MAX) || h > uint32_t(INT32_MAX)) return {INT32_MAX, INT32_MAX, PictureFormat::png};
    return {int(w), int(h), PictureFormat::png};
}

// The segments are walked up to the first frame header (SOF0 to SOF15, less
// the table markers C4, C8 and CC that share the range).
PictureSize jpegSize(std::string_view bytes) {
    const unsigned char* start = at(bytes, 0, 2);
    if (!start || start[0] != 0xFF || start[1] != 0xD8) return {};
    for (size_t pos = 2;;) {
        const unsigned char* fill = at(bytes, pos++, 1);
        if (!fill || *fill != 0xFF) return {};
        const unsigned char* marker = nullptr;
        while ((marker = at(bytes, pos++, 1)) && *marker == 0xFF) {}
        if (!marker) return {};
        if (*marker == 0x01 || (*marker >= 0xD0 && *marker <= 0xD7)) continue;  // no length follows
        if (*marker == 0xD9 || *marker == 0xDA) return {};  // the end or the scan, without a frame header
        const unsigned char* length = at(bytes, pos, 2);
        if (!length || bigEndian(length, 2) < 2) return {};
        const bool frame = *marker >= 0xC0 && *marker <= 0xCF && *marker != 0xC4 && *marker != 0xC8 && *marker != 0xCC;
        if (frame) {
            const unsigned char* f = at(bytes, pos + 2, 5);
            if (!f) return {};
            return {int(bigEndian(f + 3, 2)), int(bigEndian(f + 1, 2)), PictureFormat::jpeg};
        }
        pos += bigEndian(length, 2);
    }
}

// The width and height follow the header's size: 16-bit in the small header
// of 12 bytes, 32-bit in the larger ones.
PictureSize bmpSize(std::string_view bytes) {
    const unsigned char* head = at(bytes, 0, 26);
    if (!head || head[0] != 'B' || head[1] != 'M') return {};
    const auto littleEndian = [&](int from, int count) {
        uint32_t v = 0;
        for (int i = count - 1; i >= 0; --i) v = v << 8 | head[from + i];
        return v;
    };
    if (littleEndian(14, 4) == 12) return {int(littleEndian(18, 2)), int(littleEndian(20, 2)), PictureFormat::bmp};
    const int32_t w = int32_t(littleEndian(18, 4)), h = int32_t(littleEndian(22, 4));  // a top-down picture has a negative height
    if (w == INT32_MIN || h == INT32_MIN) return {INT32_MAX, INT32_MAX, PictureFormat::bmp};
    return {w < 0 ? -w : w, h < 0 ? -h : h, PictureFormat::bmp};
}

}  // namespace

// A marker is 0xFF, any fill bytes 0xFF and a code other than 0, so what
// stands between segments, a scan's coded bytes among them, is passed over
// to the next. The codes from C0 up but the restart markers lead a segment
// of their own length, at least its length field; the codes below C0 stand
// alone, as the decoder takes them while it seeks a restart marker.
int jpegScans(std::string_view bytes) {
    int scans = 0;
    for (size_t pos = 2;;) {
        const size_t fill = bytes.find('\xFF', pos);
        const size_t code = fill == std::string_view::npos ? fill : bytes.find_first_not_of('\xFF', fill);
        if (code == std::string_view::npos) return scans;
        const unsigned char marker = static_cast<unsigned char>(bytes[code]);
        pos = code + 1;
        if (marker == 0xD9) return scans;
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xD8)) continue;
        const unsigned char* length = at(bytes, pos, 2);
        if (!length) return scans;
        scans += marker == 0xDA;
        pos += std::max<uint32_t>(bigEndian(length, 2), 2);
    }
}

PictureSize pictureSize(std::string_view bytes) {
    if (bytes.empty()) return {};
    switch (static_cast<unsigned char>(bytes[0])) {
        case 0x89: return pngSize(bytes);
        case 0xFF: return jpegSize(bytes);
        case 'B': return bmpSize(bytes);
        default: return {};
    }
}

}  // namespace platform
