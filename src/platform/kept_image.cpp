// Kept images and kept layers: render-target textures behind ordinary images.
#include "platform/kept_image.h"

#include "platform/image_data.h"
#include "platform/sdl_display.h"

namespace platform {

namespace {

// Fills the texture with the colour and sends drawing into it.
bool startDrawingInto(ImageData& img, SDL_Texture* tex, SDL_Color fill) {
    if (!tex || !detail::drawIntoTexture(tex, img.sheetW, img.sheetH)) return false;
    SDL_Renderer* r = detail::renderer();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, fill.r, fill.g, fill.b, fill.a);
    SDL_RenderClear(r);
    img.drawnInto = true;
    return true;
}

// Alpha blending leaves a layer's colours multiplied by their coverage, so
// the layer is laid over a scene adding its colour and letting the scene
// through by what it leaves uncovered.
SDL_BlendMode layOver() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// A layer's texture for the current renderer, made on demand; null where the
// renderer cannot lay it over, which is remembered for that renderer.
SDL_Texture* layerTexture(ImageData& img) {
    static uint32_t refusedBy = 0;
    const uint32_t generation = detail::rendererGeneration();
    if (img.texture && img.textureGeneration == generation) return img.texture;
    img.texture = nullptr;
    img.drawnInto = false;
    SDL_Renderer* r = detail::renderer();
    if (!r || refusedBy == generation) return nullptr;
    SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, img.sheetW, img.sheetH);
    if (!tex || SDL_SetTextureBlendMode(tex, layOver()) != 0) {
        if (tex) SDL_DestroyTexture(tex);
        refusedBy = generation;
        return nullptr;
    }
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
    img.texture = tex;
    img.textureGeneration = generation;
    return tex;
}

}  // namespace

Image createKeptImage(int w, int h) {
    Image img = createImage(w, h, 1, IMG_FILTER);
    if (!img) return img;
    img->kept = true;
    img->opaque = true;
    return img;
}

bool beginKeptImage(const Image& img, int red, int green, int blue) {
    if (!img || !img->kept || !img->opaque) return false;
    return startDrawingInto(*img, img->currentTexture(), SDL_Color{Uint8(red), Uint8(green), Uint8(blue), 255});
}

void endKeptImage() { detail::drawIntoScreen(); }

bool keptImageHolds(const Image& img) {
    return img && img->kept && img->drawnInto && img->texture &&
           img->textureGeneration == detail::rendererGeneration();
}

Image createKeptLayer(int w, int h) {
    Image img = createImage(w, h, 1, 0);
    if (!img) return img;
    img->kept = true;
    img->opaque = false;
    return img;
}

bool beginKeptLayer(const Image& img) {
    if (!img || !img->kept || img->opaque) return false;
    return startDrawingInto(*img, layerTexture(*img), SDL_Color{0, 0, 0, 0});
}

void drawKeptLayer(const Image& img, int x, int y, int w, int h) {
    if (!keptImageHolds(img) || img->opaque || w <= 0 || h <= 0) return;
    SDL_Texture* tex = img->texture;
    SDL_SetTextureBlendMode(tex, layOver());
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    const SDL_Rect part{x, y, w, h};
    const SDL_FPoint at = detail::toTarget(float(x), float(y));
    const SDL_FRect place{at.x, at.y, float(w) * detail::targetPerVirtualX(), float(h) * detail::targetPerVirtualY()};
    SDL_RenderCopyF(detail::renderer(), tex, &part, &place);
}

}  // namespace platform
