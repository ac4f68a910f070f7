// The window and its renderer, the virtual resolution mapped onto it, the
// logical canvas, the viewport, origin and clear colour, and presentation
// paced to 60 fps.
#include "platform/display.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "platform/drawn_texts.h"
#include "platform/input.h"
#include "platform/sdl_display.h"
#include "platform/software_stretch.h"

namespace platform {

namespace {

// Plain values only: images released during static destruction still read them.
SDL_Window* theWindow = nullptr;
SDL_Renderer* theRenderer = nullptr;
uint32_t generation = 1;
// Kept for the window, which may open after the title is given.
std::string* windowTitleText() {
    static std::string title = "Vantro";
    return &title;
}

float virtualW = 0, virtualH = 0;  // 0: the real size
bool hasViewport = false;
int viewX = 0, viewY = 0, viewW = 0, viewH = 0;
float origX = 0, origY = 0;
int clearR = 0, clearG = 0, clearB = 0;

// Scaling every sprite to the display makes a software renderer stretch each
// one through a scratch surface; drawing at scale 1 into the canvas and
// stretching that once costs a fraction.
int canvasW = 0, canvasH = 0;
float canvasX = 0, canvasY = 0;
SDL_Texture* canvas = nullptr;
uint32_t canvasGeneration = 0;
// Where the window's renderer works on the processor (SDL's software one,
// or OpenGL rasterized by it), the canvas is a surface of our own, drawn into
// by a software renderer made for it, so our code can blend into its pixels
// as well; the frame is then stretched onto the window's own surface. OpenGL
// on the processor draws a sprite far slower than the software renderer, and
// shows a frame through a texture upload and its own stretch.
bool onProcessor = false;
bool softwareWindow = false;  // the window's renderer is SDL's software one
SDL_Surface* ownCanvas = nullptr;
int barR = 0, barG = 0, barB = 0;
Hook presentHook = nullptr;
Hook frameObserver = nullptr;

constexpr double kFramePeriodMs = 1000.0 / 60.0;
bool pacing = false;
double deadlineMs = 0;

// The window's pixels: the renderer's output size would be the canvas's
// while drawing goes there.
DisplaySize realSize() {
    DisplaySize s;
    if (theRenderer) SDL_GetWindowSizeInPixels(theWindow, &s.w, &s.h);
    return s;
}

// A kept image being drawn into takes every drawing, at scale 1 and
// without the origin, ahead of the canvas and the display.
SDL_Texture* keptTarget = nullptr;
int keptW = 0, keptH = 0;

bool canvasOn() { return canvasW > 0 && (canvas || ownCanvas) && theRenderer; }

// A virtual area in pixels of the display: (x0, y0) shifted, then scaled.
SDL_Rect scaledRect(float x, float y, float w, float h, float x0, float y0, float kx, float ky) {
    x -= x0;
    y -= y0;
    int left = int(std::lround(x * kx)), top = int(std::lround(y * ky));
    int right = int(std::lround((x + w) * kx)), bottom = int(std::lround((y + h) * ky));
    return SDL_Rect{left, top, right - left, bottom - top};
}

SDL_Rect realRect(float x, float y, float w, float h) {
    return scaledRect(x, y, w, h, 0, 0, detail::realPerVirtualX(), detail::realPerVirtualY());
}

// A virtual area in pixels of what drawing goes into: the canvas or the display.
SDL_Rect targetRect(float x, float y, float w, float h) {
    if (canvasOn()) return scaledRect(x, y, w, h, canvasX, canvasY, 1, 1);
    return realRect(x, y, w, h);
}

DisplaySize targetSize() { return canvasOn() ? DisplaySize{canvasW, canvasH} : realSize(); }

void applyClip() {
    if (!theRenderer) return;
    if (!hasViewport) {
        SDL_RenderSetClipRect(theRenderer, nullptr);
        return;
    }
    SDL_Rect clip = targetRect(float(viewX), float(viewY), float(viewW), float(viewH));
    SDL_RenderSetClipRect(theRenderer, &clip);
}

// True when the renderer's OpenGL is rasterized by the processor, as Mesa's
// llvmpipe is on machines without a graphics card.
bool glInSoftware() {
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    SDL_RendererInfo info;
    if (!theRenderer || SDL_GetRendererInfo(theRenderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    if (!SDL_GL_GetCurrentContext()) return false;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") ||
                    std::strstr(name, "Software Rasterizer"));
}

// Video drivers that keep a window's pixels in memory of their own.
bool surfaceOfItsOwn() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "dummy") == 0 ||
                      std::strcmp(driver, "offscreen") == 0);
}

// A renderer that works pixel by pixel on the processor spends far longer on
// a smooth stretch of the whole screen than on a plain one; a graphics card
// smooths it for free.
SDL_ScaleMode stretchMode() {
    return detail::softwareRenderer() || glInSoftware() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

// A renderer replaced: every texture made by the old one went with it.
void replaceRenderer(SDL_Renderer* with) {
    if (theRenderer) SDL_DestroyRenderer(theRenderer);
    theRenderer = with;
    canvas = nullptr;
    ++generation;
}

void dropOwnCanvas() {
    SDL_FreeSurface(ownCanvas);
    ownCanvas = nullptr;
}

// Drawing goes to a renderer of the window's own kind again.
void drawOntoWindow() {
    replaceRenderer(nullptr);
    dropOwnCanvas();
    replaceRenderer(SDL_CreateRenderer(theWindow, -1, softwareWindow ? SDL_RENDERER_SOFTWARE : 0));
}

// The window's pixel format where it keeps blue, green and red in the low
// three bytes, as our own drawing into the canvas expects; the final stretch
// is then a plain copy.
Uint32 ownCanvasFormat() {
    Uint32 window = SDL_GetWindowPixelFormat(theWindow);
    return window == SDL_PIXELFORMAT_ARGB8888 ? window : Uint32(SDL_PIXELFORMAT_RGB888);
}

// The canvas as a surface of our own; false, drawing onto the window as
// before, when SDL makes none.
bool makeOwnCanvas() {
    if (ownCanvas && ownCanvas->w == canvasW && ownCanvas->h == canvasH) return true;
    replaceRenderer(nullptr);
    dropOwnCanvas();
    ownCanvas = SDL_CreateRGBSurfaceWithFormat(0, canvasW, canvasH, 32, ownCanvasFormat());
    SDL_Renderer* own = ownCanvas ? SDL_CreateSoftwareRenderer(ownCanvas) : nullptr;
    if (own) {
        SDL_SetSurfaceBlendMode(ownCanvas, SDL_BLENDMODE_NONE);
        replaceRenderer(own);
        return true;
    }
    diagnosticf("Drawing without a canvas of our own (%s)\n", SDL_GetError());
    drawOntoWindow();
    onProcessor = false;
    return false;
}

// The canvas in the window's own pixel format, so the final stretch is a
// plain copy; made again for a new renderer.
void makeCanvas() {
    if (onProcessor && canvasW > 0 && makeOwnCanvas()) return;
    if (ownCanvas) drawOntoWindow();
    if (canvas && canvasGeneration == generation) return;
    canvas = nullptr;
    if (canvasW <= 0 || !theRenderer) return;
    canvas = detail::opaqueTarget(canvasW, canvasH);
    if (!canvas) {
        diagnosticf("Drawing straight onto the display: no canvas (%s)\n", SDL_GetError());
        return;
    }
    canvasGeneration = generation;
    SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(canvas, stretchMode());
}

// Switching the target resets the renderer's clip, so it is set again.
void drawIntoTarget() {
    if (!theRenderer) return;
    makeCanvas();
    SDL_SetRenderTarget(theRenderer, canvas && canvasOn() ? canvas : nullptr);
    applyClip();
}

// The bars around the canvas in the window's pixels.
std::array<SDL_Rect, 4> barsAround(const SDL_Rect& place) {
    DisplaySize s = realSize();
    int right = place.x + place.w, bottom = place.y + place.h;
    return {SDL_Rect{0, 0, s.w, place.y}, SDL_Rect{0, bottom, s.w, s.h - bottom},
            SDL_Rect{0, place.y, place.x, place.h}, SDL_Rect{right, place.y, s.w - right, place.h}};
}

// Only the bars around the canvas are filled on a software renderer, where a
// clear costs every pixel; other renderers clear the whole display for next
// to nothing, far less than drawing the bars.
void clearBars(const SDL_Rect& place) {
    SDL_SetRenderDrawBlendMode(theRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(theRenderer, Uint8(barR), Uint8(barG), Uint8(barB), 255);
    if (!detail::softwareRenderer()) {
        SDL_RenderClear(theRenderer);
        return;
    }
    for (const SDL_Rect& bar : barsAround(place))
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(theRenderer, &bar);
}

// Our own canvas, its drawing finished, stretched onto the window's surface.
void showOwnCanvas(const SDL_Rect& place) {
    SDL_RenderFlush(theRenderer);
    SDL_Surface* window = SDL_GetWindowSurface(theWindow);
    if (!window) return;
    Uint32 bar = SDL_MapRGB(window->format, Uint8(barR), Uint8(barG), Uint8(barB));
    for (const SDL_Rect& r : barsAround(place))
        if (r.w > 0 && r.h > 0) SDL_FillRect(window, &r, bar);
    SDL_Rect to = place;
    if (!detail::stretchNearest(ownCanvas, window, place)) SDL_BlitScaled(ownCanvas, nullptr, window, &to);
    SDL_UpdateWindowSurface(theWindow);
}

// The canvas stretched once onto the display, the bars around it cleared.
void showCanvas() {
    SDL_Rect place = realRect(canvasX, canvasY, float(canvasW), float(canvasH));
    if (ownCanvas) {
        showOwnCanvas(place);
        return;
    }
    SDL_SetRenderTarget(theRenderer, nullptr);
    SDL_RenderSetClipRect(theRenderer, nullptr);
    clearBars(place);
    SDL_RenderCopy(theRenderer, canvas, nullptr, &place);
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
    theWindow = SDL_CreateWindow(windowTitleText()->c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                 flags);
    if (!theWindow) return false;
    // A window's surface, where drawing is done on the processor, is kept as
    // the video driver keeps it, not as a texture of yet another renderer.
    if (surfaceOfItsOwn()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Headless draws in software, unless a render driver is asked for by name.
    if (!isHeadless() || SDL_GetHint(SDL_HINT_RENDER_DRIVER))
        theRenderer = SDL_CreateRenderer(theWindow, -1, 0);
    if (!theRenderer) theRenderer = SDL_CreateRenderer(theWindow, -1, SDL_RENDERER_SOFTWARE);
    softwareWindow = detail::softwareRenderer();
    onProcessor = softwareWindow || (glInSoftware() && surfaceOfItsOwn());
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
SDL_Surface* canvasPixels() { return keptTarget ? nullptr : ownCanvas; }

SDL_Rect drawingReach() {
    DisplaySize size = drawingTargetSize();
    SDL_Rect whole{0, 0, size.w, size.h}, clip, reach;
    if (!theRenderer || !SDL_RenderIsClipEnabled(theRenderer)) return whole;
    SDL_RenderGetClipRect(theRenderer, &clip);
    return SDL_IntersectRect(&whole, &clip, &reach) ? reach : SDL_Rect{0, 0, 0, 0};
}
uint32_t rendererGeneration() { return generation; }

bool softwareRenderer() {
    SDL_RendererInfo info;
    return theRenderer && SDL_GetRendererInfo(theRenderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

float realPerVirtualX() {
    DisplaySize s = realSize();
    return (virtualW > 0 && s.w > 0) ? float(s.w) / virtualW : 1.0f;
}

float realPerVirtualY() {
    DisplaySize s = realSize();
    return (virtualH > 0 && s.h > 0) ? float(s.h) / virtualH : 1.0f;
}

float targetPerVirtualX() { return keptTarget || canvasOn() ? 1.0f : realPerVirtualX(); }
float targetPerVirtualY() { return keptTarget || canvasOn() ? 1.0f : realPerVirtualY(); }
DisplaySize drawingTargetSize() { return keptTarget ? DisplaySize{keptW, keptH} : targetSize(); }

SDL_FPoint toTarget(float x, float y) {
    if (keptTarget) return SDL_FPoint{x, y};
    if (canvasOn()) return SDL_FPoint{origX + x - canvasX, origY + y - canvasY};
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

SDL_Texture* opaqueTarget(int w, int h) {
    if (!theRenderer) return nullptr;
    Uint32 format = theWindow ? SDL_GetWindowPixelFormat(theWindow) : Uint32(SDL_PIXELFORMAT_UNKNOWN);
    SDL_Texture* tex = nullptr;
    if (format != SDL_PIXELFORMAT_UNKNOWN) tex = SDL_CreateTexture(theRenderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!tex) tex = SDL_CreateTexture(theRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    return tex;
}

bool drawIntoTexture(SDL_Texture* texture, int w, int h) {
    if (!theRenderer || SDL_SetRenderTarget(theRenderer, texture) != 0) return false;
    keptTarget = texture;
    keptW = w;
    keptH = h;
    SDL_RenderSetClipRect(theRenderer, nullptr);
    return true;
}

void drawIntoScreen() {
    keptTarget = nullptr;
    drawIntoTarget();
}

bool readLogicalArea(float x, float y, int w, int h, std::vector<uint32_t>& out) {
    if (!theRenderer || w <= 0 || h <= 0) return false;
    SDL_Rect want = targetRect(origX + x, origY + y, float(w), float(h));
    if (want.w <= 0 || want.h <= 0) return false;
    DisplaySize s = targetSize();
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
    drawIntoTarget();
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
    *windowTitleText() = title;
    if (theWindow) SDL_SetWindowTitle(theWindow, title.c_str());
}

std::string windowTitle() { return theWindow ? SDL_GetWindowTitle(theWindow) : ""; }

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

void useCanvas(int w, int h, float x, float y) {
    bool sameSize = w == canvasW && h == canvasH;
    canvasW = std::max(0, w);
    canvasH = std::max(0, h);
    canvasX = x;
    canvasY = y;
    if (!sameSize && canvas && canvasGeneration == generation) SDL_DestroyTexture(canvas);
    if (!sameSize) canvas = nullptr;
    drawIntoTarget();
}

void setBarColor(int r, int g, int b) {
    barR = r;
    barG = g;
    barB = b;
}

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
    SDL_Rect area = hasViewport ? targetRect(float(viewX), float(viewY), float(viewW), float(viewH))
                                : SDL_Rect{0, 0, targetSize().w, targetSize().h};
    SDL_SetRenderDrawBlendMode(theRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(theRenderer, Uint8(clearR), Uint8(clearG), Uint8(clearB), 255);
    // A whole-target clear costs a GL renderer next to nothing, where a filled
    // rectangle is shaded pixel by pixel.
    DisplaySize whole = targetSize();
    if (area.x <= 0 && area.y <= 0 && area.x + area.w >= whole.w && area.y + area.h >= whole.h)
        SDL_RenderClear(theRenderer);
    else
        SDL_RenderFillRect(theRenderer, &area);
}

void setPresentHook(Hook hook) { presentHook = hook; }
void setFrameObserver(Hook observer) { frameObserver = observer; }

void present() {
    if (presentHook) presentHook();
    if (canvasOn()) showCanvas();
    if (theRenderer && !ownCanvas) SDL_RenderPresent(theRenderer);
    finishDrawnTextFrame();
    if (canvasOn()) drawIntoTarget();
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
    if (canvas && canvasGeneration == generation && theRenderer) SDL_DestroyTexture(canvas);
    canvas = nullptr;
    keptTarget = nullptr;
    if (theRenderer) SDL_DestroyRenderer(theRenderer);
    dropOwnCanvas();
    onProcessor = false;
    if (theWindow) SDL_DestroyWindow(theWindow);
    theRenderer = nullptr;
    theWindow = nullptr;
    ++generation;
    pacing = false;
}

}  // namespace platform
