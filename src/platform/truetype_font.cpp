// Rendering a TrueType font through SDL_ttf into one glyph page laid out in
// rows; each glyph keeps the font's full line height, so offsets stay 0.
#include "platform/diagnostics.h"
#include "platform/truetype_font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/files.h"
#include "platform/named_in.h"

namespace platform {

namespace {

// Glyphs are packed in rows no wider than this; the page grows downward instead, so its height
// depends on the font and pixel size.
constexpr int pageWidth = 1024;
// The loop counter is 16-bit so that `ch <= 255` can become false; an 8-bit counter would wrap
// from 255 to 0 and never end.
constexpr uint16_t firstChar = 32, lastChar = 255;

struct Glyph {
    uint16_t id;
    SDL_Surface* surface;  // ARGB8888
    int advance;
};

// Characters the font lacks, or whose metrics or rendering fail, are skipped. Each kept surface is
// converted to ARGB8888 so packPage can copy 4 bytes per pixel. packPage then owns and frees the
// surfaces.
std::vector<Glyph> renderGlyphs(TTF_Font* font) {
    std::vector<Glyph> glyphs;
    const SDL_Color white{255, 255, 255, 255};
    for (uint16_t ch = firstChar; ch <= lastChar; ++ch) {
        int minx, maxx, miny, maxy, advance;
        if (!TTF_GlyphIsProvided(font, ch) ||
            TTF_GlyphMetrics(font, ch, &minx, &maxx, &miny, &maxy, &advance) != 0)
            continue;
        // Rendered in white, so the glyph's shape lies in its alpha channel.
        SDL_Surface* drawn = TTF_RenderGlyph_Blended(font, ch, white);
        if (!drawn) continue;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(drawn);
        if (argb) glyphs.push_back({ch, argb, advance});
    }
    return glyphs;
}

// Places every glyph on the page (rows left to right) and copies its pixels.
Pixmap packPage(std::vector<Glyph>& glyphs, BMFontData& data) {
    int x = 0, y = 0, rowHeight = 0;
    for (const Glyph& g : glyphs) {
        // Wraps to a new row below the tallest glyph of the row just filled, plus a one-pixel gap:
        // after glyphs 18 and 20 high, the next row starts at y + 21.
        if (x + g.surface->w > pageWidth) x = 0, y += rowHeight + 1, rowHeight = 0;
        BMFontChar c;
        c.id = g.id;
        c.x = uint16_t(x), c.y = uint16_t(y);
        c.width = uint16_t(g.surface->w), c.height = uint16_t(g.surface->h);
        c.xadvance = int16_t(g.advance);
        data.chars.push_back(c);
        // Keeps the same one-pixel gap between glyphs side by side.
        x += g.surface->w + 1;
        rowHeight = std::max(rowHeight, g.surface->h);
    }
    // The last row's top plus its height, and at least 1 when no glyph was kept.
    Pixmap page = createPixmap(pageWidth, std::max(1, y + rowHeight));
    // chars[i] belongs to glyphs[i] because the first loop pushed one char per glyph in order.
    // This holds only while data.chars starts empty, as it does from renderTrueTypeFont.
    for (size_t i = 0; i < glyphs.size(); ++i) {
        SDL_Surface* s = glyphs[i].surface;
        for (int row = 0; row < s->h; ++row)
            std::memcpy(&page.pixels[size_t(data.chars[i].y + row) * pageWidth + data.chars[i].x],
                        static_cast<const uint8_t*>(s->pixels) + size_t(row) * size_t(s->pitch),
                        size_t(s->w) * 4);
        SDL_FreeSurface(s);
    }
    data.pageWidth = page.w;
    data.pageHeight = page.h;
    return page;
}

}  // namespace

BitmapFontPtr renderTrueTypeFont(const std::string& path, int pixelSize) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        diagnosticf("TrueType fonts unavailable: %s\n", TTF_GetError());
        return nullptr;
    }
    if (std::string why; !platform::isReadableFile(path, platform::mediaFileLimit, &why)) {
        diagnostic("Cannot load the font " + shortenedPath(path) + ": " + why + namedIn() + "\n");
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        diagnostic("Cannot load the font " + shortenedPath(path) + ": " + oneLine(TTF_GetError()) + namedIn() + "\n");
        return nullptr;
    }
    BMFontData data;
    data.fontSize = pixelSize;
    data.smooth = true;
    data.lineHeight = TTF_FontLineSkip(font);
    data.base = TTF_FontAscent(font);
    std::vector<Glyph> glyphs = renderGlyphs(font);
    // The font can close here: the glyph surfaces are separate copies and the metrics are already
    // read.
    TTF_CloseFont(font);
    Pixmap page = packPage(glyphs, data);
    data.pages = {path};
    return std::make_shared<BitmapFont>(std::move(data),
                                        std::vector<Image>{imageFromPixmap(page, IMG_FILTER)});
}

}  // namespace platform
