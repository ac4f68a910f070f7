// Where drawing goes: a kept picture being drawn into, else the canvas (a
// texture of the renderer, or a surface of our own where drawing is done on
// the processor), else the display itself.
#include <algorithm>

#include "platform/diagnostics.h"
#include "platform/display_state.h"
#include "platform/sdl_display.h"

namespace platform {

namespace detail {

namespace {

// A renderer that works pixel by pixel on the processor spends far longer on
// a smooth stretch of the whole screen than on a plain one; a graphics card
// smooths it for free.
SDL_ScaleMode stretchMode() {
    return softwareRenderer() || glInSoftware() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

// A renderer replaced: every texture made by the old one went with it.
void replaceRenderer(SDL_Renderer* with) {
    DisplayState& d = displayState();
    if (d.renderer) SDL_DestroyRenderer(d.renderer);
    d.renderer = with;
    d.canvas = nullptr;
    ++d.generation;
}

// Drawing goes to a renderer of the window's own kind again.
void drawOntoWindow() {
    DisplayState& d = displayState();
    replaceRenderer(nullptr);
    dropOwnCanvas();
    replaceRenderer(SDL_CreateRenderer(d.window, -1, d.softwareWindow ? SDL_RENDERER_SOFTWARE : 0));
}

// The window's pixel format where it keeps blue, green and red in the low
// three bytes, as our own drawing into the canvas expects; the final stretch
// is then a plain copy.
Uint32 ownCanvasFormat() {
    Uint32 window = SDL_GetWindowPixelFormat(displayState().window);
    return window == SDL_PIXELFORMAT_ARGB8888 ? window : Uint32(SDL_PIXELFORMAT_RGB888);
}

// The canvas as a surface of our own; false, drawing onto the window as
// before, when SDL makes none.
bool makeOwnCanvas() {
    DisplayState& d = displayState();
    if (d.ownCanvas && d.ownCanvas->w == d.canvasW && d.ownCanvas->h == d.canvasH) return true;
    replaceRenderer(nullptr);
    dropOwnCanvas();
    d.ownCanvas = SDL_CreateRGBSurfaceWithFormat(0, d.canvasW, d.canvasH, 32, ownCanvasFormat());
    SDL_Renderer* own = d.ownCanvas ? SDL_CreateSoftwareRenderer(d.ownCanvas) : nullptr;
    if (own) {
        SDL_SetSurfaceBlendMode(d.ownCanvas, SDL_BLENDMODE_NONE);
        replaceRenderer(own);
        return true;
    }
    diagnosticf("Drawing without a canvas of our own (%s)\n", SDL_GetError());
    drawOntoWindow();
    d.onProcessor = false;
    return false;
}

// The canvas in the window's own pixel format, so the final stretch is a
// plain copy; made again for a new renderer.
void makeCanvas() {
    DisplayState& d = displayState();
    if (d.onProcessor && d.canvasW > 0 && makeOwnCanvas()) return;
    if (d.ownCanvas) drawOntoWindow();
    if (d.canvas && d.canvasGeneration == d.generation) return;
    d.canvas = nullptr;
    if (d.canvasW <= 0 || !d.renderer) return;
    d.canvas = opaqueTarget(d.canvasW, d.canvasH);
    if (!d.canvas) {
        diagnosticf("Drawing straight onto the display: no canvas (%s)\n", SDL_GetError());
        return;
    }
    d.canvasGeneration = d.generation;
    SDL_SetTextureBlendMode(d.canvas, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(d.canvas, stretchMode());
}

}  // namespace

void applyClip() {
    const DisplayState& d = displayState();
    if (!d.renderer) return;
    if (!d.hasViewport) {
        SDL_RenderSetClipRect(d.renderer, nullptr);
        return;
    }
    SDL_Rect clip = targetRect(float(d.viewX), float(d.viewY), float(d.viewW), float(d.viewH));
    SDL_RenderSetClipRect(d.renderer, &clip);
}

// Switching the target resets the renderer's clip, so it is set again.
void drawIntoTarget() {
    DisplayState& d = displayState();
    if (!d.renderer) return;
    makeCanvas();
    SDL_SetRenderTarget(d.renderer, d.canvas && canvasOn() ? d.canvas : nullptr);
    applyClip();
}

void dropOwnCanvas() {
    DisplayState& d = displayState();
    SDL_FreeSurface(d.ownCanvas);
    d.ownCanvas = nullptr;
}

SDL_Surface* canvasPixels() {
    const DisplayState& d = displayState();
    return d.keptTarget ? nullptr : d.ownCanvas;
}

SDL_Texture* opaqueTarget(int w, int h) {
    const DisplayState& d = displayState();
    if (!d.renderer) return nullptr;
    Uint32 format = d.window ? SDL_GetWindowPixelFormat(d.window) : Uint32(SDL_PIXELFORMAT_UNKNOWN);
    SDL_Texture* tex = nullptr;
    if (format != SDL_PIXELFORMAT_UNKNOWN)
        tex = SDL_CreateTexture(d.renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!tex) tex = SDL_CreateTexture(d.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    return tex;
}

bool drawIntoTexture(SDL_Texture* texture, int w, int h) {
    DisplayState& d = displayState();
    if (!d.renderer || SDL_SetRenderTarget(d.renderer, texture) != 0) return false;
    d.keptTarget = texture;
    d.keptW = w;
    d.keptH = h;
    SDL_RenderSetClipRect(d.renderer, nullptr);
    return true;
}

void drawIntoScreen() {
    displayState().keptTarget = nullptr;
    drawIntoTarget();
}

}  // namespace detail

void useCanvas(int w, int h, float x, float y) {
    detail::DisplayState& d = detail::displayState();
    bool sameSize = w == d.canvasW && h == d.canvasH;
    d.canvasW = std::max(0, w);
    d.canvasH = std::max(0, h);
    d.canvasX = x;
    d.canvasY = y;
    if (!sameSize && d.canvas && d.canvasGeneration == d.generation) SDL_DestroyTexture(d.canvas);
    if (!sameSize) d.canvas = nullptr;
    detail::drawIntoTarget();
}

}  // namespace platform
