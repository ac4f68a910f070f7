// Reads the font description file into font entries, rejecting anything it does not understand.
#include "font_list.h"

#include <charconv>
#include <sstream>

namespace fontgen {
namespace {

// The whole string must be a decimal integer: "12" passes, "12px" and "" fail, "-3" parses.
bool parseInt(const std::string& s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// "ff8000" gives v = 0xff8000, shifted and given alpha 0xff to 0xff8000ff, which becomes r 255, g
// 128, b 0, a 255; any other length or non-hex text fails.
bool parseColour(const std::string& s, Colour& out) {
    if (s.size() != 6 && s.size() != 8) return false;
    uint32_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 16);
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    if (s.size() == 6) v = (v << 8) | 0xff;
    out = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    return true;
}

// getline drops a trailing empty piece, so "2,ff0000," gives two parts and "" gives none; the
// value-count checks in applyStyle reject those.
std::vector<std::string> splitAt(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, sep)) parts.push_back(part);
    return parts;
}

// Applies one key=value style word; returns an error text or empty on success.
std::string applyStyle(const std::string& word, FontStyle& style) {
    // Each key needs its exact number of comma-separated values, e.g. "outline=2,000000" sets
    // width 2 and opaque black.
    auto eq = word.find('=');
    if (eq == std::string::npos) return "expected key=value, got \"" + word + "\"";
    std::string key = word.substr(0, eq);
    auto values = splitAt(word.substr(eq + 1), ',');
    if (key == "fill" && values.size() == 1 && parseColour(values[0], style.fill)) return {};
    // Outline width is limited to 0 to 16 pixels.
    if (key == "outline" && values.size() == 2 && parseInt(values[0], style.outlineWidth) &&
        style.outlineWidth >= 0 && style.outlineWidth <= 16 && parseColour(values[1], style.outline))
        return {};
    // Shadow offsets are limited to -16 to 16 in each direction.
    if (key == "shadow" && values.size() == 3 && parseInt(values[0], style.shadowX) &&
        parseInt(values[1], style.shadowY) && style.shadowX >= -16 && style.shadowX <= 16 &&
        style.shadowY >= -16 && style.shadowY <= 16 && parseColour(values[2], style.shadow))
        return {};
    return "bad style \"" + word + "\"";
}

// glyph=C,HEX: one printable ASCII character drawn as another code point.
bool applyGlyph(const std::string& word, std::map<uint32_t, uint32_t>& drawnAs) {
    // rfind(key, 0) tests for the "glyph=" prefix; a word without it returns false and goes on to
    // applyStyle.
    const std::string key = "glyph=";
    if (word.rfind(key, 0) != 0) return false;
    auto values = splitAt(word.substr(key.size()), ',');
    uint32_t source = 0;
    // The character must be printable ASCII from '!' to '~'; a space cannot be remapped.
    if (values.size() != 2 || values[0].size() != 1 || values[0][0] <= ' ' || values[0][0] > '~') return false;
    auto [end, ec] = std::from_chars(values[1].data(), values[1].data() + values[1].size(), source, 16);
    // The code point must be 1 to 10FFFF hex; a bad glyph word also returns false and is then
    // reported by applyStyle as a bad style.
    if (ec != std::errc() || end != values[1].data() + values[1].size() || source == 0 || source > 0x10ffff)
        return false;
    // A later glyph word for the same character replaces the earlier mapping.
    drawnAs[uint32_t(values[0][0])] = source;
    return true;
}

}  // namespace

// Line numbers count every line, skipped ones included, so errors match the file as written.
std::optional<std::vector<FontEntry>> parseFontList(const std::string& text, const std::string& fileName,
                                                   std::string& error) {
    std::vector<FontEntry> fonts;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        FontEntry entry;
        std::string size;
        // A line with no words or whose first word starts with '#' is skipped; a successful read
        // guarantees name is not empty.
        if (!(words >> entry.name) || entry.name[0] == '#') continue;
        auto fail = [&](const std::string& why) {
            error = fileName + " line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        if (!(words >> entry.fontFile >> size)) return fail("expected NAME FONTFILE SIZE");
        // Sizes outside 4 to 256 pixels are rejected.
        if (!parseInt(size, entry.pixelSize) || entry.pixelSize < 4 || entry.pixelSize > 256)
            return fail("bad pixel size \"" + size + "\"");
        if (entry.name.find('/') != std::string::npos) return fail("a font name has no folder");
        for (std::string word; words >> word;) {
            if (applyGlyph(word, entry.drawnAs)) continue;
            std::string why = applyStyle(word, entry.style);
            if (!why.empty()) return fail(why);
        }
        // The whole line is checked before the name is compared, exactly and case-sensitively,
        // with every earlier entry.
        for (const auto& other : fonts)
            if (other.name == entry.name) return fail("font \"" + entry.name + "\" listed twice");
        fonts.push_back(entry);
    }
    return fonts;
}

}  // namespace fontgen
