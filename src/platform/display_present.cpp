// Presenting a frame: the canvas stretched onto the display with the bars
// around it, the hook before and the observer after, paced to 60 fps.
#include <array>
#include <chrono>
#include <cmath>

#include "platform/clock.h"
#include "platform/display_state.h"
#include "platform/drawn_texts.h"
#include "platform/sdl_display.h"
#include "platform/software_stretch.h"

namespace platform {

namespace {

constexpr double kFramePeriodMs = 1000.0 / 60.0;

// The bars around the canvas in the window's pixels.
std::array<SDL_Rect, 4> barsAround(const SDL_Rect& place) {
    DisplaySize s = detail::realSize();
    int right = place.x + place.w, bottom = place.y + place.h;
    return {SDL_Rect{0, 0, s.w, place.y}, SDL_Rect{0, bottom, s.w, s.h - bottom},
            SDL_Rect{0, place.y, place.x, place.h}, SDL_Rect{right, place.y, s.w - right, place.h}};
}

// Only the bars around the canvas are filled on a software renderer, where a
// clear costs every pixel; other renderers clear the whole display for next
// to nothing, far less than drawing the bars.
void clearBars(const SDL_Rect& place) {
    const detail::DisplayState& d = detail::displayState();
    SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(d.renderer, Uint8(d.barR), Uint8(d.barG), Uint8(d.barB), 255);
    if (!detail::softwareRenderer()) {
        SDL_RenderClear(d.renderer);
        return;
    }
    for (const SDL_Rect& bar : barsAround(place))
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(d.renderer, &bar);
}

// Our own canvas, its drawing finished, stretched onto the window's surface.
void showOwnCanvas(const SDL_Rect& place) {
    const detail::DisplayState& d = detail::displayState();
    SDL_RenderFlush(d.renderer);
    SDL_Surface* window = SDL_GetWindowSurface(d.window);
    if (!window) return;
    Uint32 bar = SDL_MapRGB(window->format, Uint8(d.barR), Uint8(d.barG), Uint8(d.barB));
    for (const SDL_Rect& r : barsAround(place))
        if (r.w > 0 && r.h > 0) SDL_FillRect(window, &r, bar);
    SDL_Rect to = place;
    if (!detail::stretchNearest(d.ownCanvas, window, place)) SDL_BlitScaled(d.ownCanvas, nullptr, window, &to);
    SDL_UpdateWindowSurface(d.window);
}

// The canvas stretched once onto the display, the bars around it cleared.
void showCanvas() {
    const detail::DisplayState& d = detail::displayState();
    SDL_Rect place = detail::realRect(d.canvasX, d.canvasY, float(d.canvasW), float(d.canvasH));
    if (d.ownCanvas) {
        showOwnCanvas(place);
        return;
    }
    SDL_SetRenderTarget(d.renderer, nullptr);
    SDL_RenderSetClipRect(d.renderer, nullptr);
    clearBars(place);
    SDL_RenderCopy(d.renderer, d.canvas, nullptr, &place);
}

double steadyMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Sleeps to the next 60 fps deadline; a frame that is already late restarts
// the deadline from now, so the game never races to catch up.
void paceFrame() {
    if (clockIsStepped()) return;
    detail::DisplayState& d = detail::displayState();
    double now = steadyMs();
    if (!d.pacing || now > d.deadlineMs) {
        d.pacing = true;
        d.deadlineMs = now + kFramePeriodMs;
        return;
    }
    sleepMs(uint32_t(std::ceil(d.deadlineMs - now)));
    d.deadlineMs += kFramePeriodMs;
}

}  // namespace

void setBarColor(int r, int g, int b) {
    detail::DisplayState& d = detail::displayState();
    d.barR = r;
    d.barG = g;
    d.barB = b;
}

void setPresentHook(Hook hook) { detail::displayState().presentHook = hook; }
void setFrameObserver(Hook observer) { detail::displayState().frameObserver = observer; }

void present() {
    const detail::DisplayState& d = detail::displayState();
    if (d.presentHook) d.presentHook();
    if (detail::canvasOn()) showCanvas();
    if (d.renderer && !d.ownCanvas) SDL_RenderPresent(d.renderer);
    finishDrawnTextFrame();
    if (detail::canvasOn()) detail::drawIntoTarget();
    paceFrame();
    if (d.frameObserver) d.frameObserver();
}

}  // namespace platform
