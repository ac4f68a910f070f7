// The city's weather bursts on a stepped clock: each kind at its own interval,
// the signs of the sand and bubble intervals, and kinds the map leaves out.
#include <gtest/gtest.h>

#include <map>

#include "frame/delta_time.h"
#include "frame/weather.h"
#include "gameplay/miasto.h"
#include "platform/clock.h"

namespace {

constexpr int kRain = 0, kSnow = 1, kLeaf = 2, kSand = 3, kBubble = 4;

class CityWeather : public ::testing::Test {
protected:
    void SetUp() override {
        platform::useSteppedClock(100000);
        frameDelta = 1.0f;
        weatherList.clear();
    }
    void TearDown() override { weatherList.clear(); }
    // Runs `frames` updates 50 ms apart; returns how many particles of each
    // kind were spawned, and the x of the last sand grain.
    std::map<int, int> run(int frames) {
        std::map<int, int> spawned;
        for (int i = 0; i < frames; ++i) {
            weatherList.clear();
            city.updateSprawyPogody();
            weatherList.walk([&](TPogoda& p) {
                ++spawned[p.typ];
                if (p.typ == kSand) sandX = p.x;
            });
            platform::stepClock(50);
        }
        return spawned;
    }
    TMiasto city;
    float sandX = 0;
};

}  // namespace

TEST_F(CityWeather, EachKindComesAtItsInterval) {
    city.snowing = 500;
    city.leaves = 1000;
    auto spawned = run(40);  // two seconds
    EXPECT_EQ(spawned[kSnow], 4);
    EXPECT_EQ(spawned[kLeaf], 2);
    EXPECT_EQ(spawned[kRain], 0);
    EXPECT_EQ(spawned[kSand] + spawned[kBubble], 0);
}

TEST_F(CityWeather, NegativeRainBurstsEveryFrame) {
    city.raining = -1;
    int frames = 0;
    for (int i = 0; i < 10; ++i) frames += run(1)[kRain] >= 1;
    EXPECT_EQ(frames, 10);
}

TEST_F(CityWeather, SandFromTheOtherSideEvery450MsForMinus300) {
    city.sandStorm = -300;
    EXPECT_EQ(run(18)[kSand], 2);  // 900 ms: at 0 and at 450 ms
    EXPECT_GT(sandX, 800);         // the grain enters from the right edge
    city.sandStorm = 300;
    run(10);
    EXPECT_LT(sandX, 0);
}

TEST_F(CityWeather, BubbleIntervalSignIsIgnored) {
    city.bubles = -1000;
    const int bubbles = run(40)[kBubble];
    EXPECT_GE(bubbles, 10);  // two bursts of 5 to 10
    EXPECT_LE(bubbles, 20);
}
