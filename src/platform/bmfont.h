// Bitmap-font text: a BMFont font with its page images, drawn glyph by glyph
// with kerning, per-line alignment, extra spacing and the current scale and
// rotation, and measured in font pixels. A font is shared: its alignment and
// spacing stay as the last drawer set them. Texts are UTF-8; a byte that is
// not part of a valid UTF-8 sequence stands for its Latin-1 character.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/bmfont_format.h"
#include "platform/draw.h"

namespace platform {

enum class TextAlign { left, centre, right };

// One glyph of a laid-out text: the top-left of its rectangle in unscaled
// font pixels from the point the text is drawn at.
struct GlyphPlacement {
    const BMFontChar* glyph = nullptr;
    int x = 0, y = 0;
};

class BitmapFont {
public:
    // `pages` holds one image per page file (null where a page failed to load).
    explicit BitmapFont(BMFontData data, std::vector<Image> pages = {});

    const BMFontData& data() const { return data_; }
    int lineHeight() const { return data_.lineHeight; }
    int base() const { return data_.base; }
    // What keeps the font from being drawn as it says: a page picture it
    // names that was not loaded, or a glyph outside its page picture; "" when
    // nothing does.
    std::string pageProblem() const;

    void setAlign(TextAlign align) { align_ = align; }
    TextAlign align() const { return align_; }
    // Extra pixels between glyphs of a line and between lines; may be negative.
    void setSpacing(int x, int y) { spacingX_ = x; spacingY_ = y; }
    int spacingX() const { return spacingX_; }
    int spacingY() const { return spacingY_; }

    const BMFontChar* glyph(uint32_t codePoint) const;  // null when the font lacks it
    int kerning(uint32_t first, uint32_t second) const;

    // Unscaled measures. Lines end at "\n"; "\r" is ignored. Characters the
    // font lacks take no room. Width: of the widest line. Height: every line
    // is lineHeight tall, with the extra vertical spacing between lines.
    int textWidth(std::string_view text) const;
    int textHeight(std::string_view text) const;

    // Every drawn glyph with its place, each line aligned on x = 0 by the
    // font's alignment, the first line's top at y = 0.
    std::vector<GlyphPlacement> layout(std::string_view text) const;
    // The same placements, one call each, without building a list.
    template <typename F>
    void forEachPlacement(std::string_view text, F f) const;

    // Draws at (x, y), the top of the text, with the renderer's current
    // colour, alpha, blend, scale and rotation (both about x, y).
    void draw(std::string_view text, float x, float y) const;

private:
    int lineWidth(std::string_view line) const;
    // Walks one line's glyphs from `pen`, calling f(glyph, pen) where each
    // starts, and returns the pen after the last. Measuring and placing both
    // walk through here, so a line's width is exactly where its glyphs end.
    template <typename F>
    int walkLine(std::string_view line, int pen, F f) const;

    BMFontData data_;
    std::vector<Image> pages_;
    std::unordered_map<uint32_t, size_t> glyphIndex_;
    std::unordered_map<uint64_t, int> kerning_;
    TextAlign align_ = TextAlign::left;
    int spacingX_ = 0, spacingY_ = 0;
};

using BitmapFontPtr = std::shared_ptr<BitmapFont>;

// Reads a .fnt file (no pages loaded); a missing or malformed file gives
// nothing and the reason in why, or else a diagnostic line on standard error.
std::optional<BMFontData> readBitmapFontFile(const std::string& path, std::string* why = nullptr);

// Reads a .fnt file and loads its pages from the .fnt's folder (the program
// folder when the path has none). A missing or malformed file gives null and
// the reason as readBitmapFontFile gives it; a page that fails to load
// leaves its glyphs undrawn.
BitmapFontPtr loadBitmapFont(const std::string& path, std::string* why = nullptr);

// The code point starting at byte i, moving i past it (see the top of
// bmfont.cpp for invalid bytes).
uint32_t nextCodePoint(std::string_view text, size_t& i);

// Calls f for each line of the text (without its "\n"). A line feed byte
// never occurs inside a UTF-8 sequence, so cutting at bytes is safe.
template <typename F>
void forEachLine(std::string_view text, F f) {
    for (;;) {
        size_t end = text.find('\n');
        f(text.substr(0, end));
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + 1);
    }
}

template <typename F>
int BitmapFont::walkLine(std::string_view line, int pen, F f) const {
    int count = 0;
    uint32_t previous = 0;
    for (size_t i = 0; i < line.size();) {
        uint32_t cp = nextCodePoint(line, i);
        if (cp == '\r') continue;
        const BMFontChar* g = glyph(cp);
        if (!g) continue;
        if (count++ > 0) pen += kerning(previous, cp) + spacingX_;
        f(*g, pen);
        pen += g->xadvance;
        previous = cp;
    }
    return pen;
}

template <typename F>
void BitmapFont::forEachPlacement(std::string_view text, F f) const {
    int top = 0;
    forEachLine(text, [&](std::string_view line) {
        int width = lineWidth(line);
        int start = align_ == TextAlign::centre ? -(width / 2) : align_ == TextAlign::right ? -width : 0;
        walkLine(line, start, [&](const BMFontChar& g, int pen) {
            if (g.width > 0 && g.height > 0) f(GlyphPlacement{&g, pen + g.xoffset, top + g.yoffset});
        });
        top += data_.lineHeight + spacingY_;
    });
}

// Code points of a UTF-8 text (see the top of this file for invalid bytes).
std::vector<uint32_t> decodeUtf8(std::string_view text);

}  // namespace platform
