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

// A w by h see-through kept image: a layer of see-through drawings composed
// once, then laid over whatever is below with drawKeptLayer. It is begun and
// ended like any kept image, and starts clear.
Image createKeptLayer(int w, int h);
// As beginKeptImage, cleared to see-through. False, drawing nothing, where
// the renderer cannot lay such a layer over a scene as its drawings would.
bool beginKeptLayer(const Image& img);
// The part (x, y, w, h) of the layer laid over the screen at the same place,
// unscaled, leaving the pixels its drawings would have left drawn there in
// turn with alpha blending, to a level's rounding.
void drawKeptLayer(const Image& img, int x, int y, int w, int h);

}  // namespace platform
