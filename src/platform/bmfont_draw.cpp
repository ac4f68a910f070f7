// Loading a bitmap font's pages and drawing its glyphs through the renderer.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "platform/bmfont.h"
#include "platform/diagnostics.h"
#include "platform/drawn_texts.h"

namespace platform {

BitmapFontPtr loadBitmapFont(const std::string& path, std::string* why) {
    auto data = readBitmapFontFile(path, why);
    if (!data) return nullptr;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::vector<Image> pages;
    for (const auto& page : data->pages)
        pages.push_back(loadImage((folder / page).string(), IMG_FILTER));
    return std::make_shared<BitmapFont>(std::move(*data), std::move(pages));
}

std::string BitmapFont::pageProblem() const {
    for (size_t n = 0; n < data_.pages.size(); ++n)
        if (n >= pages_.size() || !pages_[n]) return "its page picture " + shortenedPath(data_.pages[n]) + " cannot be loaded";
    for (const BMFontChar& g : data_.chars) {
        const Image& page = pages_[g.page];
        if (!glyphInside(g, imageWidth(page), imageHeight(page)))
            return glyphOutside(g, data_.pages[g.page], imageWidth(page), imageHeight(page));
    }
    return "";
}

void BitmapFont::draw(std::string_view text, float x, float y) const {
    float sx, sy;
    getScale(sx, sy);
    // Each glyph's offset from the text's origin is scaled and rotated here;
    // the renderer then scales and rotates the glyph about its own top-left.
    float radians = getRotation() * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(radians), s = std::sin(radians);
    // The rectangle the glyphs cover, kept only for a checker that asks and
    // only for a text that can be seen.
    bool noting = drawnTextsRecorded() && getAlpha() > 0.0f;
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    auto cover = [&](float px, float py) {
        left = std::min(left, px);
        right = std::max(right, px);
        top = std::min(top, py);
        bottom = std::max(bottom, py);
    };
    forEachPlacement(text, [&](const GlyphPlacement& placed) {
        const BMFontChar& g = *placed.glyph;
        if (g.page >= pages_.size() || !pages_[g.page]) return;
        float dx = placed.x * sx, dy = placed.y * sy;
        float gx = x + dx * c - dy * s, gy = y + dx * s + dy * c;
        drawSubImageRect(pages_[g.page], gx, gy, g.width, g.height, g.x, g.y, g.width, g.height);
        if (!noting) return;
        float w = g.width * sx, h = g.height * sy;
        cover(gx, gy);
        cover(gx + w * c, gy + w * s);
        cover(gx - h * s, gy + h * c);
        cover(gx + w * c - h * s, gy + w * s + h * c);
    });
    if (noting && left <= right) noteDrawnText(text, left, top, right, bottom, y + float(data_.base) * sy * c);
}

}  // namespace platform
