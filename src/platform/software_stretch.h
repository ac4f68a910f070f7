// Inside the platform layer only: the software renderer's canvas stretched
// onto the window's surface by our own code.
#pragma once
#include <SDL.h>

namespace platform::detail {

// Copies from onto place of to, each pixel of to taking the nearest of from,
// as SDL's plain stretch picks it. Both surfaces hold 32-bit pixels of one
// format; false, having copied nothing, where they do not.
bool stretchNearest(const SDL_Surface* from, SDL_Surface* to, const SDL_Rect& place);

}  // namespace platform::detail
