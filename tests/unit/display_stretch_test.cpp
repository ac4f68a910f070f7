// The canvas stretched onto the display by OpenGL rasterized on the processor
// (Mesa's llvmpipe, on SDL's offscreen driver): a plain stretch, as SDL's own
// software renderer makes, where a smooth one would cost a millisecond a frame.
#include <gtest/gtest.h>

#include <stdlib.h>

#include "platform/display.h"
#include "platform/draw.h"
#include "platform/sdl_display.h"

using namespace platform;

namespace {

// Mesa's driver leaves memory behind at exit, which the leak checker reports.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLeaksChecked = true;
#elif defined(__has_feature)
constexpr bool kLeaksChecked = __has_feature(address_sanitizer);
#else
constexpr bool kLeaksChecked = false;
#endif

}  // namespace

TEST(DisplayStretch, SoftwareOpenGlStretchesTheCanvasPlainly) {
    if (kLeaksChecked) GTEST_SKIP() << "OpenGL is not opened under the leak checker";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "opengl", 1);
    if (!openDisplay(1600, 1200, false)) GTEST_SKIP() << "no OpenGL on the offscreen driver";
    SDL_RendererInfo info;
    SDL_GetRendererInfo(detail::renderer(), &info);
    if (std::string(info.name) != "opengl") GTEST_SKIP() << "renderer " << info.name;
    setVirtualResolution(800, 600);
    useCanvas(800, 600, 0, 0);
    setColor(0, 0, 255);
    drawRect(0, 0, 800, 600);
    setColor(255, 0, 0);
    drawRect(0, 0, 10, 600);
    present();
    // Canvas column 9, doubled onto display columns 18 and 19: a smooth
    // stretch would mix the blue of column 10 into column 19.
    SDL_SetRenderTarget(detail::renderer(), nullptr);
    uint32_t seen = 0;
    SDL_Rect at{19, 300, 1, 1};
    ASSERT_EQ(SDL_RenderReadPixels(detail::renderer(), &at, SDL_PIXELFORMAT_ARGB8888, &seen, 4), 0);
    EXPECT_EQ(seen | 0xFF000000u, 0xFFFF0000u);
    useCanvas(0, 0, 0, 0);
    closeDisplay();
}
