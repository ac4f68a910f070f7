// Inside the platform layer only: turned (rotated) pictures on SDL's software
// renderer, sampled by our own code into one reused texture and blended once.
#pragma once
#include <SDL.h>

#include "platform/image_data.h"

namespace platform::detail {

// Where the source part's top-left, top-right and bottom-left corners land,
// in pixels of the drawing target.
struct TurnedCorners {
    SDL_FPoint topLeft, topRight, bottomLeft;
};

// Draws the src part of img over the parallelogram of the corners, nearest
// pixel, tinted and faded by tint, blended by mode. False, having drawn
// nothing, when the renderer is not a software one or the mode is a multiply:
// the caller then draws through SDL's own path.
bool drawTurnedInSoftware(const ImageData& img, const SDL_Rect& src, const TurnedCorners& at,
                          SDL_Color tint, SDL_BlendMode mode);

}  // namespace platform::detail
