// fontgen: renders the fonts listed in a font description file into BMFont
// binary files with PNG pages. Usage: fontgen LISTFILE OUTDIR [NAME...]
// (no names: every listed font). Errors end with "ERROR: " on standard error.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "atlas.h"
#include "bmfont_write.h"
#include "font_list.h"
#include "glyph_render.h"
#include "png_write.h"

namespace fs = std::filesystem;
using namespace fontgen;

namespace {

// Two pixels of empty space between glyphs in the atlas, also written to the font file's info
// block.
constexpr int kSpacing = 2;  // keeps smooth scaling from sampling a neighbouring glyph

// Latin-1's printable characters: ASCII 32 to 126 and 160 to 255.
std::vector<uint32_t> characterSet() {
    // The set holds 191 code points in ascending order, 95 in the first run and 96 in the second.
    // makeFont walks it twice for kerning, so it makes 191 × 191 lookups per font.
    std::vector<uint32_t> set;
    for (uint32_t c = 32; c <= 126; ++c) set.push_back(c);
    for (uint32_t c = 160; c <= 255; ++c) set.push_back(c);
    return set;
}

void writeFile(const fs::path& path, const std::string& bytes) {
    // The bytes go to PATH.tmp and are renamed onto PATH only after the flush succeeds. An
    // interruption before that point leaves whatever PATH already held untouched.
    fs::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        // A stream that failed to open also fails the flush, so both cases throw the same error.
        if (!out.flush()) throw std::runtime_error(path.string() + ": cannot write");
    }
    fs::rename(temp, path);
}

std::string pageFileName(const std::string& font, int page, int pageCount) {
    std::string number = std::to_string(page);
    // Page numbers are zero-padded to the width of the highest index. With 12 pages the width is 2
    // and page 3 becomes NAME_03.png; a single page gives NAME_0.png.
    size_t digits = std::to_string(pageCount - 1).size();  // equal-length names, as the format wants
    return font + "_" + std::string(digits - number.size(), '0') + number + ".png";
}

// The face's code point drawn for character c.
uint32_t drawnFor(const FontEntry& entry, uint32_t c) {
    auto it = entry.drawnAs.find(c);
    return it == entry.drawnAs.end() ? c : it->second;
}

void makeFont(const FontEntry& entry, const fs::path& outDir) {
    GlyphRenderer renderer(entry.fontFile, entry.pixelSize, entry.style);
    std::vector<StyledGlyph> glyphs;
    for (uint32_t c : characterSet()) {
        // drawnAs lets a character be drawn with another glyph of the face. A missing drawn glyph
        // stops the whole font rather than leaving a gap.
        uint32_t drawn = drawnFor(entry, c);
        if (!renderer.hasGlyph(drawn))
            throw std::runtime_error(entry.fontFile + " has no glyph for character " + std::to_string(drawn));
        glyphs.push_back(renderer.render(drawn));
        // The record keeps the character, not the glyph that drew it, so the output maps each
        // listed code point to its picture.
        glyphs.back().codePoint = c;
    }
    std::vector<std::pair<int, int>> sizes;
    for (const auto& g : glyphs) sizes.push_back({g.width, g.height});
    // The loop below reads atlas.places by the same index as sizes, pairing glyphs[i] with
    // places[i].
    AtlasLayout atlas = packGlyphs(sizes, kSpacing);

    LineMetrics line = renderer.metrics();
    // Every page starts as all-zero (transparent) pixels, and only glyph rectangles are
    // overwritten.
    std::vector<std::vector<uint8_t>> pages(size_t(atlas.pageCount),
                                            std::vector<uint8_t>(size_t(atlas.pageWidth) * atlas.pageHeight * 4, 0));
    std::vector<CharRecord> chars;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const StyledGlyph& g = glyphs[i];
        const Placement& at = atlas.places[i];
        // Row y of the glyph, width*4 bytes, lands on page row at.y + y, starting at byte (row *
        // pageWidth + at.x) * 4.
        for (int y = 0; y < g.height; ++y)
            std::copy_n(g.rgba.begin() + size_t(y) * g.width * 4, g.width * 4,
                        pages[size_t(at.page)].begin() + (size_t(at.y + y) * atlas.pageWidth + at.x) * 4);
        // g.top is measured upward from the baseline, so the offset from the line's top is base -
        // top. With base 20 and top 15, the glyph starts 5 px below the line's top.
        chars.push_back({g.codePoint, at.x, at.y, g.width, g.height, g.left, line.base - g.top, g.advance, at.page});
    }

    std::vector<KerningRecord> kernings;
    // Kerning is looked up on the drawn glyphs but stored under the characters. Zero amounts are
    // dropped, so only pairs the face actually kerns are stored.
    for (uint32_t a : characterSet())
        for (uint32_t b : characterSet())
            if (int amount = renderer.kerning(drawnFor(entry, a), drawnFor(entry, b)))
                kernings.push_back({a, b, amount});

    std::vector<std::string> pageFiles;
    for (int p = 0; p < atlas.pageCount; ++p) {
        pageFiles.push_back(pageFileName(entry.name, p, atlas.pageCount));
        std::string error;
        if (!writePng((outDir / pageFiles.back()).string(), atlas.pageWidth, atlas.pageHeight,
                      pages[size_t(p)], error))
            throw std::runtime_error(error);
    }
    FontFileInfo info{entry.pixelSize, renderer.bold(), renderer.italic(), kSpacing,
                      entry.style.outlineWidth, renderer.faceName(), line.lineHeight, line.base,
                      atlas.pageWidth, atlas.pageHeight};
    // The .fnt file is written only after every page, so a page that fails to write throws before
    // any new descriptor is produced.
    writeFile(outDir / (entry.name + ".fnt"), encodeBMFont(info, pageFiles, chars, kernings));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: fontgen LISTFILE OUTDIR [NAME...]\n";
        // Exit code 2 means wrong usage, and 1 means an error caught from a thrown exception.
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) throw std::runtime_error(std::string(argv[1]) + ": cannot read");
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        auto fonts = parseFontList(text.str(), argv[1], error);
        if (!fonts) throw std::runtime_error(error);
        fs::create_directories(argv[2]);
        // Every requested name is checked before any font is made, so one unknown name fails the
        // run before any font is written.
        std::vector<std::string> wanted(argv + 3, argv + argc);
        for (const auto& name : wanted)
            if (std::none_of(fonts->begin(), fonts->end(), [&](const FontEntry& f) { return f.name == name; }))
                throw std::runtime_error(std::string(argv[1]) + ": no font named \"" + name + "\"");
        for (const auto& entry : *fonts)
            if (wanted.empty() || std::count(wanted.begin(), wanted.end(), entry.name))
                makeFont(entry, argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "ERROR: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
