// Inside the platform layer only: tinted and faded pictures on SDL's software
// renderer, drawn from a copy with the tint already in its pixels.
#pragma once
#include <SDL.h>

#include "platform/image_data.h"

namespace platform::detail {

// The texture to draw the src part of img with over drawnArea target pixels,
// tinted and faded by tint and blended by mode. On a software renderer, for a
// whole picture with an alpha channel that is tinted or faded and blended or
// added, that is a kept copy with the tint in its pixels (made again when the
// tint changes), to be drawn untinted; otherwise it is plain, to be drawn with
// the tint as it stands.
SDL_Texture* tintedInSoftware(ImageData& img, SDL_Texture* plain, const SDL_Rect& src, float drawnArea,
                              SDL_Color tint, SDL_BlendMode mode);

}  // namespace platform::detail
