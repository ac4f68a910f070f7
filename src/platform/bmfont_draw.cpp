// Loading a bitmap font's pages and drawing its glyphs through the renderer.
#include <cmath>
#include <filesystem>
#include <numbers>

#include "platform/bmfont.h"

namespace platform {

BitmapFontPtr loadBitmapFont(const std::string& path) {
    auto data = readBitmapFontFile(path);
    if (!data) return nullptr;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::vector<Image> pages;
    for (const auto& page : data->pages)
        pages.push_back(loadImage((folder / page).string(), IMG_FILTER));
    return std::make_shared<BitmapFont>(std::move(*data), std::move(pages));
}

void BitmapFont::draw(std::string_view text, float x, float y) const {
    float sx, sy;
    getScale(sx, sy);
    // Each glyph's offset from the text's origin is scaled and rotated here;
    // the renderer then scales and rotates the glyph about its own top-left.
    float radians = getRotation() * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(radians), s = std::sin(radians);
    forEachPlacement(text, [&](const GlyphPlacement& placed) {
        const BMFontChar& g = *placed.glyph;
        if (g.page >= pages_.size() || !pages_[g.page]) return;
        float dx = placed.x * sx, dy = placed.y * sy;
        drawSubImageRect(pages_[g.page], x + dx * c - dy * s, y + dx * s + dy * c, g.width, g.height,
                         g.x, g.y, g.width, g.height);
    });
}

}  // namespace platform
