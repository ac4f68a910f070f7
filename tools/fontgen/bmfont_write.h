// Serialises a font's metrics, pages, glyphs and kerning as a BMFont binary file, version 3.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace fontgen {

struct FontFileInfo {
    int fontSize = 0;
    bool bold = false, italic = false;
    int spacing = 0;  // pixels between glyphs on a page
    int outline = 0;
    std::string faceName;
    int lineHeight = 0, base = 0;
    int pageWidth = 0, pageHeight = 0;
};

struct CharRecord {
    uint32_t id = 0;
    int x = 0, y = 0, width = 0, height = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0;
    int page = 0;
};

struct KerningRecord {
    uint32_t first = 0, second = 0;
    int amount = 0;
};

// Chars and kernings are written in the order given; the caller sorts them.
std::string encodeBMFont(const FontFileInfo& info, const std::vector<std::string>& pageFiles,
                         const std::vector<CharRecord>& chars, const std::vector<KerningRecord>& kernings);

}  // namespace fontgen
