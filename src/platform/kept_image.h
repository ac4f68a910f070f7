// Kept images: pictures the renderer draws into, so that layers which change
// rarely are composed once and then drawn every frame as one picture.
#pragma once
#include "platform/draw.h"

namespace platform {

// A w by h opaque image to draw into, drawn like any other image. What is
// drawn into it lives in the renderer only: it is not read back, and it is
// lost with the renderer.
Image createKeptImage(int w, int h);

// From here every drawing goes into the image, filled with the colour first,
// at scale 1 with (0, 0) its top-left corner and the origin left out. False,
// drawing nothing, without a renderer or for an image that is not kept.
bool beginKeptImage(const Image& img, int r, int g, int b);
// Drawing goes to the screen again.
void endKeptImage();

// The image holds what was last drawn into it: false before the first
// drawing and once the renderer it was drawn for is gone.
bool keptImageHolds(const Image& img);

}  // namespace platform
