// Inside the platform layer only: the SDL window and renderer, and the mapping
// from logical coordinates (origin added, virtual resolution) to the pixels of
// the display or of the canvas drawing goes into.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/display.h"

namespace platform::detail {

SDL_Window* window();
SDL_Renderer* renderer();       // null while no display is open
uint32_t rendererGeneration();  // changes whenever the renderer is replaced
bool softwareRenderer();        // SDL's own pixel-by-pixel renderer
// The canvas's own pixels while drawing goes there on a software renderer,
// for our code to draw into beside the renderer, blue in the lowest byte,
// then green and red; null otherwise.
SDL_Surface* canvasPixels();
// The drawing target's pixels within the renderer's clip.
SDL_Rect drawingReach();
float realPerVirtualX();  // the display's pixels per virtual unit
float realPerVirtualY();
// Pixels of the drawing target (the canvas, or the display) per virtual unit.
float targetPerVirtualX();
float targetPerVirtualY();
// Pixels of the drawing target: the canvas, or the display.
DisplaySize drawingTargetSize();
// A logical position (the origin is added here) in pixels of the drawing target.
SDL_FPoint toTarget(float x, float y);
// A w by h target texture in the window's own pixel format, so copying it
// there is a plain copy; null when the renderer makes none.
SDL_Texture* opaqueTarget(int w, int h);
// Drawing goes into a w by h target texture at scale 1, the origin left out,
// until drawIntoScreen; false when the renderer refuses the texture.
bool drawIntoTexture(SDL_Texture* texture, int w, int h);
void drawIntoScreen();
// The drawing state's colour and fade (clamped, as a byte) as SDL takes them.
SDL_Color drawingTint();
// Window coordinates of a pointer event in real drawable pixels.
SDL_FPoint windowToReal(float x, float y);
SDL_Point realToWindow(float x, float y);
// The logical area (origin added) of the frame being drawn, scaled to w by h
// when the display is scaled, as opaque 0xAARRGGBB pixels.
bool readLogicalArea(float x, float y, int w, int h, std::vector<uint32_t>& out);

}  // namespace platform::detail
