// The AngelCode BMFont binary format (versions 2 and 3): parsing only, no
// drawing, so it can be checked and fuzzed without a display.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct BMFontChar {
    uint32_t id = 0;  // Unicode code point
    uint16_t x = 0, y = 0, width = 0, height = 0;  // rectangle on its page
    int16_t xoffset = 0, yoffset = 0;  // from the pen and from the line's top
    int16_t xadvance = 0;
    uint8_t page = 0;
    uint8_t channel = 0;
};

struct BMFontKerning {
    uint32_t first = 0, second = 0;
    int16_t amount = 0;
};

struct BMFontData {
    int version = 0;
    // info block
    int fontSize = 0;
    bool smooth = false, unicode = false, italic = false, bold = false;
    int outline = 0;
    std::string faceName;
    // common block
    int lineHeight = 0;
    int base = 0;
    int pageWidth = 0, pageHeight = 0;
    std::vector<std::string> pages;  // page image files, relative to the .fnt's folder
    std::vector<BMFontChar> chars;  // in file order
    std::vector<BMFontKerning> kernings;
};

// Whether a glyph that is drawn lies wholly inside a page of that size; the
// reason when it does not.
bool glyphInside(const BMFontChar& glyph, int pageWidth, int pageHeight);
std::string glyphOutside(const BMFontChar& glyph, const std::string& page, int pageWidth, int pageHeight);

// Parses a whole .fnt file. A truncated or malformed file gives nothing and
// a one-line reason in `error`.
std::optional<BMFontData> parseBMFont(std::string_view bytes, std::string& error);

}  // namespace platform
