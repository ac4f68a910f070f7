// Lights drawn together look as they do drawn one by one: the same places,
// tints, fades, clipping and cap at full brightness, batch after batch.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/display.h"
#include "platform/draw.h"

#include "headless_display.h"
#include "screen_compare.h"

using namespace platform;

namespace {

// A round glow: bright and coloured in the middle, fading to nothing at the rim.
Image glow() {
    Pixmap pm = createPixmap(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            double d = std::hypot(x - 15.5, y - 15.5) / 16.0;
            uint32_t a = d >= 1 ? 0 : uint32_t((1 - d) * 255);
            pm.write(x, y, a << 24 | uint32_t(200 + x) << 16 | uint32_t(120 + 3 * y) << 8 | 90);
        }
    Image img = imageFromPixmap(pm, 0);
    midHandleImage(img);
    return img;
}

// Overlapping lights, no pixel under more than three: fractional places, a
// corner off the screen, a fade above 1 and one at 0, one turned and one
// enlarged (which go the usual way).
std::vector<Light> lightsAt(const Image& img, float dx, float dy) {
    std::vector<Light> lights;
    auto add = [&](float x, float y, int r, int g, int b, float alpha) {
        Light l;
        l.img = &img;
        l.x = x + dx;
        l.y = y + dy;
        l.r = r;
        l.g = g;
        l.b = b;
        l.alpha = alpha;
        lights.push_back(l);
    };
    add(100.5f, 100.25f, 255, 255, 255, 1);
    add(110.75f, 104, 0, 255, 60, 0.8f);
    add(96, 114.5f, 255, 40, 200, 3);
    add(150, 100, 255, 255, 255, 0);
    add(4, 3, 255, 255, 255, 1);
    add(160, 160, 90, 200, 255, 0.6f);
    lights.back().rotation = 30;
    add(200, 100, 255, 128, 0, 0.7f);
    lights.back().scaleX = lights.back().scaleY = 2;
    return lights;
}

void oneByOne(const std::vector<Light>& lights) {
    setBlend(BLEND_LIGHT);
    for (const Light& l : lights) {
        setColor(l.r, l.g, l.b);
        setAlpha(l.alpha);
        setRotation(l.rotation);
        setScale(l.scaleX, l.scaleY);
        drawImage(*l.img, l.x, l.y, l.frame);
    }
    setBlend(BLEND_ALPHA);
}

std::vector<uint32_t> screen() { return imagePixmap(grabImage(0, 0, 800, 600)).pixels; }

class LightsTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(openHeadlessDisplay());
        resetDrawingState();
    }
    void TearDown() override { closeDisplay(); }

    // Two batches in turn over a background that caps blue, inside a viewport
    // that cuts the second batch.
    std::vector<uint32_t> drawn(bool together) {
        resetDrawingState();
        setClearColor(40, 90, 220);
        cls();
        setViewport(0, 0, 800, 600);
        std::vector<Light> first = lightsAt(img, 0, 0), second = lightsAt(img, 8, 6);
        if (together) drawLights(first.data(), first.size()); else oneByOne(first);
        setViewport(0, 0, 210, 115);
        if (together) drawLights(second.data(), second.size()); else oneByOne(second);
        return screen();
    }

    Image img = glow();
};

TEST_F(LightsTest, TogetherLooksAsOneByOne) {
    std::vector<uint32_t> expected = drawn(false), actual = drawn(true);
    EXPECT_TRUE(channelsWithin(actual, expected, 4));
    EXPECT_GT(pixelsOtherThan(expected, 0xFF285ADCu), 4000);
}

TEST_F(LightsTest, DrawingStateIsKept) {
    setColor(10, 20, 30);
    setAlpha(0.25f);
    setBlend(BLEND_SHADE);
    setScale(2, 3);
    setRotation(12);
    std::vector<Light> lights = lightsAt(img, 0, 0);
    drawLights(lights.data(), lights.size());
    int r, g, b;
    float sx, sy;
    getColor(r, g, b);
    getScale(sx, sy);
    EXPECT_EQ((std::vector<int>{r, g, b, getBlend()}), (std::vector<int>{10, 20, 30, BLEND_SHADE}));
    EXPECT_EQ((std::vector<float>{getAlpha(), sx, sy, getRotation()}), (std::vector<float>{0.25f, 2, 3, 12}));
}

}  // namespace
