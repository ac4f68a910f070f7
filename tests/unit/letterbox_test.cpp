// Letterbox geometry and the frame timer's delta factor.
#include <gtest/gtest.h>

#include "frame/delta_time.h"
#include "frame/letterbox.h"
#include "headless_display.h"
#include "platform/clock.h"

struct GeometryCase {
    float W, H;
    int flags;
    float scale, virtW, virtH, offX, offY;
    int vpX, vpY, vpW, vpH;
};

TEST(Letterbox, GeometryTable) {
    const GeometryCase cases[] = {
        // A 5:4 desktop: bars of 20 virtual pixels above and below.
        {1280, 1024, 3, 1.6f, 800, 640, 0, 20, 0, 20, 800, 600},
        // Same aspect: no borders.
        {1024, 768, 3, 1.28f, 800, 600, 0, 0, 0, 0, 800, 600},
        // A window of exactly the logical size.
        {800, 600, 3, 1.0f, 800, 600, 0, 0, 0, 0, 800, 600},
        // Wide desktop: bars left and right.
        {1920, 1080, 3, 1.8f, 1066.667f, 600, 133.333f, 0, 133, 0, 800, 600},
        // Whole-number scale rounds down and floors the offsets.
        {1920, 1080, 7, 1.0f, 1920, 1080, 560, 240, 560, 240, 800, 600},
        // Plain: no offset, no scale.
        {1280, 1024, 0, 1.0f, 800, 600, 0, 0, 0, 0, 800, 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.W << "x" << c.H << " flags " << c.flags);
        LetterboxGeometry g = letterboxGeometry(c.W, c.H, 800, 600, c.flags);
        EXPECT_NEAR(g.scale, c.scale, 1e-4);
        EXPECT_NEAR(g.virtW, c.virtW, 1e-2);
        EXPECT_NEAR(g.virtH, c.virtH, 1e-2);
        EXPECT_NEAR(g.offX, c.offX, 1e-2);
        EXPECT_NEAR(g.offY, c.offY, 1e-2);
        EXPECT_EQ(g.vpX, c.vpX);
        EXPECT_EQ(g.vpY, c.vpY);
        EXPECT_EQ(g.vpW, c.vpW);
        EXPECT_EQ(g.vpH, c.vpH);
    }
}

// Once the logical screen has its canvas, the display still measures the
// window: a mode switch that lays the letterbox out again keeps its bars.
TEST(Letterbox, LaidOutAgainOverItsCanvasKeepsTheBars) {
    ASSERT_TRUE(openHeadlessDisplay());
    ASSERT_TRUE(platform::openDisplay(1920, 1080, false));
    for (int layout = 0; layout < 2; ++layout) {
        setLetterboxResolution(800, 600, 3);
        EXPECT_EQ(platform::displaySize().w, 1920) << "layout " << layout;
        EXPECT_NEAR(currentLetterbox().offX, 133.333f, 1e-2) << "layout " << layout;
        EXPECT_NEAR(platform::virtualWidth(), 1066.667f, 1e-2) << "layout " << layout;
    }
}

TEST(DeltaTime, FactorFollowsElapsedMillisecondsUnclamped) {
    platform::useSteppedClock(50000);
    TDeltaTime timer(60);
    timer.Update();
    const struct { double ms; float delta; } cases[] = {
        {16, 0.96f}, {17, 1.02f}, {33, 1.98f}, {50, 3.0f}, {2000, 120.0f}};
    for (const auto& c : cases) {
        platform::stepClock(c.ms);
        timer.Update();
        EXPECT_NEAR(timer.CurrDelta(), c.delta, 1e-4) << c.ms << " ms";
    }
}

TEST(DeltaTime, CountsFramesPerSecond) {
    platform::useSteppedClock(10000);
    TDeltaTime timer(60);
    timer.Update();  // opens the first second
    for (int i = 0; i < 60; ++i) {
        platform::stepClock(1000.0 / 60.0);
        timer.Update();
    }
    platform::stepClock(20);
    timer.Update();
    EXPECT_EQ(timer.FPS(), 60);
}
