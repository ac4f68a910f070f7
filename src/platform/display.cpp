// The window and its renderer, the virtual resolution mapped onto it, the
// viewport, origin and clear colour, and presentation paced to 60 fps.
#include "platform/display.h"

#include <SDL_image.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "platform/input.h"
#include "platform/sdl_display.h"

namespace platform {

namespace {

// Plain values only: images released during static destruction still read them.
SDL_Window* theWindow = nullptr;
SDL_Renderer* theRenderer = nullptr;
uint32_t generation = 1;

float virtualW = 0, virtualH = 0;  // 0: the real size
bool hasViewport = false;
int viewX = 0, viewY = 0, viewW = 0, viewH = 0;
float origX = 0, origY = 0;
int clearR = 0, clearG = 0, clearB = 0;
Hook presentHook = nullptr;
Hook frameObserver = nullptr;

constexpr double kFramePeriodMs = 1000.0 / 60.0;
bool pacing = false;
double deadlineMs = 0;

DisplaySize realSize() {
    DisplaySize s;
    if (theRenderer) SDL_GetRendererOutputSize(theRenderer, &s.w, &s.h);
    return s;
}

SDL_Rect realRect(float x, float y, float w, float h) {
    float kx = detail::realPerVirtualX(), ky = detail::realPerVirtualY();
    int x0 = int(std::lround(x * kx)), y0 = int(std::lround(y * ky));
    int x1 = int(std::lround((x + w) * kx)), y1 = int(std::lround((y + h) * ky));
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

void applyClip() {
    if (!theRenderer) return;
    if (!hasViewport) {
        SDL_RenderSetClipRect(theRenderer, nullptr);
        return;
    }
    SDL_Rect clip = realRect(float(viewX), float(viewY), float(viewW), float(viewH));
    SDL_RenderSetClipRect(theRenderer, &clip);
}

double steadyMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Sleeps to the next 60 fps deadline; a frame that is already late restarts
// the deadline from now, so the game never races to catch up.
void paceFrame() {
    if (clockIsStepped()) return;
    double now = steadyMs();
    if (!pacing || now > deadlineMs) {
        pacing = true;
        deadlineMs = now + kFramePeriodMs;
        return;
    }
    sleepMs(uint32_t(std::ceil(deadlineMs - now)));
    deadlineMs += kFramePeriodMs;
}

bool createWindow(int w, int h, bool fullScreen) {
    Uint32 flags = fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    theWindow = SDL_CreateWindow("Vantro", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                 flags);
    if (!theWindow) return false;
    if (!isHeadless()) theRenderer = SDL_CreateRenderer(theWindow, -1, 0);
    if (!theRenderer) theRenderer = SDL_CreateRenderer(theWindow, -1, SDL_RENDERER_SOFTWARE);
    if (!theRenderer) {
        SDL_DestroyWindow(theWindow);
        theWindow = nullptr;
        return false;
    }
    ++generation;
    return true;
}

}  // namespace

namespace detail {

SDL_Window* window() { return theWindow; }
SDL_Renderer* renderer() { return theRenderer; }
uint32_t rendererGeneration() { return generation; }

float realPerVirtualX() {
    DisplaySize s = realSize();
    return (virtualW > 0 && s.w > 0) ? float(s.w) / virtualW : 1.0f;
}

float realPerVirtualY() {
    DisplaySize s = realSize();
    return (virtualH > 0 && s.h > 0) ? float(s.h) / virtualH : 1.0f;
}

SDL_FPoint toReal(float x, float y) {
    return SDL_FPoint{(origX + x) * realPerVirtualX(), (origY + y) * realPerVirtualY()};
}

SDL_FPoint windowToReal(float x, float y) {
    int ww = 0, wh = 0;
    DisplaySize s = realSize();
    if (theWindow) SDL_GetWindowSize(theWindow, &ww, &wh);
    if (ww <= 0 || wh <= 0 || s.w <= 0) return SDL_FPoint{x, y};
    return SDL_FPoint{x * float(s.w) / float(ww), y * float(s.h) / float(wh)};
}

SDL_Point realToWindow(float x, float y) {
    int ww = 0, wh = 0;
    DisplaySize s = realSize();
    if (theWindow) SDL_GetWindowSize(theWindow, &ww, &wh);
    if (ww <= 0 || wh <= 0 || s.w <= 0) return SDL_Point{int(x), int(y)};
    return SDL_Point{int(x * float(ww) / float(s.w)), int(y * float(wh) / float(s.h))};
}

bool readLogicalArea(float x, float y, int w, int h, std::vector<uint32_t>& out) {
    if (!theRenderer || w <= 0 || h <= 0) return false;
    SDL_Rect want = realRect(origX + x, origY + y, float(w), float(h));
    if (want.w <= 0 || want.h <= 0) return false;
    DisplaySize s = realSize();
    SDL_Rect screen{0, 0, s.w, s.h}, part;
    std::vector<uint32_t> real(size_t(want.w) * want.h, 0xFF000000u);
    if (SDL_IntersectRect(&want, &screen, &part)) {
        // Read the visible part into its place; what lies off screen stays black.
        uint32_t* at = real.data() + size_t(part.y - want.y) * want.w + (part.x - want.x);
        SDL_RenderReadPixels(theRenderer, &part, SDL_PIXELFORMAT_ARGB8888, at, want.w * 4);
    }
    out.assign(size_t(w) * h, 0);
    if (want.w == w && want.h == h) {
        out = std::move(real);
    } else {
        SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(real.data(), want.w, want.h, 32,
                                                               want.w * 4, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(out.data(), w, h, 32, w * 4,
                                                             SDL_PIXELFORMAT_ARGB8888);
        if (from && to) {
            SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
            SDL_BlitScaled(from, nullptr, to, nullptr);
        }
        SDL_FreeSurface(from);
        SDL_FreeSurface(to);
    }
    for (uint32_t& p : out) p |= 0xFF000000u;  // the screen is opaque
    return true;
}

}  // namespace detail

bool openDisplay(int w, int h, bool fullScreen) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        diagnosticToErrf("Cannot start video: %s\n", SDL_GetError());
        return false;
    }
    if (!theWindow) {
        if (!createWindow(w, h, fullScreen)) {
            diagnosticToErrf("Cannot open the display: %s\n", SDL_GetError());
            return false;
        }
    } else if (fullScreen) {
        SDL_SetWindowFullscreen(theWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        // Same window and renderer: every loaded texture stays valid.
        SDL_SetWindowFullscreen(theWindow, 0);
        SDL_SetWindowSize(theWindow, w, h);
    }
    SDL_StartTextInput();
    applyClip();
    return true;
}

bool displayOpen() { return theRenderer != nullptr; }

bool isHeadless() {
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver()
                                                     : std::getenv("SDL_VIDEODRIVER");
    return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

DisplaySize displaySize() { return realSize(); }

DisplaySize desktopSize() {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {};
    int index = theWindow ? SDL_GetWindowDisplayIndex(theWindow) : 0;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(index < 0 ? 0 : index, &mode) != 0) return {};
    return DisplaySize{mode.w, mode.h};
}

void setWindowTitle(const std::string& title) {
    if (theWindow) SDL_SetWindowTitle(theWindow, title.c_str());
}

void setWindowIcon(const std::string& imagePath) {
    if (!theWindow) return;
    SDL_Surface* icon = IMG_Load(imagePath.c_str());
    if (!icon) {
        diagnosticf("Cannot load the window icon %s\n", imagePath.c_str());
        return;
    }
    SDL_SetWindowIcon(theWindow, icon);
    SDL_FreeSurface(icon);
}

void centerWindow() {
    if (theWindow) SDL_SetWindowPosition(theWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void showSystemPointer(bool show) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void setVirtualResolution(float w, float h) {
    virtualW = w;
    virtualH = h;
    applyClip();
}

float virtualWidth() { return virtualW > 0 ? virtualW : float(realSize().w); }
float virtualHeight() { return virtualH > 0 ? virtualH : float(realSize().h); }

void setViewport(int x, int y, int w, int h) {
    hasViewport = true;
    viewX = x;
    viewY = y;
    viewW = w;
    viewH = h;
    applyClip();
}

void setOrigin(float x, float y) {
    origX = x;
    origY = y;
}

float originX() { return origX; }
float originY() { return origY; }

void setClearColor(int r, int g, int b) {
    clearR = r;
    clearG = g;
    clearB = b;
}

void getClearColor(int& r, int& g, int& b) {
    r = clearR;
    g = clearG;
    b = clearB;
}

void cls() {
    if (!theRenderer) return;
    SDL_Rect area = hasViewport ? realRect(float(viewX), float(viewY), float(viewW), float(viewH))
                                : SDL_Rect{0, 0, realSize().w, realSize().h};
    SDL_SetRenderDrawBlendMode(theRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(theRenderer, Uint8(clearR), Uint8(clearG), Uint8(clearB), 255);
    SDL_RenderFillRect(theRenderer, &area);
}

void setPresentHook(Hook hook) { presentHook = hook; }
void setFrameObserver(Hook observer) { frameObserver = observer; }

void present() {
    if (presentHook) presentHook();
    if (theRenderer) SDL_RenderPresent(theRenderer);
    paceFrame();
    pollEvents();
    if (frameObserver) frameObserver();
}

bool saveScreenshot(const std::string& path, int w, int h) {
    std::vector<uint32_t> pixels;
    if (!detail::readLogicalArea(0, 0, w, h, pixels)) return false;
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4,
                                                           SDL_PIXELFORMAT_ARGB8888);
    bool saved = shot && IMG_SavePNG(shot, path.c_str()) == 0;
    SDL_FreeSurface(shot);
    if (!saved) diagnosticf("Cannot save the screenshot %s\n", path.c_str());
    return saved;
}

void closeDisplay() {
    if (theRenderer) SDL_DestroyRenderer(theRenderer);
    if (theWindow) SDL_DestroyWindow(theWindow);
    theRenderer = nullptr;
    theWindow = nullptr;
    ++generation;
    pacing = false;
}

}  // namespace platform
