// Weather particle lifetimes on a stepped clock.
#include "frame/weather.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/clock.h"
#include "stepped_frames.h"

namespace {

// Each test spawns into the shared weatherList; TearDown empties it so no particle carries over
// into the next test.
class Weather : public SteppedFrames {
protected:
    void TearDown() override { weatherList.clear(); }
    // Steps one 60 Hz frame at a time until the list is empty or limit frames have passed, and
    // returns the count. Hitting limit means the particle never left.
    int framesUntilGone(TPogoda* p, int limit) {
        int frames = 0;
        while (weatherList.size() > 0 && frames < limit) {
            platform::stepClock(1000.0 / 60);
            // The position is read before updateWeather, so once the update removes the particle
            // the loop stops without reading p again. lastX and lastY then hold its place on its
            // final frame.
            lastY = p->y;
            lastX = p->x;
            updateWeather();
            ++frames;
        }
        return frames;
    }
    float lastX = 0, lastY = 0;
};

}  // namespace

TEST_F(Weather, RaindropFadesOutWithinAHundredFrames) {
    TPogoda* drop = spawnRaindrop(200, 0);
    EXPECT_EQ(framesUntilGone(drop, 500), 100);
    EXPECT_GE(lastY, 490);
    EXPECT_LE(lastY, 600);
}

TEST_F(Weather, SandGrainLeavesTheScreenEitherWay) {
    for (int direction : {-1, 1}) {
        TPogoda* grain = spawnSandGrain(direction);
        // Sand starts off-screen on the side opposite its travel: direction -1 starts at 850 and
        // must finish below 0, direction +1 starts at -50 and must finish past 800.
        EXPECT_EQ(grain->x, direction < 0 ? 850 : -50);
        EXPECT_FLOAT_EQ(grain->alpha, 0.2f);
        framesUntilGone(grain, 2000);
        EXPECT_TRUE(weatherList.empty()) << direction;
        if (direction < 0) {
            EXPECT_LT(lastX, 0);
        } else {
            EXPECT_GT(lastX, 800);
        }
    }
}

TEST_F(Weather, SnowflakeStaysOpaqueUntilItsLifeTime) {
    TPogoda* flake = spawnSnowflake(300);
    int stay = flake->lifeTime - 50000;
    EXPECT_TRUE(stay >= 1000 && stay <= 39000 && stay % 1000 == 0);
    // 60 frames of 1000/60 ms make 1000 ms, no more than the shortest stay the check above allows,
    // so the flake must still be fully opaque.
    for (int i = 0; i < 60; ++i) {
        platform::stepClock(1000.0 / 60);
        updateWeather();
    }
    EXPECT_FLOAT_EQ(flake->alpha, 1.0f);
}

TEST_F(Weather, BubbleColumnStartsOneAfterAnotherAndWaitsToDraw) {
    spawnBubbles(5);
    std::vector<TPogoda*> b;
    weatherList.walk([&](TPogoda& p) { b.push_back(&p); });
    ASSERT_EQ(b.size(), 5u);
    std::set<float> speeds;
    for (size_t i = 1; i < b.size(); ++i) {
        EXPECT_GT(b[i]->startTime, b[i - 1]->startTime);
        EXPECT_EQ(b[i]->x, b[0]->x);
        EXPECT_EQ(b[i]->y, b[0]->y);
    }
    for (TPogoda* p : b) speeds.insert(p->ay);
    // Every bubble in the column shares one rising speed.
    EXPECT_EQ(speeds.size(), 1u);

    drawWeather();
    // Only bubbles whose startTime has come are queued on layer 12.
    EXPECT_EQ(zBuffer->layers[12].size(), 1u);  // only the first has started
    zBuffer->clearAllLayers();
    // A single millisecond is enough to move the started bubble while the later ones keep their
    // place.
    platform::stepClock(1);
    updateWeather();
    EXPECT_LT(b[0]->y, b[1]->y);  // the first rises, the others wait
}
