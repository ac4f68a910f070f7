// A long sparkle trail on the screen: its sparks queued and drawn by the
// draw queue look as every one of them drawn by itself, however many there are.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "frame/combo_particles.h"
#include "frame/delta_time.h"
#include "frame/emitters.h"
#include "frame/sparks.h"
#include "frame/zbuffer.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw.h"

#include "headless_display.h"
#include "held_global.h"
#include "screen_compare.h"

namespace {

// A soft round spot of light, brightest in the middle.
platform::Image glow() {
    platform::Pixmap pm = platform::createPixmap(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            double d = std::hypot(x - 7.5, y - 7.5) / 8.0;
            uint32_t a = d >= 1 ? 0 : uint32_t((1 - d) * 255);
            pm.write(x, y, a << 24 | 0xFFFFFFu);
        }
    platform::Image img = platform::imageFromPixmap(pm, 0);
    platform::midHandleImage(img);
    return img;
}

// The light on a screen: every colour channel of every pixel summed.
double lightOn(const std::vector<uint32_t>& pixels) {
    double sum = 0;
    for (uint32_t p : pixels) sum += (p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF);
    return sum;
}

std::vector<uint32_t> screen() { return platform::imagePixmap(platform::grabImage(0, 0, 800, 600)).pixels; }

class SparkTrailDrawing : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(openHeadlessDisplay());
        platform::useSteppedClock(10000);
        frameDelta = 1.0f;
        zBuffer = &queue;
        queue.setup(TZBuffer::maxLayers);
        savedImage = comboParticleImage;
        comboParticleImage = glow();
    }
    void TearDown() override {
        TSpark::destroyAll();
        emitterList.clear();
        comboParticleImage = savedImage;  // before the display closes: the glow is its texture
        platform::closeDisplay();
    }

    TZBuffer queue;
    HeldGlobal<TZBuffer*> heldQueue{zBuffer};
    platform::Image savedImage;
};

TEST_F(SparkTrailDrawing, LooksAsEverySparkDrawnByItself) {
    emitSparkleTrail(20, 580, 780, 30, 255, 220, 120, 0);
    for (int f = 0; f < 75; ++f) {
        updateEmitters();
        TSpark::UpdateAll();
        queue.clearAllLayers();
        platform::stepClock(1000.0 / 60.0);
    }
    updateEmitters();
    // This frame's sparks as they will be drawn, each by itself.
    std::vector<TSpark> alone;
    sparkList.walk([&](TSpark& s) {
        alone.push_back(s);
        alone.back().move();
        alone.back().updateAlpha();
    });
    ASSERT_GT(alone.size(), 1000u);

    resetDrawingState();
    platform::setBlend(platform::BLEND_LIGHT);
    for (const TSpark& s : alone) {
        platform::setColor(s.r, s.g, s.b);
        platform::setAlpha(s.alpha);
        platform::setRotation(float(s.arcus));
        platform::setScale(s.scale, s.scale);
        platform::drawImage(s.img, s.x, s.y);
    }
    const std::vector<uint32_t> expected = screen();

    resetDrawingState();
    TSpark::UpdateAll();
    queue.drawAllLayers();
    const std::vector<uint32_t> actual = screen();
    // Each spark drawn by itself rounds its own light; dozens overlap.
    EXPECT_TRUE(channelsWithin(actual, expected, 12));
    EXPECT_NEAR(lightOn(actual) / lightOn(expected), 1.0, 0.01);
    EXPECT_GT(pixelsOtherThan(expected, 0xFF000000u), 20000);
}

}  // namespace
