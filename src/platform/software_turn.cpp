// Turned pictures on the software renderer. SDL draws a textured triangle
// there through a scratch surface of the triangle's box, allocated and
// blended per triangle; sampling the whole picture ourselves into one kept
// texture and blending that once costs a fraction.
#include "platform/software_turn.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/sdl_display.h"
#include "platform/software_modulation.h"
#include "platform/software_scratch.h"

namespace platform::detail {

namespace {

ScratchTexture scratch;  // kept for every later picture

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

// One row's walk: source coordinates at the row's first pixel and their step right.
struct RowWalk {
    int64_t u, v, uRight, vRight;

    // Whether the pixel x of the row samples inside a w by h source.
    bool inside(int x, int w, int h) const {
        return uint64_t((u + x * uRight) >> 16) < uint64_t(w) && uint64_t((v + x * vRight) >> 16) < uint64_t(h);
    }
};

// The pixels of the row inside the source, from the first to one past the
// last (an empty run for none). A straight walk enters and leaves a box once, so the pixels inside
// are one run: estimated from where each coordinate crosses its edges, then
// settled pixel by pixel against the exact test.
std::pair<int, int> insideRun(const RowWalk& row, int srcW, int srcH, int boxW) {
    double lo = 0, hi = boxW - 1;
    auto narrow = [&](int64_t start, int64_t step, int size) {
        double end = double(int64_t(size) << 16);
        if (step == 0) {
            if (start < 0 || start >= int64_t(size) << 16) hi = -1;
            return;
        }
        double a = -double(start) / double(step), b = (end - double(start)) / double(step);
        lo = std::max(lo, std::min(a, b));
        hi = std::min(hi, std::max(a, b));
    };
    narrow(row.u, row.uRight, srcW);
    narrow(row.v, row.vRight, srcH);
    if (hi < lo) return {0, 0};
    int first = std::clamp(int(std::floor(lo)), 0, boxW - 1), last = std::clamp(int(std::ceil(hi)), 0, boxW - 1);
    while (first > 0 && row.inside(first - 1, srcW, srcH)) --first;
    while (first <= last && !row.inside(first, srcW, srcH)) ++first;
    while (last < boxW - 1 && row.inside(last + 1, srcW, srcH)) ++last;
    while (last >= first && !row.inside(last, srcW, srcH)) --last;
    return {first, std::max(first, last + 1)};
}

// n source pixels along the walk from (u, v), each passed through pixel, into out.
template <typename Pixel>
void copyRun(const uint32_t* first, size_t sheetW, int64_t u, int64_t v, const RowWalk& at, uint32_t* out,
             int n, Pixel pixel) {
    for (int x = 0; x < n; ++x, u += at.uRight, v += at.vRight)
        out[x] = pixel(first[size_t(v >> 16) * sheetW + size_t(u >> 16)]);
}

// Fills a box of w by h target pixels with the picture's pixels where the
// picture covers them and transparent black elsewhere.
void sample(const ImageData& img, const SDL_Rect& src, Walk walk, const Modulation& mod, int w, int h,
            uint32_t* out, int pitch) {
    const uint32_t* first = img.pixels.data() + size_t(src.y) * size_t(img.sheetW) + size_t(src.x);
    const size_t sheetW = size_t(img.sheetW);
    const bool plain = mod.plain();
    for (int y = 0; y < h; ++y, walk.u += walk.uDown, walk.v += walk.vDown) {
        uint32_t* row = out + size_t(y) * size_t(pitch);
        RowWalk at{walk.u, walk.v, walk.uRight, walk.vRight};
        auto [from, end] = insideRun(at, src.w, src.h, w);
        std::fill(row, row + from, 0u);
        int64_t u = at.u + from * at.uRight, v = at.v + from * at.vRight;
        if (plain)
            copyRun(first, sheetW, u, v, at, row + from, end - from, [](uint32_t p) { return p; });
        else
            copyRun(first, sheetW, u, v, at, row + from, end - from, [&mod](uint32_t p) { return mod.apply(p); });
        std::fill(row + end, row + w, 0u);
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
    SDL_Texture* tex = scratch.atLeast(box.w, box.h);
    SDL_Rect part{0, 0, box.w, box.h};
    void* pixels = nullptr;
    int pitch = 0;
    if (!tex || SDL_LockTexture(tex, &part, &pixels, &pitch) != 0) return false;
    const Modulation mod(tint, mode == SDL_BLENDMODE_NONE);
    sample(img, src, walk, mod, box.w, box.h, static_cast<uint32_t*>(pixels), pitch / 4);
    SDL_UnlockTexture(tex);
    SDL_SetTextureBlendMode(tex, mode == SDL_BLENDMODE_ADD ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer(), tex, &part, &box);
    return true;
}

}  // namespace platform::detail
