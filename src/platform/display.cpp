// The window and its renderer: opening, switching modes and closing, the
// title, icon and pointer, and the settings drawing reads (virtual
// resolution, viewport, origin, clear colour).
#include "platform/display.h"


#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/diagnostics.h"
#include "platform/display_state.h"
#include "platform/picture_decode.h"
#include "platform/sdl_display.h"

namespace platform {

namespace {

// Video drivers that keep a window's pixels in memory of their own.
bool surfaceOfItsOwn() {
    // Before video starts there is no current driver, so this answers false; the names are matched
    // exactly.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "dummy") == 0 ||
                      std::strcmp(driver, "offscreen") == 0);
}

// Leaves the window and renderer in the shared record. On failure both stay null and false
// returns, so openDisplay can report SDL's error. On success the generation rises, which marks
// textures made for an earlier renderer.
bool createWindow(int w, int h, bool fullScreen) {
    detail::DisplayState& d = detail::displayState();
    // Desktop full screen takes the desktop's size, so w and h size only a windowed start.
    Uint32 flags = fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    d.window = SDL_CreateWindow(d.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!d.window) return false;
    // A window's surface, where drawing is done on the processor, is kept as
    // the video driver keeps it, not as a texture of yet another renderer.
    if (surfaceOfItsOwn()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Headless draws in software, unless a render driver is asked for by name.
    if (!isHeadless() || SDL_GetHint(SDL_HINT_RENDER_DRIVER)) d.renderer = SDL_CreateRenderer(d.window, -1, 0);
    // If the first attempt fails, or a headless run names no render driver, SDL's software
    // renderer is tried.
    if (!d.renderer) d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_SOFTWARE);
    // Both flags are read from the renderer just made, so they must follow its creation. With no
    // renderer both come out false.
    d.softwareWindow = detail::softwareRenderer();
    d.onProcessor = d.softwareWindow || (detail::glInSoftware() && surfaceOfItsOwn());
    // The window goes too, so the next openDisplay starts over through createWindow and never
    // finds a window without a renderer.
    if (!d.renderer) {
        SDL_DestroyWindow(d.window);
        d.window = nullptr;
        return false;
    }
    ++d.generation;
    return true;
}

}  // namespace

namespace detail {

// This is the one shared record; the union's empty destructor leaves it intact through static
// destruction.
KeptDisplayState keptDisplayState;

SDL_Window* window() { return displayState().window; }
SDL_Renderer* renderer() { return displayState().renderer; }
// closeDisplay and createWindow each raise this, so a texture stamped with an older value belongs
// to a renderer that is gone.
uint32_t rendererGeneration() { return displayState().generation; }

// False without a renderer or when SDL cannot describe it.
bool softwareRenderer() {
    SDL_Renderer* r = displayState().renderer;
    SDL_RendererInfo info;
    return r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// True when the renderer's OpenGL is rasterized by the processor, as Mesa's
// llvmpipe is on machines without a graphics card.
bool glInSoftware() {
    using GetString = const unsigned char* (*)(unsigned);
    // This is the GL_RENDERER query for glGetString.
    constexpr unsigned kGlRenderer = 0x1F01;
    SDL_Renderer* r = displayState().renderer;
    SDL_RendererInfo info;
    // The name is matched as a prefix, so any renderer whose name begins "opengl" passes.
    if (!r || SDL_GetRendererInfo(r, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    // glGetString needs a current context; without one the answer is false.
    if (!SDL_GL_GetCurrentContext()) return false;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") ||
                    std::strstr(name, "Software Rasterizer"));
}

}  // namespace detail

// The first call creates the window. Later calls keep the same window and renderer and only change
// mode.
bool openDisplay(int w, int h, bool fullScreen) {
    // Video is started on demand, so no earlier SDL setup is needed.
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        diagnosticToErr(std::string("Cannot start video: ") + SDL_GetError() + "\n");
        return false;
    }
    SDL_Window* window = detail::displayState().window;
    if (!window) {
        if (!createWindow(w, h, fullScreen)) {
            diagnosticToErr(std::string("Cannot open the display: ") + SDL_GetError() + "\n");
            return false;
        }
    } else if (fullScreen) {
        // The requested w and h are not used when switching to full screen.
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        // Same window and renderer: every loaded texture stays valid.
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowSize(window, w, h);
    }
    SDL_StartTextInput();
    // Runs after every create or mode change, so drawing is aimed at the canvas, or at the
    // display, for the current mode.
    detail::drawIntoTarget();
    return true;
}

// The renderer alone is tested; createWindow never leaves a window without one.
bool displayOpen() { return detail::displayState().renderer != nullptr; }

bool isHeadless() {
    // Before video starts, the environment variable is read instead, so this can be asked before
    // openDisplay.
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver()
                                                     : std::getenv("SDL_VIDEODRIVER");
    return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

DisplaySize displaySize() { return detail::realSize(); }

// Returns 0 by 0 when video cannot start or the mode query fails. A failed display index query
// falls back to display 0.
DisplaySize desktopSize() {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {};
    SDL_Window* window = detail::displayState().window;
    int index = window ? SDL_GetWindowDisplayIndex(window) : 0;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(index < 0 ? 0 : index, &mode) != 0) return {};
    return DisplaySize{mode.w, mode.h};
}

void setWindowTitle(const std::string& title) {
    detail::DisplayState& d = detail::displayState();
    d.title = title;
    if (d.window) SDL_SetWindowTitle(d.window, title.c_str());
}

std::string windowTitle() {
    SDL_Window* window = detail::displayState().window;
    return window ? SDL_GetWindowTitle(window) : "";
}

void setWindowIcon(const std::string& imagePath) {
    SDL_Window* window = detail::displayState().window;
    // Unlike the title, an icon given before a window exists is dropped, not kept.
    if (!window) return;
    SDL_Surface* icon = decodePicture(imagePath);
    if (!icon) {
        diagnostic("Cannot load the window icon " + shortenedPath(imagePath) + "\n");
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

void centerWindow() {
    if (SDL_Window* window = detail::displayState().window)
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void showSystemPointer(bool show) {
    // Does nothing before video starts.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void setVirtualResolution(float w, float h) {
    detail::DisplayState& d = detail::displayState();
    d.virtualW = w;
    d.virtualH = h;
    // The viewport clip is reapplied because its pixel size depends on the scale.
    detail::applyClip();
}

float virtualWidth() {
    float w = detail::displayState().virtualW;
    // An unset virtual width reads as the real width, for example 1280 on a 1280-pixel drawable.
    return w > 0 ? w : float(detail::realSize().w);
}

float virtualHeight() {
    float h = detail::displayState().virtualH;
    return h > 0 ? h : float(detail::realSize().h);
}

void setViewport(int x, int y, int w, int h) {
    detail::DisplayState& d = detail::displayState();
    // Once set, cls fills only this area and the clip holds drawing to it.
    d.hasViewport = true;
    d.viewX = x;
    d.viewY = y;
    d.viewW = w;
    d.viewH = h;
    detail::applyClip();
}

void setOrigin(float x, float y) {
    detail::DisplayState& d = detail::displayState();
    d.origX = x;
    d.origY = y;
}

float originX() { return detail::displayState().origX; }
float originY() { return detail::displayState().origY; }

void setClearColor(int r, int g, int b) {
    detail::DisplayState& d = detail::displayState();
    d.clearR = r;
    d.clearG = g;
    d.clearB = b;
}

void getClearColor(int& r, int& g, int& b) {
    const detail::DisplayState& d = detail::displayState();
    r = d.clearR;
    g = d.clearG;
    b = d.clearB;
}

void cls() {
    const detail::DisplayState& d = detail::displayState();
    if (!d.renderer) return;
    DisplaySize whole = detail::targetSize();
    SDL_Rect area = d.hasViewport ? detail::targetRect(float(d.viewX), float(d.viewY), float(d.viewW), float(d.viewH))
                                  : SDL_Rect{0, 0, whole.w, whole.h};
    // Blending is turned off so the fill replaces pixels; the mode stays set for whatever draws
    // next.
    SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(d.renderer, Uint8(d.clearR), Uint8(d.clearG), Uint8(d.clearB), 255);
    // A whole-target clear costs a GL renderer next to nothing, where a filled
    // rectangle is shaded pixel by pixel.
    if (area.x <= 0 && area.y <= 0 && area.x + area.w >= whole.w && area.y + area.h >= whole.h)
        SDL_RenderClear(d.renderer);
    else
        SDL_RenderFillRect(d.renderer, &area);
}

void closeDisplay() {
    detail::DisplayState& d = detail::displayState();
    // The canvas texture is destroyed only if it was made for this renderer, and before the
    // renderer is destroyed, since SDL destroys a renderer's textures along with it.
    if (d.canvas && d.canvasGeneration == d.generation && d.renderer) SDL_DestroyTexture(d.canvas);
    d.canvas = nullptr;
    d.keptTarget = nullptr;
    if (d.renderer) SDL_DestroyRenderer(d.renderer);
    detail::dropOwnCanvas();
    d.onProcessor = false;
    if (d.window) SDL_DestroyWindow(d.window);
    d.renderer = nullptr;
    d.window = nullptr;
    // Textures stamped with the old generation now read as stale.
    ++d.generation;
    // The next present starts a fresh deadline rather than sleeping toward an old one.
    d.pacing = false;
}

}  // namespace platform
