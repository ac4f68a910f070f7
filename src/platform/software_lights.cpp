// Lights on the software renderer. SDL adds a tinted picture through a
// blitter that costs several nanoseconds a pixel, and a burst of sparks lays
// a hundred such pictures over one small area. Our own code adds them
// straight into the canvas's pixels; into any other target, it sums them in
// a kept texture and adds that once. Added light sums the same in any order,
// and a sum capped at full brightness caps the same.
#include "platform/software_lights.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/sdl_display.h"
#include "platform/software_modulation.h"
#include "platform/software_scratch.h"

namespace platform::detail {

namespace {

constexpr int kTile = 16;

// The sum of the lights so far: 0 where none fell. Tiles record where
// lights fell, so only those are added to the target and cleared again.
struct Sum {
    ScratchTexture texture;
    int tilesW = 0, tilesH = 0;
    std::vector<uint8_t> touched;
    std::vector<int> touchedTiles;
    uint32_t* pixels = nullptr;  // while the batch is open
    int pitch = 0;               // in pixels
    SDL_Rect reach{};            // the drawing target: the renderer clips the adds further
    bool direct = false;         // pixels are the canvas's own: no sum to add
};
Sum sum;

// The texture, at least w by h, with a tile record to match; a texture made
// anew is cleared whole at the batch's start.
bool makeSum(int w, int h) {
    if (!sum.texture.atLeast(w, h)) return false;
    if (!sum.texture.madeAnew()) return true;
    SDL_SetTextureBlendMode(sum.texture.texture(), SDL_BLENDMODE_ADD);
    sum.tilesW = (sum.texture.width() + kTile - 1) / kTile;
    sum.tilesH = (sum.texture.height() + kTile - 1) / kTile;
    sum.touched.assign(size_t(sum.tilesW) * size_t(sum.tilesH), 1);
    sum.touchedTiles.clear();
    for (int i = 0; i < sum.tilesW * sum.tilesH; ++i) sum.touchedTiles.push_back(i);
    return true;
}

SDL_Rect tileRect(int tile) {
    return SDL_Rect{tile % sum.tilesW * kTile, tile / sum.tilesW * kTile, kTile, kTile};
}

// The tiles the last batch added are cleared for this one.
void clearTouched() {
    const SDL_Rect whole{0, 0, sum.texture.width(), sum.texture.height()};
    for (int tile : sum.touchedTiles) {
        SDL_Rect r = tileRect(tile), part;
        if (SDL_IntersectRect(&r, &whole, &part))
            for (int y = part.y; y < part.y + part.h; ++y)
                std::memset(sum.pixels + size_t(y) * size_t(sum.pitch) + part.x, 0, size_t(part.w) * 4);
        sum.touched[size_t(tile)] = 0;
    }
    sum.touchedTiles.clear();
}

void touch(const SDL_Rect& area) {
    for (int ty = area.y / kTile; ty <= (area.y + area.h - 1) / kTile; ++ty)
        for (int tx = area.x / kTile; tx <= (area.x + area.w - 1) / kTile; ++tx) {
            int tile = ty * sum.tilesW + tx;
            if (sum.touched[size_t(tile)]) continue;
            sum.touched[size_t(tile)] = 1;
            sum.touchedTiles.push_back(tile);
        }
}

// Adds n light pixels, each channel times its tint, capped at full brightness.
void addRow(const uint32_t* light, uint32_t* to, int n, SDL_Color tint) {
    int x = 0;
#if defined(__SSE2__)
    // Four pixels at a time, as times() does one channel.
    const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi32(int(0xFF000000u));
    const __m128i factors = _mm_setr_epi16(tint.b, tint.g, tint.r, 0, tint.b, tint.g, tint.r, 0);
    auto tinted = [&](__m128i channels) { return timesEach(channels, factors); };
    for (; x + 4 <= n; x += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(light + x));
        __m128i added = _mm_packus_epi16(tinted(_mm_unpacklo_epi8(s, zero)), tinted(_mm_unpackhi_epi8(s, zero)));
        __m128i* at = reinterpret_cast<__m128i*>(to + x);
        _mm_storeu_si128(at, _mm_or_si128(_mm_adds_epu8(_mm_loadu_si128(at), added), opaque));
    }
#endif
    for (; x < n; ++x) {
        uint32_t s = light[x], d = to[x];
        uint32_t r = ((d >> 16) & 0xFF) + times((s >> 16) & 0xFF, tint.r);
        uint32_t g = ((d >> 8) & 0xFF) + times((s >> 8) & 0xFF, tint.g);
        uint32_t b = (d & 0xFF) + times(s & 0xFF, tint.b);
        to[x] = 0xFF000000u | std::min(r, 255u) << 16 | std::min(g, 255u) << 8 | std::min(b, 255u);
    }
}

// The canvas's own pixels take the lights as they come, after what the
// renderer queued below them.
void beginOnCanvas(SDL_Surface* canvas) {
    SDL_RenderFlush(renderer());
    sum.direct = true;
    sum.pixels = static_cast<uint32_t*>(canvas->pixels);
    sum.pitch = canvas->pitch / 4;
    sum.reach = drawingReach();
}

}  // namespace

bool beginLightsInSoftware() {
    if (!softwareRenderer() || targetPerVirtualX() != 1.0f || targetPerVirtualY() != 1.0f) return false;
    if (SDL_Surface* canvas = canvasPixels()) {
        beginOnCanvas(canvas);
        return true;
    }
    DisplaySize target = drawingTargetSize();
    if (target.w <= 0 || target.h <= 0 || !makeSum(target.w, target.h)) return false;
    void* pixels = nullptr;
    int pitch = 0;
    // Locking first lets the renderer finish the adds it queued from the last batch.
    if (SDL_LockTexture(sum.texture.texture(), nullptr, &pixels, &pitch) != 0) return false;
    sum.pixels = static_cast<uint32_t*>(pixels);
    sum.pitch = pitch / 4;
    clearTouched();
    sum.reach = SDL_Rect{0, 0, target.w, target.h};
    return true;
}

bool addLightInSoftware(ImageData& img, int frame, int x, int y, SDL_Color tint) {
    if (img.kept || img.pixels.size() != size_t(img.sheetW) * size_t(img.sheetH)) return false;
    SDL_Rect box{x, y, img.cellW, img.cellH}, part;
    if (tint.a == 0 || !SDL_IntersectRect(&box, &sum.reach, &part)) return true;
    const std::vector<uint32_t>& light = img.premultipliedPixels();
    SDL_Point cell = img.cellOrigin(frame);
    const SDL_Color faded{Uint8(times(tint.r, tint.a)), Uint8(times(tint.g, tint.a)), Uint8(times(tint.b, tint.a)), 255};
    for (int row = part.y; row < part.y + part.h; ++row) {
        size_t from = size_t(cell.y + row - y) * size_t(img.sheetW) + size_t(cell.x + part.x - x);
        addRow(light.data() + from, sum.pixels + size_t(row) * size_t(sum.pitch) + part.x, part.w, faded);
    }
    if (!sum.direct) touch(part);
    return true;
}

void endLightsInSoftware() {
    sum.pixels = nullptr;
    if (sum.direct) {
        sum.direct = false;
        return;
    }
    SDL_UnlockTexture(sum.texture.texture());
    // Each row of tiles is added in runs of neighbouring touched tiles.
    for (int ty = 0; ty < sum.tilesH; ++ty)
        for (int tx = 0; tx < sum.tilesW;) {
            if (!sum.touched[size_t(ty * sum.tilesW + tx)]) {
                ++tx;
                continue;
            }
            int first = tx;
            while (tx < sum.tilesW && sum.touched[size_t(ty * sum.tilesW + tx)]) ++tx;
            SDL_Rect run{first * kTile, ty * kTile, (tx - first) * kTile, kTile}, part;
            if (SDL_IntersectRect(&run, &sum.reach, &part)) SDL_RenderCopy(renderer(), sum.texture.texture(), &part, &part);
        }
}

}  // namespace platform::detail
