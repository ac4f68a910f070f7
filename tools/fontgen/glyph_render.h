// Renders styled glyphs (shadow, outline, fill) of one TrueType face at one pixel size.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "font_list.h"

namespace fontgen {

// One finished glyph: RGBA pixels (not premultiplied) and its placement
// relative to the pen position on the baseline (y grows downwards).
struct StyledGlyph {
    uint32_t codePoint = 0;
    int width = 0, height = 0;
    int left = 0;      // x of the picture's left edge from the pen
    int top = 0;       // y of the picture's top edge above the baseline
    int advance = 0;   // pen movement after the glyph, pixels
    std::vector<uint8_t> rgba;  // width * height * 4
};

struct LineMetrics {
    int lineHeight = 0;  // distance between two lines
    int base = 0;        // from the line's top to the baseline
};

class GlyphRenderer {
public:
    // Throws std::runtime_error naming the file when the face cannot be opened.
    GlyphRenderer(const std::string& fontFile, int pixelSize, const FontStyle& style);
    ~GlyphRenderer();
    GlyphRenderer(const GlyphRenderer&) = delete;
    GlyphRenderer& operator=(const GlyphRenderer&) = delete;

    bool hasGlyph(uint32_t codePoint) const;
    StyledGlyph render(uint32_t codePoint) const;
    // Kerning between two code points in whole pixels; 0 when the font has none.
    int kerning(uint32_t first, uint32_t second) const;
    LineMetrics metrics() const;
    std::string faceName() const;
    bool bold() const;
    bool italic() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace fontgen
