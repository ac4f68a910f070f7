// Tinted and faded pictures on the software renderer. SDL tints a picture
// with an alpha channel pixel by pixel through its slowest blitter, several
// times slower than its plain alpha blend; a copy of the picture with the tint
// worked into its pixels costs less to make than one such tinted draw, and
// while the tint stays, it is only blended.
#include "platform/software_tint.h"

#include "platform/sdl_display.h"
#include "platform/software_modulation.h"

namespace platform::detail {

namespace {

uint32_t keyOf(SDL_Color tint) {
    return uint32_t(tint.r) << 24 | uint32_t(tint.g) << 16 | uint32_t(tint.b) << 8 | tint.a;
}

bool worthTinting(const ImageData& img, const SDL_Rect& src, uint32_t key, SDL_BlendMode mode) {
    bool wholeSheet = src.x == 0 && src.y == 0 && src.w == img.sheetW && src.h == img.sheetH;
    bool blended = mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_ADD;
    return key != 0xFFFFFFFFu && blended && wholeSheet && !img.opaque && !img.kept &&
           img.pixels.size() == size_t(img.sheetW) * size_t(img.sheetH) && softwareRenderer();
}

SDL_Texture* tintedCopy(ImageData& img) {
    if (img.tinted && img.tintedGeneration == rendererGeneration()) return img.tinted;
    img.tinted = SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   img.sheetW, img.sheetH);
    img.tintedGeneration = rendererGeneration();
    img.tintedKey = 0;
    return img.tinted;
}

bool fill(SDL_Texture* tex, const ImageData& img, SDL_Color tint) {
    void* out = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(tex, nullptr, &out, &pitch) != 0) return false;
    const Modulation mod(tint, false);
    for (int y = 0; y < img.sheetH; ++y) {
        const uint32_t* from = img.pixels.data() + size_t(y) * size_t(img.sheetW);
        uint32_t* to = reinterpret_cast<uint32_t*>(static_cast<char*>(out) + size_t(y) * size_t(pitch));
        for (int x = 0; x < img.sheetW; ++x) to[x] = mod.apply(from[x]);
    }
    SDL_UnlockTexture(tex);
    return true;
}

}  // namespace

SDL_Texture* tintedInSoftware(ImageData& img, SDL_Texture* plain, const SDL_Rect& src, float drawnArea,
                              SDL_Color tint, SDL_BlendMode mode) {
    uint32_t key = keyOf(tint);
    if (!worthTinting(img, src, key, mode)) return plain;
    // Tinting every pixel of a picture drawn much smaller than it costs more than it saves.
    bool refill = img.tintedKey != key || img.tintedGeneration != rendererGeneration();
    if (refill && drawnArea * 4 < float(img.sheetW) * float(img.sheetH)) return plain;
    SDL_Texture* tex = tintedCopy(img);
    if (!tex) return plain;
    if (img.tintedKey != key) {
        if (!fill(tex, img, tint)) return plain;
        img.tintedKey = key;
    }
    SDL_SetTextureBlendMode(tex, mode);
    SDL_SetTextureScaleMode(tex, img.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return tex;
}

}  // namespace platform::detail
