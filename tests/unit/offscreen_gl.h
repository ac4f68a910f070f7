// OpenGL rasterized on the processor (Mesa's llvmpipe) on SDL's offscreen
// driver, for tests of what the game does on such a renderer.
#pragma once
#include <stdlib.h>

#include <optional>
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

// A w by h display there for one test: `why` is empty when it opened, else
// why it could not be. Leaving the scope closes it and gives the video and
// render drivers back, so the next test's display is the one it asks for.
class OffscreenGl {
public:
    OffscreenGl(int w, int h) : video(saved("SDL_VIDEODRIVER")), render(saved("SDL_RENDER_DRIVER")) {
        why = open(w, h);
    }
    ~OffscreenGl() {
        platform::closeDisplay();
        restore("SDL_VIDEODRIVER", video);
        restore("SDL_RENDER_DRIVER", render);
    }
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;

    std::string why;

private:
    static std::optional<std::string> saved(const char* name) {
        const char* value = getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void restore(const char* name, const std::optional<std::string>& value) {
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    static std::string open(int w, int h) {
        if (kLeaksChecked) return "OpenGL is not opened under the leak checker";
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_RENDER_DRIVER", "opengl", 1);
        if (!platform::openDisplay(w, h, false)) return "no OpenGL on the offscreen driver";
        SDL_RendererInfo info;
        SDL_GetRendererInfo(platform::detail::renderer(), &info);
        if (std::string(info.name) == "opengl") return "";
        return std::string("renderer ") + info.name;
    }

    std::optional<std::string> video, render;
};
