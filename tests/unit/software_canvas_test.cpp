// The software renderer's canvas as a surface of our own: what our code
// blends and adds into it looks as SDL draws the same onto the window, and
// presenting stretches it onto the window between the bars.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/display.h"
#include "platform/draw.h"
#include "platform/sdl_display.h"
#include "platform/software_stretch.h"

#include "headless_display.h"
#include "screen_compare.h"

using namespace platform;

namespace {

// A see-through picture: alpha running from clear to opaque across, the
// colour changing down, a clear border and an opaque middle.
Image seeThrough() {
    Pixmap pm = createPixmap(37, 29);
    for (int y = 0; y < 29; ++y)
        for (int x = 0; x < 37; ++x) {
            uint32_t a = x < 2 ? 0 : x > 14 && x < 22 ? 255 : uint32_t(x * 7);
            pm.write(x, y, a << 24 | uint32_t(250 - 5 * y) << 16 | uint32_t(30 + 6 * x) << 8 | uint32_t(120 + y));
        }
    return imageFromPixmap(pm, 0);
}

Image glow() {
    Pixmap pm = createPixmap(24, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            double d = std::hypot(x - 11.5, y - 11.5) / 12.0;
            pm.write(x, y, uint32_t(d >= 1 ? 0 : (1 - d) * 255) << 24 | 0xC0A060u);
        }
    return imageFromPixmap(pm, 0);
}

void tinted(int r, int g, int b, float alpha) {
    setColor(r, g, b);
    setAlpha(alpha);
}

// Pictures over shapes over pictures: placed at fractions of a pixel,
// tinted, faded, off the screen's edge, cut by a viewport, mirrored and
// enlarged (those two SDL draws in both cases), then a batch of lights.
std::vector<uint32_t> scene(const Image& picture, const Image& light) {
    resetDrawingState();
    setClearColor(30, 60, 90);
    cls();
    tinted(200, 180, 40, 1);
    drawRect(20, 20, 300, 80);
    tinted(255, 255, 255, 1);
    drawImage(picture, 30.6f, 40.3f);
    tinted(90, 255, 160, 0.7f);
    drawImage(picture, 60, 50);
    tinted(255, 255, 255, 1);
    drawRect(70, 60, 10, 10);  // over the picture below: queued before the next
    drawImage(picture, -20, -10);
    drawImage(picture, 780, 590);
    setViewport(100, 100, 50, 40);
    drawImage(picture, 90, 95);
    setViewport(0, 0, 800, 600);
    setScale(-1, 1);
    drawImage(picture, 200, 40);
    setScale(2, 2);
    drawImage(picture, 240, 40);
    setScale(1, 1);
    std::vector<Light> lights(3);
    for (size_t i = 0; i < lights.size(); ++i) {
        lights[i].img = &light;
        lights[i].x = 88.0f + 9.0f * float(i);
        lights[i].y = 36;
        lights[i].g = 120;
    }
    drawLights(lights.data(), lights.size());
    setViewport(100, 100, 50, 40);
    for (Light& l : lights) l.y += 70;
    drawLights(lights.data(), lights.size());
    return imagePixmap(grabImage(0, 0, 800, 600)).pixels;
}

TEST(SoftwareCanvas, OurBlendingLooksAsSdlsOnTheWindow) {
    ASSERT_TRUE(openHeadlessDisplay());
    Image picture = seeThrough(), light = glow();
    useCanvas(800, 600, 0, 0);
    ASSERT_NE(detail::canvasPixels(), nullptr);
    std::vector<uint32_t> own = scene(picture, light);
    useCanvas(0, 0, 0, 0);
    ASSERT_EQ(detail::canvasPixels(), nullptr);
    std::vector<uint32_t> sdl = scene(picture, light);
    EXPECT_TRUE(channelsWithin(own, sdl, 3));
    EXPECT_GT(pixelsOtherThan(own, 0xFF1E3C5Au), 24000);
    closeDisplay();
}

uint32_t windowPixel(int x, int y) {
    SDL_Surface* window = SDL_GetWindowSurface(detail::window());
    uint32_t p = static_cast<const uint32_t*>(window->pixels)[size_t(y) * size_t(window->pitch / 4) + size_t(x)];
    return p & 0xFFFFFFu;
}

// A 900x600 virtual screen on an 1800x1200 window, its 800x600 canvas 50
// virtual pixels in: bars of 100 window pixels each side, each canvas pixel
// doubled, and not smoothed into its neighbour.
TEST(SoftwareCanvas, PresentedStretchedBetweenTheBars) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_TRUE(openDisplay(1800, 1200, false));
    resetDrawingState();
    setVirtualResolution(900, 600);
    setViewport(0, 0, 900, 600);
    useCanvas(800, 600, 50, 0);
    setBarColor(0, 255, 0);
    setColor(0, 0, 255);
    drawRect(50, 0, 800, 600);
    setColor(255, 0, 0);
    drawRect(50, 0, 10, 600);
    present();
    EXPECT_EQ(windowPixel(99, 600), 0x00FF00u);
    EXPECT_EQ(windowPixel(100, 600), 0xFF0000u);
    EXPECT_EQ(windowPixel(119, 600), 0xFF0000u);
    EXPECT_EQ(windowPixel(120, 600), 0x0000FFu);
    EXPECT_EQ(windowPixel(1699, 1199), 0x0000FFu);
    EXPECT_EQ(windowPixel(1700, 0), 0x00FF00u);
    useCanvas(0, 0, 0, 0);
    closeDisplay();
}

// Our stretch against SDL's own, on the sizes the game shows and an odd one:
// the same source pixel in every target pixel.
TEST(SoftwareCanvas, StretchPicksThePixelsSdlPicks) {
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(from, nullptr);
    auto* source = static_cast<uint32_t*>(from->pixels);
    for (int i = 0; i < 800 * 600; ++i) source[i] = uint32_t(i) * 2654435761u & 0xFFFFFFu;
    const SDL_Rect places[] = {{0, 0, 1024, 768}, {240, 0, 1440, 1080}, {7, 5, 1153, 871}, {0, 0, 800, 600}};
    for (const SDL_Rect& place : places) {
        SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGB888);
        SDL_Surface* sdls = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGB888);
        ASSERT_TRUE(detail::stretchNearest(from, ours, place));
        SDL_Rect to = place;
        SDL_BlitScaled(from, nullptr, sdls, &to);
        const size_t n = size_t(ours->pitch / 4) * size_t(ours->h);
        std::vector<uint32_t> a(static_cast<uint32_t*>(ours->pixels), static_cast<uint32_t*>(ours->pixels) + n);
        std::vector<uint32_t> b(static_cast<uint32_t*>(sdls->pixels), static_cast<uint32_t*>(sdls->pixels) + n);
        EXPECT_EQ(a, b) << "place " << place.x << "," << place.y << " " << place.w << "x" << place.h;
        SDL_FreeSurface(ours);
        SDL_FreeSurface(sdls);
    }
    SDL_FreeSurface(from);
}

}  // namespace
