// Kept images: render-target textures behind ordinary images.
#include "platform/kept_image.h"

#include "platform/image_data.h"
#include "platform/sdl_display.h"

namespace platform {

Image createKeptImage(int w, int h) {
    Image img = createImage(w, h, 1, IMG_FILTER);
    if (!img) return img;
    img->kept = true;
    img->opaque = true;
    return img;
}

bool beginKeptImage(const Image& img, int red, int green, int blue) {
    if (!img || !img->kept) return false;
    SDL_Texture* tex = img->currentTexture();
    if (!tex || !detail::drawIntoTexture(tex, img->sheetW, img->sheetH)) return false;
    SDL_Renderer* r = detail::renderer();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, Uint8(red), Uint8(green), Uint8(blue), 255);
    SDL_RenderClear(r);
    img->drawnInto = true;
    return true;
}

void endKeptImage() { detail::drawIntoScreen(); }

bool keptImageHolds(const Image& img) {
    return img && img->kept && img->drawnInto && img->texture &&
           img->textureGeneration == detail::rendererGeneration();
}

}  // namespace platform
