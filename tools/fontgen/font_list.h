// The font description file: one font per line, with its source, size and style.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fontgen {

struct Colour {
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

struct FontStyle {
    Colour fill;
    int outlineWidth = 0;  // pixels; 0: no outline
    Colour outline{0, 0, 0, 255};
    int shadowX = 0, shadowY = 0;  // offset in pixels; both 0: no shadow
    Colour shadow{0, 0, 0, 255};
    bool hasShadow() const { return shadowX != 0 || shadowY != 0; }
};

struct FontEntry {
    std::string name;      // output name without ".fnt"
    std::string fontFile;  // TrueType source
    int pixelSize = 0;
    FontStyle style;
    std::map<uint32_t, uint32_t> drawnAs;  // character -> the face's code point drawn for it
};

// Each line: NAME FONTFILE SIZE [fill=RRGGBB[AA]] [outline=WIDTH,RRGGBB[AA]]
// [shadow=DX,DY,RRGGBB[AA]] [glyph=C,HEX...]. glyph=C,HEX draws the character C
// with the face's glyph for the code point HEX (a sign the text cannot spell,
// such as a tick, under a letter the data can). Blank lines and lines starting with '#' are skipped.
// On a malformed line returns nothing and sets error to a message naming the line.
std::optional<std::vector<FontEntry>> parseFontList(const std::string& text, const std::string& fileName,
                                                   std::string& error);

}  // namespace fontgen
