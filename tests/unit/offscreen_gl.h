// OpenGL rasterized on the processor (Mesa's llvmpipe) on SDL's offscreen
// driver, for tests of what the game does on such a renderer.
#pragma once
#include <stdlib.h>

#include <string>

#include "platform/display.h"
#include "platform/sdl_display.h"

// Mesa's driver leaves memory behind at exit, which the leak checker reports.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLeaksChecked = true;
#elif defined(__has_feature)
constexpr bool kLeaksChecked = __has_feature(address_sanitizer);
#else
constexpr bool kLeaksChecked = false;
#endif

// Opens a w by h display there: an empty string, or why it could not be.
inline std::string openOffscreenGl(int w, int h) {
    if (kLeaksChecked) return "OpenGL is not opened under the leak checker";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "opengl", 1);
    if (!platform::openDisplay(w, h, false)) return "no OpenGL on the offscreen driver";
    SDL_RendererInfo info;
    SDL_GetRendererInfo(platform::detail::renderer(), &info);
    if (std::string(info.name) == "opengl") return "";
    platform::closeDisplay();
    return std::string("renderer ") + info.name;
}
