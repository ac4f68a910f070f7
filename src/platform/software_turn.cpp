// Turned pictures on the software renderer. SDL draws a textured triangle
// there through a scratch surface of the triangle's box, allocated and
// blended per triangle; sampling the whole picture ourselves into one kept
// texture and blending that once costs a fraction.
#include "platform/software_turn.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/sdl_display.h"

namespace platform::detail {

namespace {

SDL_Texture* scratch = nullptr;
int scratchW = 0, scratchH = 0;
uint32_t scratchGeneration = 0;

// The scratch texture, grown to hold at least w by h; kept for every later picture.
SDL_Texture* scratchFor(int w, int h) {
    if (scratchGeneration != rendererGeneration()) scratch = nullptr;  // freed with its renderer
    if (scratch && w <= scratchW && h <= scratchH) return scratch;
    if (scratch) SDL_DestroyTexture(scratch);
    auto roundUp = [](int v) { return (v + 63) & ~63; };
    scratchW = std::max(scratchW, roundUp(w));
    scratchH = std::max(scratchH, roundUp(h));
    scratch = SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                scratchW, scratchH);
    scratchGeneration = rendererGeneration();
    return scratch;
}

// A channel times a modulation, both 0..255, over 255.
uint32_t times(uint32_t channel, uint32_t mod) {
    uint32_t x = channel * mod;
    return (x + 1 + (x >> 8)) >> 8;
}

struct Modulation {
    uint32_t r, g, b, a;
    bool solid;  // copied without blending: every covered pixel replaces the target's

    bool plain() const { return r == 255 && g == 255 && b == 255 && a == 255 && !solid; }

    uint32_t apply(uint32_t p) const {
        uint32_t alpha = solid ? 255 : times(p >> 24, a);
        return alpha << 24 | times((p >> 16) & 0xFF, r) << 16 | times((p >> 8) & 0xFF, g) << 8 |
               times(p & 0xFF, b);
    }
};

// Source coordinates of target pixel centres, in 16.16 fixed point: at the box's
// top-left pixel, and their steps one pixel right and one pixel down.
struct Walk {
    int64_t u, v, uRight, vRight, uDown, vDown;
};

constexpr double kOne = 65536.0;

// False for a picture squeezed to a line, which covers no pixel.
bool walkFrom(const SDL_Rect& src, const TurnedCorners& at, SDL_Point boxCorner, Walk& walk) {
    double ex = (at.topRight.x - at.topLeft.x) / src.w, ey = (at.topRight.y - at.topLeft.y) / src.w;
    double fx = (at.bottomLeft.x - at.topLeft.x) / src.h, fy = (at.bottomLeft.y - at.topLeft.y) / src.h;
    double det = ex * fy - ey * fx;
    if (std::fabs(det) < 1e-9) return false;
    double dx = boxCorner.x + 0.5 - at.topLeft.x, dy = boxCorner.y + 0.5 - at.topLeft.y;
    walk.u = std::llround((dx * fy - dy * fx) / det * kOne);
    walk.v = std::llround((ex * dy - ey * dx) / det * kOne);
    walk.uRight = std::llround(fy / det * kOne);
    walk.vRight = std::llround(-ey / det * kOne);
    walk.uDown = std::llround(-fx / det * kOne);
    walk.vDown = std::llround(ex / det * kOne);
    return true;
}

// Fills a box of w by h target pixels with the picture's pixels where the
// picture covers them and transparent black elsewhere.
void sample(const ImageData& img, const SDL_Rect& src, Walk walk, const Modulation& mod, int w, int h,
            uint32_t* out, int pitch) {
    const uint32_t* first = img.pixels.data() + size_t(src.y) * size_t(img.sheetW) + size_t(src.x);
    bool plain = mod.plain();
    for (int y = 0; y < h; ++y, walk.u += walk.uDown, walk.v += walk.vDown) {
        uint32_t* row = out + size_t(y) * size_t(pitch);
        int64_t u = walk.u, v = walk.v;
        for (int x = 0; x < w; ++x, u += walk.uRight, v += walk.vRight) {
            uint64_t su = uint64_t(u >> 16), sv = uint64_t(v >> 16);
            if (su >= uint64_t(src.w) || sv >= uint64_t(src.h)) {
                row[x] = 0;
                continue;
            }
            uint32_t p = first[sv * size_t(img.sheetW) + su];
            row[x] = plain ? p : mod.apply(p);
        }
    }
}

// The target pixels the parallelogram may touch, within the drawing target.
SDL_Rect boxOf(const TurnedCorners& at) {
    float xs[4] = {at.topLeft.x, at.topRight.x, at.bottomLeft.x, at.topRight.x + at.bottomLeft.x - at.topLeft.x};
    float ys[4] = {at.topLeft.y, at.topRight.y, at.bottomLeft.y, at.topRight.y + at.bottomLeft.y - at.topLeft.y};
    auto [x0, x1] = std::minmax_element(xs, xs + 4);
    auto [y0, y1] = std::minmax_element(ys, ys + 4);
    DisplaySize target = drawingTargetSize();
    int left = std::max(0, int(std::floor(*x0))), top = std::max(0, int(std::floor(*y0)));
    int right = std::min(target.w, int(std::ceil(*x1))), bottom = std::min(target.h, int(std::ceil(*y1)));
    return SDL_Rect{left, top, right - left, bottom - top};
}

}  // namespace

bool drawTurnedInSoftware(const ImageData& img, const SDL_Rect& src, const TurnedCorners& at,
                          SDL_Color tint, SDL_BlendMode mode) {
    if (mode == SDL_BLENDMODE_MOD || !softwareRenderer()) return false;
    SDL_Rect box = boxOf(at);
    Walk walk;
    if (box.w <= 0 || box.h <= 0 || !walkFrom(src, at, SDL_Point{box.x, box.y}, walk)) return true;
    SDL_Texture* tex = scratchFor(box.w, box.h);
    SDL_Rect part{0, 0, box.w, box.h};
    void* pixels = nullptr;
    int pitch = 0;
    if (!tex || SDL_LockTexture(tex, &part, &pixels, &pitch) != 0) return false;
    Modulation mod{tint.r, tint.g, tint.b, tint.a, mode == SDL_BLENDMODE_NONE};
    sample(img, src, walk, mod, box.w, box.h, static_cast<uint32_t*>(pixels), pitch / 4);
    SDL_UnlockTexture(tex);
    SDL_SetTextureBlendMode(tex, mode == SDL_BLENDMODE_ADD ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer(), tex, &part, &box);
    return true;
}

}  // namespace platform::detail
