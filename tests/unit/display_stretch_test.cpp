// OpenGL rasterized on the processor (Mesa's llvmpipe, on SDL's offscreen
// driver) draws nothing of the game while the canvas is up: the canvas is a
// surface of our own, stretched plainly onto the window's surface, as with
// SDL's own software renderer. Without the canvas, OpenGL draws again.
#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/draw.h"
#include "platform/sdl_display.h"

#include "offscreen_gl.h"

using namespace platform;

namespace {

uint32_t windowPixel(SDL_Surface* window, int x, int y) {
    uint32_t p = static_cast<const uint32_t*>(window->pixels)[size_t(y) * size_t(window->pitch / 4) + size_t(x)];
    Uint8 r, g, b;
    SDL_GetRGB(p, window->format, &r, &g, &b);
    return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
}

}  // namespace

TEST(DisplayStretch, OpenGlOnTheProcessorShowsOurOwnCanvasPlainly) {
    OffscreenGl gl(1600, 1200);
    if (!gl.why.empty()) GTEST_SKIP() << gl.why;
    setVirtualResolution(800, 600);
    useCanvas(800, 600, 0, 0);
    ASSERT_NE(detail::canvasPixels(), nullptr);
    setColor(0, 0, 255);
    drawRect(0, 0, 800, 600);
    setColor(255, 0, 0);
    drawRect(0, 0, 10, 600);
    present();
    // Canvas column 9, doubled onto display columns 18 and 19: a smooth
    // stretch would mix the blue of column 10 into column 19.
    SDL_Surface* window = SDL_GetWindowSurface(detail::window());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(windowPixel(window, 19, 300), 0xFF0000u);
    EXPECT_EQ(windowPixel(window, 20, 300), 0x0000FFu);
    useCanvas(0, 0, 0, 0);
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(detail::renderer(), &info), 0);
    EXPECT_STREQ(info.name, "opengl");
}
