// The kept streaming texture of the software renderer's own drawing.
#include "platform/software_scratch.h"

#include <algorithm>

#include "platform/sdl_display.h"

namespace platform::detail {

SDL_Texture* ScratchTexture::atLeast(int w, int h) {
    madeAnew_ = false;
    if (generation_ != rendererGeneration()) texture_ = nullptr;  // freed with its renderer
    if (texture_ && w <= w_ && h <= h_) return texture_;
    if (texture_) SDL_DestroyTexture(texture_);
    auto roundUp = [](int v) { return (v + 63) & ~63; };
    w_ = std::max(w_, roundUp(w));
    h_ = std::max(h_, roundUp(h));
    texture_ = SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w_, h_);
    generation_ = rendererGeneration();
    madeAnew_ = texture_ != nullptr;
    return texture_;
}

}  // namespace platform::detail
