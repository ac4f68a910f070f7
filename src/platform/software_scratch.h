// Inside the platform layer only: a streaming texture that our own code fills
// on the software renderer and that is kept from one draw to the next.
#pragma once
#include <SDL.h>

#include <cstdint>

namespace platform::detail {

// Grown to the largest size asked for, in steps of 64 pixels, and made anew
// for a new renderer (the old renderer freed the old texture).
class ScratchTexture {
public:
    // The texture, at least w by h; null when the renderer makes none.
    SDL_Texture* atLeast(int w, int h);
    // Whether the last atLeast made the texture anew: its pixels are unknown.
    bool madeAnew() const { return madeAnew_; }
    SDL_Texture* texture() const { return texture_; }
    int width() const { return w_; }
    int height() const { return h_; }

private:
    SDL_Texture* texture_ = nullptr;
    uint32_t generation_ = 0;
    int w_ = 0, h_ = 0;
    bool madeAnew_ = false;
};

}  // namespace platform::detail
