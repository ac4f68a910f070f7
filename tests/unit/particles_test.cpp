// Sparks, countdown and dot particles, emitters, the sparkle trail and a
// label's burst of sparks, on a stepped clock with frameDelta set by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "frame/combo_particles.h"
#include "frame/delta_time.h"
#include "frame/emitters.h"
#include "frame/label.h"
#include "frame/sparks.h"
#include "frame/zbuffer.h"
#include "platform/clock.h"
#include "stepped_frames.h"

namespace {

// Fixture whose TearDown empties the spark, combo particle and emitter lists after each test, so
// one test's leftovers never count in the next test's lists.
class Particles : public SteppedFrames {
protected:
    void TearDown() override {
        TSpark::destroyAll();
        comboParticleList.clear();
        emitterList.clear();
    }
    // Alphas of the items queued on a layer this frame; empties the queue.
    std::vector<float> takeAlphas(int layer) {
        std::vector<float> out;
        // Reads the alpha field a of each item queued on the layer, then clears every layer, not
        // just this one, so the next frame's call sees only that frame's draws.
        for (auto& item : zBuffer->layers[size_t(layer)]) out.push_back(item->a);
        zBuffer->clearAllLayers();
        return out;
    }
};

}  // namespace

TEST_F(Particles, FadingSparkIsDrawnOncePerFrameOfItsLife) {
    // The expected values fit an alpha of remaining frames over 50, less 0.2: 50/50 - 0.2 = 0.8 on
    // the first draw and 1/50 - 0.2 on the fiftieth.
    TSpark::Create(nullptr, 10, 10, 1, 50, 255, 255, 255, 4, 0);
    std::vector<float> alphas;
    // Sixty frames is ten more than the lifetime, so a spark drawn after its life would push the
    // count past 50.
    for (int frame = 0; frame < 60; ++frame) {
        TSpark::UpdateAll();
        for (float a : takeAlphas(5)) alphas.push_back(a);
    }
    ASSERT_EQ(alphas.size(), 50u);
    EXPECT_FLOAT_EQ(alphas.front(), 0.8f);
    EXPECT_NEAR(alphas.back(), 1.0f / 50 - 0.2f, 1e-5);
    EXPECT_TRUE(TSpark::allDestroyed());
}

// The second list steps in the update and is only drawn after: drawing moves
// nothing, and a spark is there to draw on each of the 50 frames of its life.
TEST_F(Particles, SecondListStepsApartFromItsDrawing) {
    // Starting at x 10 and moving 1 a frame, a spark that has been stepped on frame n (counting
    // from 0) sits at 11 + n.
    TSpark2::Create(nullptr, 10, 10, 1, 50, 255, 255, 255, 4, 0)->setVelocity(1, 0);
    int framesShown = 0;
    for (int frame = 0; frame < 60; ++frame) {
        TSpark2::StepAll();
        // Frames after the list empties are not counted, so framesShown counts only frames that
        // had a spark.
        if (spark2List.empty()) continue;
        ++framesShown;
        float x = 0;
        spark2List.look([&x](const TSpark2& s) { x = s.x; });
        // Drawing twice in a row and then finding x unchanged shows DrawAll does not step the
        // spark.
        TSpark2::DrawAll();
        TSpark2::DrawAll();
        spark2List.look([x](const TSpark2& s) { EXPECT_EQ(s.x, x); });
        EXPECT_EQ(x, 11.0f + float(frame));
    }
    EXPECT_EQ(framesShown, 50);
    // TearDown does not clear the second list, so the test destroys its own sparks.
    TSpark2::destroyAll();
}

TEST_F(Particles, ShowUpSparkFadesInHoldsAndFadesOut) {
    TSpark::Create(nullptr, 0, 0, 1, 100, 255, 255, 255, 4, 1);
    std::vector<float> a;
    // The size cap turns a spark that never dies into a failure instead of an endless loop.
    while (!TSpark::allDestroyed()) {
        ASSERT_LT(a.size(), 1000u);
        TSpark::UpdateAll();
        // at(0) throws if nothing was queued this frame, so a frame with no draw fails the test
        // instead of reading past the end.
        a.push_back(takeAlphas(5).at(0));
    }
    ASSERT_EQ(a.size(), 100u);
    EXPECT_FLOAT_EQ(a[0], -0.2f);
    // Frames are counted from 1, so frame f's alpha is a[f - 1]; the alpha holds at 0.8 from frame
    // 31 through frame 71.
    for (int frame = 31; frame <= 71; ++frame)
        EXPECT_NEAR(a[size_t(frame - 1)], 0.8f, 1e-4) << frame;
    EXPECT_LT(a[71], 0.8f);
    EXPECT_LT(a[99], a[71]);
}

TEST_F(Particles, OrbitingSparkAngleStandsStillInShortFrames) {
    TSpark* s = TSpark::Create(nullptr, 0, 0, 1, 100, 255, 255, 255, 4, 2);
    s->setMovementType(0, 10, 100, 100);
    frameDelta = 0.5f;
    TSpark::UpdateAll();
    // A half-length frame leaves the whole-number angle at 0 while x has already moved to 110; a
    // frame of length 2 then takes the angle to 2.
    EXPECT_EQ(s->arcus, 0);
    EXPECT_FLOAT_EQ(s->x, 110);
    frameDelta = 2.0f;
    TSpark::UpdateAll();
    EXPECT_EQ(s->arcus, 2);
}

TEST_F(Particles, CountdownAndDotLastTwentyFiveFrames) {
    TTextParticle* go = spawnTextParticle(0, 400, 300);
    spawnPointParticle(100, 100);
    int frames = 0;
    float lastScale = 0, lastAlpha = 1;
    // The 100-frame cap stops the loop even if the list never empties.
    while (!comboParticleList.empty() && frames < 100) {
        drawComboParticles();
        // Drawing comes before updating, so the values recorded on each pass are from before that
        // frame's update.
        EXPECT_EQ(zBuffer->layers[8].size() + zBuffer->layers[5].size(), frames < 25 ? 2u : 0u);
        zBuffer->clearAllLayers();
        lastScale = go->scale;
        lastAlpha = go->alpha;
        updateComboParticles();
        ++frames;
    }
    EXPECT_EQ(frames, 25);
    // These fit a step of 0.04 a frame over 24 updates: 1 + 24 * 0.04 = 1.96 for the scale, 1 - 24
    // * 0.04 = 0.04 for the alpha.
    EXPECT_NEAR(lastScale, 1.96f, 1e-4);  // the last values seen before it went
    EXPECT_NEAR(lastAlpha, 0.04f, 1e-4);
}

TEST_F(Particles, EmitterThrowsEveryHundredMsAndCreditsItsPointsOnce) {
    int credited = 0, calls = 0;
    HeldGlobal heldHook(comboPointsHook, [&](int points) {
        credited += points;
        ++calls;
    });
    createEmitter(50, 50, 200, 500, 255, 0, 0, 7);
    std::vector<int> sparkTimes;
    for (int ms = 1; ms <= 800; ++ms) {
        // The clock moves 1 ms per pass, so each recorded time is the millisecond in which a spark
        // appeared.
        platform::stepClock(1);
        size_t before = sparkList.size();
        updateEmitters();
        if (sparkList.size() > before) sparkTimes.push_back(ms);
    }
    // Five throws, 101 ms apart starting at 201 ms, and none between 605 and 800 ms.
    EXPECT_EQ(sparkTimes, (std::vector<int>{201, 302, 403, 504, 605}));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(credited, 7);
    EXPECT_TRUE(emitterList.empty());
}

TEST_F(Particles, SparkleTrailLaysOneEmitterPerThreePixelsAndAFinalOne) {
    struct Case {
        const char* name;
        float x2, y2;
        size_t emitters;
    };
    // 300 px gives 300 / 3 + 1 = 101 emitters; 30 px gives 10 + 1 = 11, with the last step landing
    // on the end point and no extra emitter added.
    const Case cases[] = {
        {"300 px", 400, 0, 101},
        {"equal points", 100, 0, 2},
        {"steps land on t = 1", 130, 0, 11},
    };
    for (const Case& c : cases) {
        emitterList.clear();
        emitSparkleTrail(100, 0, c.x2, c.y2, 1, 2, 3, 9);
        std::vector<TEmitter*> all;
        emitterList.walk([&](TEmitter& e) { all.push_back(&e); });
        ASSERT_EQ(all.size(), c.emitters) << c.name;
        EXPECT_EQ(all.front()->x, 100) << c.name;
        EXPECT_EQ(all.front()->w, 0) << c.name;
        EXPECT_EQ(all.back()->w, 9) << c.name;
        EXPECT_EQ(all.back()->x, c.x2) << c.name;
        EXPECT_EQ(all.back()->time - all.front()->time, 1000) << c.name;
    }
}

TEST_F(Particles, ElementsMayRemoveThemselvesAndOthersDuringTheWalk) {
    std::vector<TEmitter*> e;
    for (int i = 0; i < 4; ++i) e.push_back(createEmitter(0, 0, 0, 0, 0, 0, 0, 0));
    std::vector<TEmitter*> visited;
    emitterList.walk([&](TEmitter& x) {
        visited.push_back(&x);
        // e1 is removed before its turn and is never visited; e2 removes itself and the walk still
        // goes on to e3, leaving e0 and e3.
        if (&x == e[0]) emitterList.remove(e[1]);  // a later one goes before its turn
        if (&x == e[2]) emitterList.remove(e[2]);
    });
    EXPECT_EQ(visited, (std::vector<TEmitter*>{e[0], e[2], e[3]}));
    EXPECT_EQ(emitterList.size(), 2u);
}

TEST_F(Particles, LabelBurstCoversItsTextInItsColourWithABitmapFontOnly) {
    TLabel label;
    label.x = 100;
    label.y = 200;
    label.xo = 50;
    label.text = "Score";
    label.r = 250, label.g = 100, label.b = 0;
    label.emitParticles();  // no bitmap font: nothing to measure
    EXPECT_TRUE(spark2List.empty());

    auto font = platform::loadBitmapFont(std::string(VANTRO_GAME_DIR) + "/gfx/fonts/whitesmall_15.fnt");
    ASSERT_NE(font, nullptr);
    label.font = font;
    label.emitParticles();
    EXPECT_EQ(spark2List.size(), 50u);
    const float w = float(font->textWidth(label.text)), h = float(font->textHeight(label.text));
    spark2List.walk([&](TSpark2& s) {
        // The bounds are 100 + 50 - 20 = 130 up to 140 + w across, and 190 up to 195 + h down.
        EXPECT_GE(s.x, 150 - 20);
        EXPECT_LE(s.x, 150 - 10 + w);
        EXPECT_GE(s.y, 200 - 10);
        EXPECT_LE(s.y, 200 - 5 + h);
        EXPECT_NEAR(s.r, 250, 5);
        EXPECT_NEAR(s.g, 100, 5);
        EXPECT_NEAR(s.b, 0, 5);
        EXPECT_EQ(s.lifetime, 100);
        EXPECT_EQ(s.blending, platform::BLEND_LIGHT);
        EXPECT_LE(std::abs(s.vx), 0.3f);
        EXPECT_LE(std::abs(s.vy), 0.3f);
    });
    // TearDown does not clear the second list, so the test clears it here.
    spark2List.clear();
}
