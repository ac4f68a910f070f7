// See-through pictures on the software renderer. SDL blends a picture with
// an alpha channel at about two nanoseconds a pixel, more when it is tinted,
// and a busy day lays a dozen speech bubbles and many smaller pictures over
// the town. Our own code blends four pixels at a time straight into the
// canvas, from the picture's colours kept multiplied by their alpha.
#include "platform/software_blend.h"

#include <cstdint>

#include "platform/sdl_display.h"
#include "platform/software_modulation.h"

namespace platform::detail {

namespace {

// n premultiplied pixels over the target: each channel times its factor in
// k (the tint already faded), the alpha times the fade, and the target
// showing through by what is left of the alpha.
void blendRow(const uint32_t* from, uint32_t* to, int n, SDL_Color k) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    const __m128i factors = _mm_setr_epi16(k.b, k.g, k.r, k.a, k.b, k.g, k.r, k.a);
    auto over = [&](__m128i s, __m128i d) {
        __m128i top = timesEach(s, factors);
        __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(top, 0xFF), 0xFF);
        return _mm_add_epi16(top, timesEach(d, _mm_sub_epi16(full, alpha)));
    };
    // Most pictures are largely opaque or clear: four such pixels are copied or skipped.
    const bool plain = k.r == 255 && k.g == 255 && k.b == 255 && k.a == 255;
    const __m128i alphas = _mm_set1_epi32(int(0xFF000000u));
    auto all = [](__m128i same) { return _mm_movemask_epi8(same) == 0xFFFF; };
    for (; x + 4 <= n; x += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        if (all(_mm_cmpeq_epi32(s, zero))) continue;
        __m128i* at = reinterpret_cast<__m128i*>(to + x);
        if (plain && all(_mm_cmpeq_epi32(_mm_and_si128(s, alphas), alphas))) {
            _mm_storeu_si128(at, s);
            continue;
        }
        __m128i d = _mm_loadu_si128(at);
        __m128i lo = over(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        __m128i hi = over(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(at, _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < n; ++x) {
        uint32_t s = from[x], d = to[x];
        uint32_t alpha = times(s >> 24, k.a), rest = 255 - alpha;
        auto channel = [&](int shift, uint32_t factor) {
            return (times((s >> shift) & 0xFF, factor) + times((d >> shift) & 0xFF, rest)) << shift;
        };
        to[x] = channel(24, k.a) | channel(16, k.r) | channel(8, k.g) | channel(0, k.b);
    }
}

}  // namespace

bool blendInSoftware(ImageData& img, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color tint) {
    SDL_Surface* canvas = canvasPixels();
    if (!canvas || img.kept || dst.w != float(src.w) || dst.h != float(src.h) ||
        img.pixels.size() != size_t(img.sheetW) * size_t(img.sheetH))
        return false;
    const SDL_Rect box{int(dst.x), int(dst.y), src.w, src.h}, reach = drawingReach();
    SDL_Rect part;
    if (tint.a == 0 || !SDL_IntersectRect(&box, &reach, &part)) return true;
    // What the renderer queued lies below this picture.
    SDL_RenderFlush(renderer());
    const std::vector<uint32_t>& from = img.premultipliedPixels();
    const SDL_Color k{Uint8(times(tint.r, tint.a)), Uint8(times(tint.g, tint.a)), Uint8(times(tint.b, tint.a)), tint.a};
    auto* pixels = static_cast<uint8_t*>(canvas->pixels);
    for (int row = part.y; row < part.y + part.h; ++row) {
        size_t at = size_t(src.y + row - box.y) * size_t(img.sheetW) + size_t(src.x + part.x - box.x);
        auto* to = reinterpret_cast<uint32_t*>(pixels + size_t(row) * size_t(canvas->pitch)) + part.x;
        blendRow(from.data() + at, to, part.w, k);
    }
    return true;
}

}  // namespace platform::detail
