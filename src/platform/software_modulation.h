// Inside the platform layer only: a tint and fade worked into a picture's
// pixels by our own code, for the software renderer, where SDL's own tinting
// blitter is its slowest.
#pragma once
#include <SDL.h>

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::detail {

// A channel times a modulation, both 0..255, over 255.
inline uint32_t times(uint32_t channel, uint32_t mod) {
    uint32_t x = channel * mod;
    return (x + 1 + (x >> 8)) >> 8;
}

#if defined(__SSE2__)
// times() on eight 16-bit channels at once, each by its own modulation.
inline __m128i timesEach(__m128i channels, __m128i mods) {
    const __m128i one = _mm_set1_epi16(1);
    __m128i product = _mm_mullo_epi16(channels, mods);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, one), _mm_srli_epi16(product, 8)), 8);
}
#endif

// The tint and fade as one table per channel, so a pixel costs four lookups.
class Modulation {
public:
    Modulation(SDL_Color tint, bool solid)
        : plain_(tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255 && !solid), solid_(solid) {
        for (uint32_t c = 0; c < 256; ++c) {
            r_[c] = times(c, tint.r);
            g_[c] = times(c, tint.g);
            b_[c] = times(c, tint.b);
            a_[c] = solid ? 255 : times(c, tint.a);
        }
    }

    bool plain() const { return plain_; }

    // A transparent pixel stays transparent black unless copied solid.
    uint32_t apply(uint32_t p) const {
        if (p < 0x01000000u && !solid_) return 0;
        return a_[p >> 24] << 24 | r_[(p >> 16) & 0xFF] << 16 | g_[(p >> 8) & 0xFF] << 8 | b_[p & 0xFF];
    }

private:
    bool plain_, solid_;
    uint32_t r_[256], g_[256], b_[256], a_[256];
};

}  // namespace platform::detail
