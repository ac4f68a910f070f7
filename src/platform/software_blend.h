// Inside the platform layer only: see-through pictures blended into the
// software renderer's canvas by our own code.
#pragma once
#include <SDL.h>

#include "platform/image_data.h"

namespace platform::detail {

// Blends the src part of img, drawn at its own size with its top-left corner
// at dst's (placed as the software renderer places a copy), tinted and faded
// by tint, into the canvas's pixels within the renderer's clip. False, having
// drawn nothing, where drawing does not go into our own canvas or the picture
// is stretched or has no kept pixels: the caller then draws it the usual way.
bool blendInSoftware(ImageData& img, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color tint);

}  // namespace platform::detail
