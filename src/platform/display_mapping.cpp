// Coordinate mapping: virtual positions, the origin added, in pixels of the
// display, of the canvas or of a kept picture; window coordinates in pixels.
#include <cmath>

#include "platform/display_state.h"
#include "platform/sdl_display.h"

namespace platform::detail {

namespace {

// A virtual area in pixels: (x0, y0) shifted, then scaled.
SDL_Rect scaledRect(float x, float y, float w, float h, float x0, float y0, float kx, float ky) {
    // Each edge is rounded on its own, so neighbouring areas meet without gaps. For example, with
    // a scale of 1.5, x 0 w 1 gives pixels 0 to 2 and x 1 w 1 gives 2 to 3.
    x -= x0;
    y -= y0;
    int left = int(std::lround(x * kx)), top = int(std::lround(y * ky));
    int right = int(std::lround((x + w) * kx)), bottom = int(std::lround((y + h) * ky));
    return SDL_Rect{left, top, right - left, bottom - top};
}

// The window's size in its own units beside its size in pixels; the two
// differ on a display that scales windows.
struct WindowPixels {
    float windowW = 0, windowH = 0, pixelsW = 0, pixelsH = 0;
};

// Returns false without a window, or with a zero size; callers then pass coordinates through
// unchanged.
bool windowPixels(WindowPixels& out) {
    int ww = 0, wh = 0;
    DisplaySize s = realSize();
    if (SDL_Window* w = displayState().window) SDL_GetWindowSize(w, &ww, &wh);
    if (ww <= 0 || wh <= 0 || s.w <= 0) return false;
    out = WindowPixels{float(ww), float(wh), float(s.w), float(s.h)};
    return true;
}

}  // namespace

// Reads 0 by 0 without a renderer, even if a window exists.
DisplaySize realSize() {
    const DisplayState& d = displayState();
    DisplaySize s;
    if (d.renderer) SDL_GetWindowSizeInPixels(d.window, &s.w, &s.h);
    return s;
}

SDL_Rect realRect(float x, float y, float w, float h) {
    return scaledRect(x, y, w, h, 0, 0, realPerVirtualX(), realPerVirtualY());
}

SDL_Rect targetRect(float x, float y, float w, float h) {
    const DisplayState& d = displayState();
    // On the canvas only the canvas position is subtracted, at scale 1.
    if (canvasOn()) return scaledRect(x, y, w, h, d.canvasX, d.canvasY, 1, 1);
    return realRect(x, y, w, h);
}

DisplaySize targetSize() {
    const DisplayState& d = displayState();
    return canvasOn() ? DisplaySize{d.canvasW, d.canvasH} : realSize();
}

float realPerVirtualX() {
    DisplaySize s = realSize();
    float virtualW = displayState().virtualW;
    // For example, 1280 pixels over a virtual width of 320 gives 4; an unset virtual width gives
    // 1.
    return (virtualW > 0 && s.w > 0) ? float(s.w) / virtualW : 1.0f;
}

float realPerVirtualY() {
    DisplaySize s = realSize();
    float virtualH = displayState().virtualH;
    return (virtualH > 0 && s.h > 0) ? float(s.h) / virtualH : 1.0f;
}

float targetPerVirtualX() { return displayState().keptTarget || canvasOn() ? 1.0f : realPerVirtualX(); }
float targetPerVirtualY() { return displayState().keptTarget || canvasOn() ? 1.0f : realPerVirtualY(); }

DisplaySize drawingTargetSize() {
    const DisplayState& d = displayState();
    return d.keptTarget ? DisplaySize{d.keptW, d.keptH} : targetSize();
}

SDL_Rect drawingReach() {
    SDL_Renderer* renderer = displayState().renderer;
    DisplaySize size = drawingTargetSize();
    SDL_Rect whole{0, 0, size.w, size.h}, clip, reach;
    if (!renderer || !SDL_RenderIsClipEnabled(renderer)) return whole;
    SDL_RenderGetClipRect(renderer, &clip);
    // Returns an empty rectangle when the clip lies wholly off the target.
    return SDL_IntersectRect(&whole, &clip, &reach) ? reach : SDL_Rect{0, 0, 0, 0};
}

// For example, with origin 10, x 5 and a display scale of 4 this gives 60; on a canvas at canvasX
// 100 it gives -85. A kept target ignores the origin.
SDL_FPoint toTarget(float x, float y) {
    const DisplayState& d = displayState();
    if (d.keptTarget) return SDL_FPoint{x, y};
    if (canvasOn()) return SDL_FPoint{d.origX + x - d.canvasX, d.origY + y - d.canvasY};
    return SDL_FPoint{(d.origX + x) * realPerVirtualX(), (d.origY + y) * realPerVirtualY()};
}

SDL_FPoint windowToReal(float x, float y) {
    WindowPixels wp;
    if (!windowPixels(wp)) return SDL_FPoint{x, y};
    // For example, a window 800 units wide over 1600 pixels maps x 100 to 200.
    return SDL_FPoint{x * wp.pixelsW / wp.windowW, y * wp.pixelsH / wp.windowH};
}

SDL_Point realToWindow(float x, float y) {
    WindowPixels wp;
    if (!windowPixels(wp)) return SDL_Point{int(x), int(y)};
    // The result is truncated toward zero, not rounded.
    return SDL_Point{int(x * wp.windowW / wp.pixelsW), int(y * wp.windowH / wp.pixelsH)};
}

}  // namespace platform::detail
