// FreeType does the rasterising and the outline stroking; the layers are
// composited here so a glyph's outline and shadow sit under its own fill.
#include "glyph_render.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <stdexcept>

namespace fontgen {
namespace {

// A coverage map (0..255) placed relative to the pen, y up as FreeType has it.
struct Coverage {
    // left is pixels from the pen to the bitmap's left edge; top is pixels from the baseline up to
    // its top row.
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<uint8_t> alpha;
    // The row is y + top, e.g. top 10 and y -10 give row 0; points outside the bitmap read 0, so
    // layers of different extents can be sampled over one shared box.
    uint8_t at(int x, int y) const {  // x, y in glyph space: x right, y down from top
        int cx = x - left, cy = y - (-top);
        if (cx < 0 || cy < 0 || cx >= width || cy >= height) return 0;
        return alpha[size_t(cy) * width + cx];
    }
};

// FT_Glyph_To_Bitmap with destroy 1 replaces and frees the glyph passed in, so callers hand over a
// copy; a positive shiftY moves the coverage down.
Coverage rasterise(FT_Glyph glyph, int shiftX = 0, int shiftY = 0) {
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0)
        throw std::runtime_error("cannot rasterise a glyph");
    auto* bmp = reinterpret_cast<FT_BitmapGlyph>(glyph);
    Coverage c;
    c.left = bmp->left + shiftX;
    c.top = bmp->top - shiftY;
    c.width = int(bmp->bitmap.width);
    c.height = int(bmp->bitmap.rows);
    c.alpha.resize(size_t(c.width) * c.height);
    // Rows are copied one at a time because FreeType's pitch may exceed the width.
    for (int y = 0; y < c.height; ++y)
        std::copy_n(bmp->bitmap.buffer + y * bmp->bitmap.pitch, c.width, c.alpha.begin() + y * c.width);
    FT_Done_Glyph(glyph);
    return c;
}

// Source-over of a straight-alpha colour with the given coverage onto a straight-alpha pixel.
void blendOver(uint8_t* dst, const Colour& colour, uint8_t coverage) {
    // Coverage scales the colour's alpha; e.g. opaque colour at coverage 128 on a transparent
    // pixel gives that colour at alpha 128.
    float sa = colour.a / 255.0f * coverage / 255.0f;
    // Zero coverage leaves the pixel untouched and avoids dividing by a zero oa when both sides
    // are transparent.
    if (sa <= 0) return;
    float da = dst[3] / 255.0f;
    float oa = sa + da * (1 - sa);
    const uint8_t src[3] = {colour.r, colour.g, colour.b};
    for (int i = 0; i < 3; ++i) {
        float v = (src[i] * sa + dst[i] * da * (1 - sa)) / oa;
        dst[i] = uint8_t(std::clamp(v + 0.5f, 0.0f, 255.0f));
    }
    dst[3] = uint8_t(std::clamp(oa * 255 + 0.5f, 0.0f, 255.0f));
}

}  // namespace

// stroker stays null unless the style has an outline; render() and the destructor test it.
struct GlyphRenderer::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    FontStyle style;
};

GlyphRenderer::GlyphRenderer(const std::string& fontFile, int pixelSize, const FontStyle& style)
    : impl_(std::make_unique<Impl>()) {
    impl_->style = style;
    if (FT_Init_FreeType(&impl_->library) != 0) throw std::runtime_error("cannot start FreeType");
    if (FT_New_Face(impl_->library, fontFile.c_str(), 0, &impl_->face) != 0)
        throw std::runtime_error(fontFile + ": cannot open the font");
    if (FT_Set_Pixel_Sizes(impl_->face, 0, FT_UInt(pixelSize)) != 0)
        throw std::runtime_error(fontFile + ": cannot set the pixel size");
    if (style.outlineWidth > 0) {
        FT_Stroker_New(impl_->library, &impl_->stroker);
        // The radius is in 26.6 fixed point, so width 2 becomes 128.
        FT_Stroker_Set(impl_->stroker, style.outlineWidth * 64, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
    }
}

GlyphRenderer::~GlyphRenderer() {
    if (impl_->stroker) FT_Stroker_Done(impl_->stroker);
    if (impl_->face) FT_Done_Face(impl_->face);
    if (impl_->library) FT_Done_FreeType(impl_->library);
}

bool GlyphRenderer::hasGlyph(uint32_t codePoint) const {
    // Character index 0 is the face's missing-glyph slot.
    return FT_Get_Char_Index(impl_->face, codePoint) != 0;
}

StyledGlyph GlyphRenderer::render(uint32_t codePoint) const {
    const FontStyle& style = impl_->style;
    FT_Face face = impl_->face;
    // FT_LOAD_NO_BITMAP forces an outline glyph, which stroking and FT_Glyph_To_Bitmap need.
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, codePoint), FT_LOAD_NO_BITMAP) != 0)
        throw std::runtime_error("cannot load glyph " + std::to_string(codePoint));
    FT_Glyph source;
    if (FT_Get_Glyph(face->glyph, &source) != 0) throw std::runtime_error("cannot copy a glyph");

    StyledGlyph out;
    out.codePoint = codePoint;
    // The outline widens the glyph; the extra advance keeps a glyph's outline off its neighbour's fill.
    out.advance = int((face->glyph->advance.x + 32) >> 6) + style.outlineWidth;

    std::vector<std::pair<Coverage, Colour>> layers;
    FT_Glyph copy;
    FT_Glyph_Copy(source, &copy);
    Coverage fill = rasterise(copy);
    // Without an outline body is just the fill.
    Coverage body = fill;  // the fill widened by the outline: what casts the shadow
    if (impl_->stroker) {
        FT_Glyph_Copy(source, &copy);
        // inside 0 returns the outside border, which covers the glyph plus the stroke radius and
        // so rasterises as one widened solid shape.
        FT_Glyph_StrokeBorder(&copy, impl_->stroker, 0, 1);
        body = rasterise(copy);
    }
    if (style.hasShadow()) {
        FT_Glyph_Copy(source, &copy);
        // The shadow follows the widened body when there is an outline, offset by the style's
        // shift.
        if (impl_->stroker) FT_Glyph_StrokeBorder(&copy, impl_->stroker, 0, 1);
        layers.push_back({rasterise(copy, style.shadowX, style.shadowY), style.shadow});
    }
    // Layers are back to front, shadow, outline, fill; blendOver applies them in this order so the
    // fill ends on top.
    if (impl_->stroker) layers.push_back({body, style.outline});
    layers.push_back({fill, style.fill});
    FT_Done_Glyph(source);

    // Union of the non-empty layers' boxes in glyph space, y down.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    for (const auto& [c, colour] : layers) {
        if (c.width == 0 || c.height == 0) continue;
        int cx0 = c.left, cy0 = -c.top, cx1 = c.left + c.width, cy1 = -c.top + c.height;
        if (!any) { x0 = cx0; y0 = cy0; x1 = cx1; y1 = cy1; any = true; continue; }
        x0 = std::min(x0, cx0); y0 = std::min(y0, cy0);
        x1 = std::max(x1, cx1); y1 = std::max(y1, cy1);
    }
    // When every layer is empty, as for a space, only the code point and advance are set.
    if (!any) return out;
    out.left = x0;
    out.top = -y0;
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.rgba.assign(size_t(out.width) * out.height * 4, 0);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            uint8_t* px = &out.rgba[(size_t(y) * out.width + x) * 4];
            // Output pixel (x, y) samples glyph-space point (x0 + x, y0 + y) in each layer.
            for (const auto& [c, colour] : layers) blendOver(px, colour, c.at(x0 + x, y0 + y));
        }
    return out;
}

int GlyphRenderer::kerning(uint32_t first, uint32_t second) const {
    FT_Face face = impl_->face;
    if (!FT_HAS_KERNING(face)) return 0;
    FT_Vector delta{0, 0};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, first), FT_Get_Char_Index(face, second),
                   FT_KERNING_DEFAULT, &delta);
    // Rounds 26.6 units to pixels half away from zero: 96 gives 2 and -96 gives -2.
    return int(delta.x >= 0 ? (delta.x + 32) >> 6 : -((-delta.x + 32) >> 6));
}

LineMetrics GlyphRenderer::metrics() const {
    const FT_Size_Metrics& m = impl_->face->size->metrics;
    int outline = impl_->style.outlineWidth;
    // Height and ascender round up to whole pixels; the outline adds its width above and below the
    // line height, and once to the base.
    return {int((m.height + 63) >> 6) + 2 * outline, int((m.ascender + 63) >> 6) + outline};
}

std::string GlyphRenderer::faceName() const {
    // A missing family name gives an empty string, and the style name is appended unless it is
    // "Book".
    std::string name = impl_->face->family_name ? impl_->face->family_name : "";
    if (impl_->face->style_name && std::string(impl_->face->style_name) != "Book")
        name += std::string(" ") + impl_->face->style_name;
    return name;
}

bool GlyphRenderer::bold() const { return (impl_->face->style_flags & FT_STYLE_FLAG_BOLD) != 0; }
bool GlyphRenderer::italic() const { return (impl_->face->style_flags & FT_STYLE_FLAG_ITALIC) != 0; }

}  // namespace fontgen
