// Bitmap-font layout and measuring; nothing here touches the renderer, so the
// text geometry can be checked without a display (drawing: bmfont_draw.cpp).
#include "platform/bmfont.h"
#include "platform/diagnostics.h"

#include <algorithm>
#include <iostream>

#include "platform/files.h"

namespace platform {
namespace {

// Packs a kerning pair into one map key: first in the high 32 bits, second in the low 32.
uint64_t pairKey(uint32_t first, uint32_t second) { return (uint64_t(first) << 32) | second; }

// Length of the valid UTF-8 sequence at s[i] and its code point; 0 when invalid.
size_t utf8Sequence(std::string_view s, size_t i, uint32_t& cp) {
    auto byte = [&](size_t k) { return uint8_t(s[i + k]); };
    uint8_t b0 = byte(0);
    // The lead byte fixes the length: F0 to F4 start four bytes, E0 to EF three, C2 to DF two;
    // bytes below C2 give 0.
    size_t len = b0 >= 0xf0 && b0 <= 0xf4 ? 4 : b0 >= 0xe0 ? 3 : b0 >= 0xc2 && b0 < 0xe0 ? 2 : 0;
    if (len == 0 || i + len > s.size()) return 0;
    // Keeps the lead byte's payload bits: 0x7f >> len leaves 5 bits for two bytes, 4 for three and
    // 3 for four.
    cp = b0 & (0x7f >> len);
    for (size_t k = 1; k < len; ++k) {
        if ((byte(k) & 0xc0) != 0x80) return 0;
        cp = (cp << 6) | (byte(k) & 0x3f);
    }
    static const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms, values past U+10FFFF and surrogates; C2 80 gives 0x80, the smallest
    // two-byte value, but E0 80 80 gives 0, below 0x800, and is refused.
    if (cp < smallest[len] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return 0;
    return len;
}

}  // namespace

uint32_t nextCodePoint(std::string_view text, size_t& i) {
    uint32_t cp = uint8_t(text[i]);
    size_t len = cp < 0x80 ? 1 : utf8Sequence(text, i, cp);
    // An invalid or truncated sequence yields its lead byte alone as a Latin-1 character, so
    // decoding always advances one byte at least and never fails.
    if (len == 0) {
        cp = uint8_t(text[i]);
        len = 1;
    }
    i += len;
    return cp;
}

std::vector<uint32_t> decodeUtf8(std::string_view text) {
    std::vector<uint32_t> out;
    // Each byte yields at most one code point, so reserving the byte count is enough.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) out.push_back(nextCodePoint(text, i));
    return out;
}

BitmapFont::BitmapFont(BMFontData data, std::vector<Image> pages)
    : data_(std::move(data)), pages_(std::move(pages)) {
    // A glyph id or kerning pair listed twice keeps its last entry in file order.
    for (size_t i = 0; i < data_.chars.size(); ++i) glyphIndex_[data_.chars[i].id] = i;
    for (const auto& k : data_.kernings) kerning_[pairKey(k.first, k.second)] = k.amount;
}

const BMFontChar* BitmapFont::glyph(uint32_t codePoint) const {
    auto it = glyphIndex_.find(codePoint);
    return it == glyphIndex_.end() ? nullptr : &data_.chars[it->second];
}

int BitmapFont::kerning(uint32_t first, uint32_t second) const {
    auto it = kerning_.find(pairKey(first, second));
    return it == kerning_.end() ? 0 : it->second;
}

int BitmapFont::lineWidth(std::string_view line) const {
    return walkLine(line, 0, [](const BMFontChar&, int) {});
}

int BitmapFont::textWidth(std::string_view text) const {
    int widest = 0;
    forEachLine(text, [&](std::string_view line) { widest = std::max(widest, lineWidth(line)); });
    return widest;
}

int BitmapFont::textHeight(std::string_view text) const {
    // Counts line feeds: a text with two of them is three lines, and the empty text is still one
    // line tall.
    int lines = 1 + int(std::count(text.begin(), text.end(), '\n'));
    return lines * data_.lineHeight + (lines - 1) * spacingY_;
}

std::vector<GlyphPlacement> BitmapFont::layout(std::string_view text) const {
    std::vector<GlyphPlacement> out;
    forEachPlacement(text, [&](const GlyphPlacement& placed) { out.push_back(placed); });
    return out;
}

std::optional<BMFontData> readBitmapFontFile(const std::string& path, std::string* why) {
    std::string error;
    const auto bytes = readBytes(path, dataFileLimit, &error);
    std::optional<BMFontData> data;
    if (bytes) data = parseBMFont(*bytes, error);
    if (data) return data;
    // The reason goes to the caller when it asks for it, else to standard error, never both.
    if (why) *why = error;
    else diagnosticToErr("bitmap font " + path + ": " + error + "\n");
    return data;
}

}  // namespace platform
