// The drawing state (colour, alpha, blend, rotation, scale) and the calls that
// draw images, rectangles, lines and ovals with it in logical coordinates.
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/image_data.h"
#include "platform/sdl_display.h"
#include "platform/software_blend.h"
#include "platform/software_tint.h"
#include "platform/software_turn.h"

namespace platform {

namespace {

struct DrawState {
    int r = 255, g = 255, b = 255;
    float alpha = 1.0f;
    int blend = BLEND_ALPHA;
    float rotation = 0.0f;
    float scaleX = 1.0f, scaleY = 1.0f;
};
DrawState state;

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

Uint8 alphaByte() { return Uint8(std::lround(std::clamp(state.alpha, 0.0f, 1.0f) * 255.0f)); }

SDL_BlendMode sdlBlend(bool opaqueImage = false) {
    // An opaque picture drawn fully opaque covers what is below: no blending to do.
    bool covers = opaqueImage && alphaByte() == 255 &&
                  (state.blend == BLEND_ALPHA || state.blend == BLEND_MASK);
    if (covers) return SDL_BLENDMODE_NONE;
    switch (state.blend) {
        case BLEND_SOLID: return SDL_BLENDMODE_NONE;
        case BLEND_LIGHT: return SDL_BLENDMODE_ADD;
        case BLEND_SHADE: return SDL_BLENDMODE_MOD;
        default: return SDL_BLENDMODE_BLEND;  // mask and alpha
    }
}

void prepareShapeState(SDL_Renderer* r) {
    SDL_SetRenderDrawBlendMode(r, sdlBlend());
    SDL_SetRenderDrawColor(r, Uint8(state.r), Uint8(state.g), Uint8(state.b), alphaByte());
}

// Fully transparent in a mode that only adds or blends: nothing would change.
bool invisible() { return alphaByte() == 0 && state.blend != BLEND_SOLID && state.blend != BLEND_SHADE; }

// A point given relative to (x, y), scaled and rotated about (x, y), in real pixels.
SDL_FPoint transformed(float x, float y, float dx, float dy) {
    float sx = dx * state.scaleX, sy = dy * state.scaleY;
    float c = std::cos(state.rotation * kDegToRad), s = std::sin(state.rotation * kDegToRad);
    return detail::toTarget(x + sx * c - sy * s, y + sx * s + sy * c);
}

// A rotated picture: sampled by our own code on a software renderer, else as
// two textured triangles the renderer draws straight, where a rotated copy
// would go through a scratch surface.
void drawRotated(SDL_Texture* tex, const ImageData& img, const SDL_Rect& src, float x, float y,
                 float w, float h, float hx, float hy) {
    SDL_Color c = detail::drawingTint();
    SDL_FPoint corners[4] = {transformed(x, y, -hx, -hy), transformed(x, y, w - hx, -hy),
                             transformed(x, y, w - hx, h - hy), transformed(x, y, -hx, h - hy)};
    if (detail::drawTurnedInSoftware(img, src, {corners[0], corners[1], corners[3]}, c, sdlBlend(img.opaque)))
        return;
    float tw = float(img.sheetW), th = float(img.sheetH);
    float u0 = float(src.x) / tw, v0 = float(src.y) / th;
    float u1 = float(src.x + src.w) / tw, v1 = float(src.y + src.h) / th;
    SDL_Vertex v[4] = {{corners[0], c, {u0, v0}},
                       {corners[1], c, {u1, v0}},
                       {corners[2], c, {u1, v1}},
                       {corners[3], c, {u0, v1}}};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(detail::renderer(), tex, v, 4, order, 6);
}

// A one-pixel picture stretched over an area is that pixel's colour, tinted:
// filling the area spares a software renderer its stretch through scratch surfaces.
void fillWithPixel(uint32_t argb, const SDL_FRect& area, bool opaque) {
    auto channel = [](uint32_t p, int shift, int tint) { return Uint8(int((p >> shift) & 0xFF) * tint / 255); };
    SDL_Renderer* r = detail::renderer();
    SDL_SetRenderDrawBlendMode(r, sdlBlend(opaque));
    SDL_SetRenderDrawColor(r, channel(argb, 16, state.r), channel(argb, 8, state.g), channel(argb, 0, state.b),
                           channel(argb, 24, alphaByte()));
    SDL_RenderFillRectF(r, &area);
}

// A smooth picture drawn one to one at whole pixels looks the same sampled
// nearest, which a software GL rasterizer shades far faster. So its texture
// starts nearest and turns smooth for good at the first draw that needs it.
// The change is not queued with the draws, so those queued are sent first.
void smoothUnlessExact(ImageData& img, SDL_Texture* tex, bool exact) {
    if (exact || img.smoothing || !(img.flags & IMG_FILTER)) return;
    SDL_RenderFlush(detail::renderer());
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    img.smoothing = true;
}

bool wholePixels(const SDL_FRect& dst, const SDL_Rect& src) {
    return dst.w == float(src.w) && dst.h == float(src.h) && dst.x == std::floor(dst.x) &&
           dst.y == std::floor(dst.y);
}

// Draws src of the image so that it covers w by h virtual pixels (before the
// current scale), with (hx, hy) of that area placed at (x, y) and the rotation
// about that point. Negative scales mirror through SDL's flip.
void drawTexturePart(ImageData& img, const SDL_Rect& src, float x, float y, float w, float h,
                     float hx, float hy) {
    SDL_Texture* tex = img.currentTexture();
    if (!tex || src.w <= 0 || src.h <= 0 || invisible()) return;
    SDL_SetTextureBlendMode(tex, sdlBlend(img.opaque));
    if (state.rotation != 0.0f) {
        smoothUnlessExact(img, tex, false);
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        drawRotated(tex, img, src, x, y, w, h, hx, hy);
        return;
    }
    SDL_SetTextureColorMod(tex, Uint8(state.r), Uint8(state.g), Uint8(state.b));
    SDL_SetTextureAlphaMod(tex, alphaByte());
    float kx = detail::targetPerVirtualX(), ky = detail::targetPerVirtualY();
    float ax = std::fabs(state.scaleX), ay = std::fabs(state.scaleY);
    float handleX = (state.scaleX < 0 ? w - hx : hx) * ax * kx;
    float handleY = (state.scaleY < 0 ? h - hy : hy) * ay * ky;
    SDL_FPoint at = detail::toTarget(x, y);
    SDL_FRect dst{at.x - handleX, at.y - handleY, w * ax * kx, h * ay * ky};
    if (src.w == 1 && src.h == 1) {
        fillWithPixel(img.pixels[size_t(src.y) * size_t(img.sheetW) + size_t(src.x)], dst, img.opaque);
        return;
    }
    int flip = (state.scaleX < 0 ? SDL_FLIP_HORIZONTAL : 0) | (state.scaleY < 0 ? SDL_FLIP_VERTICAL : 0);
    if (!flip && sdlBlend(img.opaque) == SDL_BLENDMODE_BLEND &&
        detail::blendInSoftware(img, src, dst, detail::drawingTint()))
        return;
    smoothUnlessExact(img, tex, wholePixels(dst, src));
    tex = detail::tintedInSoftware(img, tex, src, dst.w * dst.h, detail::drawingTint(), sdlBlend(img.opaque));
    SDL_FPoint center{handleX, handleY};
    SDL_RenderCopyExF(detail::renderer(), tex, &src, &dst, 0, &center, SDL_RendererFlip(flip));
}

SDL_Rect cellRect(const ImageData& img, int frame) {
    SDL_Point at = img.cellOrigin(frame);
    return SDL_Rect{at.x, at.y, img.cellW, img.cellH};
}

}  // namespace

namespace detail {
SDL_Color drawingTint() { return SDL_Color{Uint8(state.r), Uint8(state.g), Uint8(state.b), alphaByte()}; }
}  // namespace detail

void setColor(int r, int g, int b) {
    state.r = std::clamp(r, 0, 255);
    state.g = std::clamp(g, 0, 255);
    state.b = std::clamp(b, 0, 255);
}

void getColor(int& r, int& g, int& b) {
    r = state.r;
    g = state.g;
    b = state.b;
}

void setAlpha(float a) { state.alpha = a; }
float getAlpha() { return state.alpha; }
void setBlend(int mode) { state.blend = mode; }
int getBlend() { return state.blend; }
void setRotation(float degrees) { state.rotation = degrees; }
float getRotation() { return state.rotation; }

void setScale(float sx, float sy) {
    state.scaleX = sx;
    state.scaleY = sy;
}

void getScale(float& sx, float& sy) {
    sx = state.scaleX;
    sy = state.scaleY;
}

void drawImage(const Image& img, float x, float y, int frame) {
    if (!img || !img->validFrame(frame)) return;
    drawTexturePart(*img, cellRect(*img, frame), x, y, float(img->cellW), float(img->cellH),
                    img->handleX, img->handleY);
}

void drawImageRect(const Image& img, float x, float y, float w, float h, int frame) {
    if (!img || !img->validFrame(frame)) return;
    drawTexturePart(*img, cellRect(*img, frame), x, y, w, h, img->handleX * w / float(img->cellW),
                    img->handleY * h / float(img->cellH));
}

void drawSubImageRect(const Image& img, float x, float y, float w, float h, float sx, float sy,
                      float sw, float sh, int frame) {
    if (!img || !img->validFrame(frame) || sw <= 0 || sh <= 0) return;
    SDL_Rect cell = cellRect(*img, frame);
    SDL_Rect want{cell.x + int(sx), cell.y + int(sy), int(sw), int(sh)}, src;
    if (!SDL_IntersectRect(&want, &cell, &src)) return;
    drawTexturePart(*img, src, x, y, w, h, img->handleX * w / sw, img->handleY * h / sh);
}

void drawRect(float x, float y, float w, float h, bool filled) {
    SDL_Renderer* r = detail::renderer();
    if (!r) return;
    prepareShapeState(r);
    SDL_FPoint corners[5] = {transformed(x, y, 0, 0), transformed(x, y, w, 0),
                             transformed(x, y, w, h), transformed(x, y, 0, h)};
    corners[4] = corners[0];
    if (!filled) {
        SDL_RenderDrawLinesF(r, corners, 5);
        return;
    }
    if (state.rotation == 0.0f) {
        float x0 = std::min(corners[0].x, corners[2].x), y0 = std::min(corners[0].y, corners[2].y);
        SDL_FRect area{x0, y0, std::fabs(corners[2].x - corners[0].x),
                       std::fabs(corners[2].y - corners[0].y)};
        SDL_RenderFillRectF(r, &area);
        return;
    }
    SDL_Color c = detail::drawingTint();
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{corners[i], c, SDL_FPoint{0, 0}};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, nullptr, v, 4, order, 6);
}

void drawLine(float x1, float y1, float x2, float y2) {
    SDL_Renderer* r = detail::renderer();
    if (!r) return;
    prepareShapeState(r);
    SDL_FPoint a = detail::toTarget(x1, y1), b = detail::toTarget(x2, y2);
    SDL_RenderDrawLineF(r, a.x, a.y, b.x, b.y);
}

void drawOval(float x, float y, float w, float h) {
    SDL_Renderer* r = detail::renderer();
    if (!r) return;
    prepareShapeState(r);
    constexpr int kSegments = 48;
    SDL_Color c = detail::drawingTint();
    std::array<SDL_Vertex, kSegments + 1> v;
    std::array<int, kSegments * 3> order;
    v[0] = SDL_Vertex{transformed(x, y, w * 0.5f, h * 0.5f), c, SDL_FPoint{0, 0}};
    for (int i = 0; i < kSegments; ++i) {
        float t = 2.0f * 3.14159265358979f * float(i) / kSegments;
        v[i + 1] = SDL_Vertex{transformed(x, y, w * 0.5f * (1 + std::cos(t)), h * 0.5f * (1 + std::sin(t))),
                              c, SDL_FPoint{0, 0}};
        order[i * 3] = 0;
        order[i * 3 + 1] = i + 1;
        order[i * 3 + 2] = (i + 1) % kSegments + 1;
    }
    SDL_RenderGeometry(r, nullptr, v.data(), int(v.size()), order.data(), int(order.size()));
}

}  // namespace platform
