// Reading back what has been drawn: a logical area's pixels, and a screenshot
// saved from them.
#include <SDL_image.h>

#include <vector>

#include "platform/diagnostics.h"
#include "platform/display_state.h"
#include "platform/sdl_display.h"

namespace platform {

namespace {

// The part of want that lies on the drawing target read into real, a want.w
// wide buffer; what lies off it stays as it was.
void readVisiblePart(const SDL_Rect& want, std::vector<uint32_t>& real) {
    DisplaySize s = detail::targetSize();
    SDL_Rect screen{0, 0, s.w, s.h}, part;
    if (!SDL_IntersectRect(&want, &screen, &part)) return;
    uint32_t* at = real.data() + size_t(part.y - want.y) * want.w + (part.x - want.x);
    SDL_RenderReadPixels(detail::displayState().renderer, &part, SDL_PIXELFORMAT_ARGB8888, at, want.w * 4);
}

// ARGB pixels of one size stretched into a buffer of another.
void stretchPixels(std::vector<uint32_t>& from, int fromW, int fromH, std::vector<uint32_t>& to, int w, int h) {
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(from.data(), fromW, fromH, 32, fromW * 4,
                                                          SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormatFrom(to.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (src && dst) {
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(src, nullptr, dst, nullptr);
    }
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
}

}  // namespace

namespace detail {

bool readLogicalArea(float x, float y, int w, int h, std::vector<uint32_t>& out) {
    const DisplayState& d = displayState();
    if (!d.renderer || w <= 0 || h <= 0) return false;
    SDL_Rect want = targetRect(d.origX + x, d.origY + y, float(w), float(h));
    if (want.w <= 0 || want.h <= 0) return false;
    std::vector<uint32_t> real(size_t(want.w) * want.h, 0xFF000000u);  // off screen stays black
    readVisiblePart(want, real);
    out.assign(size_t(w) * h, 0);
    if (want.w == w && want.h == h)
        out = std::move(real);
    else
        stretchPixels(real, want.w, want.h, out, w, h);
    for (uint32_t& p : out) p |= 0xFF000000u;  // the screen is opaque
    return true;
}

}  // namespace detail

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

}  // namespace platform
