// The canvas stretched onto the display by OpenGL rasterized on the processor
// (Mesa's llvmpipe, on SDL's offscreen driver): a plain stretch, as SDL's own
// software renderer makes, where a smooth one would cost a millisecond a frame.
#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/draw.h"
#include "platform/sdl_display.h"

#include "offscreen_gl.h"

using namespace platform;

TEST(DisplayStretch, SoftwareOpenGlStretchesTheCanvasPlainly) {
    if (std::string why = openOffscreenGl(1600, 1200); !why.empty()) GTEST_SKIP() << why;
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
