// Inside the platform layer only: pictures added as light on SDL's software
// renderer by our own code, straight into the canvas's pixels, or summed into
// one kept texture that is added to any other drawing target once, over only
// the tiles the lights touched.
#pragma once
#include <SDL.h>

#include "platform/image_data.h"

namespace platform::detail {

// A batch of lights: begin, add each, end. Begin is false, and the batch
// closed, where lights are not summed here (not a software renderer, or a
// drawing target that is scaled): the caller then draws each the usual way.
bool beginLightsInSoftware();
// Sums the picture's frame with its top-left corner at target pixel (x, y),
// tinted and faded by tint. False, having summed nothing, for a picture whose
// pixels are not kept: the caller draws that one the usual way.
bool addLightInSoftware(ImageData& img, int frame, int x, int y, SDL_Color tint);
// Adds what the batch summed to the drawing target.
void endLightsInSoftware();

}  // namespace platform::detail
