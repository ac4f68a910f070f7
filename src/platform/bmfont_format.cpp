// Reads the BMFont binary blocks with every length checked against what is
// left of the file, so a damaged font is refused instead of read past its end.
#include "platform/bmfont_format.h"

#include "platform/diagnostics.h"

namespace platform {
namespace {

// Block type ids as stored in each block header; any other id is skipped unread by parseBMFont.
enum BlockType : uint8_t { kInfo = 1, kCommon = 2, kPages = 3, kChars = 4, kKerning = 5 };
// A char record is 20 bytes: id (4), x, y, width, height (2 each), xoffset, yoffset, xadvance (2
// each), page and channel (1 each); a kerning record is two ids (4 each) and an amount (2).
constexpr size_t kCharSize = 20;
constexpr size_t kKerningSize = 10;
constexpr size_t kInfoFixedSize = 14;   // before the face name
constexpr size_t kCommonMinSize = 11;   // version 2 ends here; version 3 adds the channel bytes

// Reads little-endian values at at + offset without checking bounds, so each caller keeps its
// reads inside a block whose size parseBMFont has already checked against the file.
struct Reader {
    std::string_view bytes;
    size_t at = 0;
    uint8_t u8(size_t offset) const { return uint8_t(bytes[at + offset]); }
    // For example, bytes 0x34 0x12 give 0x1234; s16 takes the same 16 bits as signed.
    uint16_t u16(size_t offset) const { return uint16_t(u8(offset) | (u8(offset + 1) << 8)); }
    int16_t s16(size_t offset) const { return int16_t(u16(offset)); }
    uint32_t u32(size_t offset) const { return u16(offset) | (uint32_t(u16(offset + 2)) << 16); }
};

bool readInfo(Reader r, size_t size, BMFontData& font, std::string& error) {
    if (size < kInfoFixedSize) {
        error = "info block too short";
        return false;
    }
    font.fontSize = r.s16(0);
    uint8_t flags = r.u8(2);
    font.smooth = flags & 0x80;
    font.unicode = flags & 0x40;
    font.italic = flags & 0x20;
    font.bold = flags & 0x10;
    font.outline = r.u8(13);
    // The face name runs from byte 14 to the first NUL, or to the block's end when it has none.
    std::string_view name = r.bytes.substr(r.at + kInfoFixedSize, size - kInfoFixedSize);
    font.faceName = std::string(name.substr(0, name.find('\0')));
    return true;
}

// The page count goes out separately because the pages block may come before or after this one;
// checkConsistency compares the two once every block is read.
bool readCommon(Reader r, size_t size, BMFontData& font, size_t& pageCount, std::string& error) {
    if (size < kCommonMinSize) {
        error = "common block too short";
        return false;
    }
    font.lineHeight = r.u16(0);
    font.base = r.u16(2);
    font.pageWidth = r.u16(4);
    font.pageHeight = r.u16(6);
    pageCount = r.u16(8);
    return true;
}

// Names sit NUL-terminated back to back; a last name without a NUL is still kept, and an empty
// block yields no pages.
void readPages(Reader r, size_t size, BMFontData& font) {
    font.pages.clear();
    std::string_view names = r.bytes.substr(r.at, size);
    while (!names.empty()) {
        size_t end = names.find('\0');
        font.pages.emplace_back(names.substr(0, end));
        if (end == std::string_view::npos) break;
        names.remove_prefix(end + 1);
    }
}

bool readChars(Reader r, size_t size, BMFontData& font, std::string& error) {
    if (size % kCharSize != 0) {
        error = "chars block size is not a multiple of 20";
        return false;
    }
    // Clearing first makes a repeated block replace the earlier one rather than add to it.
    font.chars.clear();
    // r is a copy, so stepping r.at here leaves the caller's position alone; a 60-byte block gives
    // three glyphs.
    for (size_t i = 0; i < size / kCharSize; ++i, r.at += kCharSize)
        font.chars.push_back({r.u32(0), r.u16(4), r.u16(6), r.u16(8), r.u16(10), r.s16(12), r.s16(14),
                              r.s16(16), r.u8(18), r.u8(19)});
    return true;
}

bool readKernings(Reader r, size_t size, BMFontData& font, std::string& error) {
    if (size % kKerningSize != 0) {
        error = "kerning block size is not a multiple of 10";
        return false;
    }
    font.kernings.clear();
    for (size_t i = 0; i < size / kKerningSize; ++i, r.at += kKerningSize)
        font.kernings.push_back({r.u32(0), r.u32(4), r.s16(8)});
    return true;
}

// The blocks must fit together: every glyph on a listed page, inside it.
bool checkConsistency(const BMFontData& font, size_t pageCount, std::string& error) {
    if (font.pages.size() != pageCount) {
        error = "common block announces " + std::to_string(pageCount) + " pages, pages block names " +
                std::to_string(font.pages.size());
        return false;
    }
    // Page indices are checked before the rectangles, since glyphOutside below reads
    // font.pages[c.page] and needs that index in range.
    for (const auto& c : font.chars)
        if (c.page >= font.pages.size()) {
            error = "character " + std::to_string(c.id) + " lies on missing page " + std::to_string(c.page);
            return false;
        }
    for (const auto& c : font.chars)
        if (!glyphInside(c, font.pageWidth, font.pageHeight)) {
            error = glyphOutside(c, font.pages[c.page], font.pageWidth, font.pageHeight);
            return false;
        }
    return true;
}

}  // namespace

bool glyphInside(const BMFontChar& glyph, int pageWidth, int pageHeight) {
    if (glyph.width == 0 || glyph.height == 0) return true;  // never drawn
    // The fields widen to int, so a 10-wide glyph at x 250 on a 256-wide page reaches 260 and
    // fails.
    return glyph.x + glyph.width <= pageWidth && glyph.y + glyph.height <= pageHeight;
}

std::string glyphOutside(const BMFontChar& glyph, const std::string& page, int pageWidth, int pageHeight) {
    return "character " + std::to_string(glyph.id) + " (" + std::to_string(glyph.width) + "x" +
           std::to_string(glyph.height) + " at " + std::to_string(glyph.x) + "," + std::to_string(glyph.y) +
           ") lies outside its page " + shortenedPath(page) + " of " + std::to_string(pageWidth) + "x" +
           std::to_string(pageHeight);
}

std::optional<BMFontData> parseBMFont(std::string_view bytes, std::string& error) {
    // Four bytes at least: the "BMF" tag and the version byte.
    if (bytes.size() < 4 || bytes.substr(0, 3) != "BMF") {
        error = "not a BMFont binary file";
        return std::nullopt;
    }
    BMFontData font;
    font.version = uint8_t(bytes[3]);
    if (font.version != 2 && font.version != 3) {
        error = "unsupported BMFont version " + std::to_string(font.version);
        return std::nullopt;
    }
    Reader r{bytes, 4};
    size_t pageCount = 0;
    // One flag per block id 0 to 5, indexed by type.
    bool seen[6] = {};
    while (r.at < bytes.size()) {
        // A header is one type byte and a 32-bit size.
        if (bytes.size() - r.at < 5) {
            error = "truncated block header";
            return std::nullopt;
        }
        uint8_t type = r.u8(0);
        size_t size = r.u32(1);
        r.at += 5;
        // Compared with what is left rather than as r.at + size, so a huge size cannot wrap
        // around.
        if (size > bytes.size() - r.at) {
            error = "block " + std::to_string(type) + " runs past the end of the file";
            return std::nullopt;
        }
        bool ok = true;
        switch (type) {
            case kInfo: ok = readInfo(r, size, font, error); break;
            case kCommon: ok = readCommon(r, size, font, pageCount, error); break;
            case kPages: readPages(r, size, font); break;
            case kChars: ok = readChars(r, size, font, error); break;
            case kKerning: ok = readKernings(r, size, font, error); break;
            default: break;  // a block of a later version: skipped
        }
        if (!ok) return std::nullopt;
        // The bound keeps unknown ids, up to 255, out of the six flags.
        if (type < 6) seen[type] = true;
        r.at += size;
    }
    // Info and kerning blocks may be absent; the font then keeps default info fields and no
    // kerning.
    for (uint8_t required : {kCommon, kPages, kChars})
        if (!seen[required]) {
            error = "block " + std::to_string(required) + " is missing";
            return std::nullopt;
        }
    if (!checkConsistency(font, pageCount, error)) return std::nullopt;
    return font;
}

}  // namespace platform
