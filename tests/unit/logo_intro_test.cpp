// The logo intro's stage machine on a stepped clock: played through, skipped
// at every stage, and timed by its stopwatch whatever the frame rate.
#include "frame/logo_intro.h"

#include <gtest/gtest.h>

#include <vector>

#include "frame/delta_time.h"
#include "platform/clock.h"

namespace {

struct IntroRun {
    int frames = 0;
    double ms = 0;
    std::vector<int> stages;  // each stage seen, in order
};

// Runs frames until Draw reports the end; optionally skips once at a stage.
IntroRun play(TLogoGO& logo, double frameMs, int skipAt = -1, int* stageAfterSkip = nullptr) {
    IntroRun run;
    frameDelta = float(frameMs / (1000.0 / 60));
    bool skipped = false;
    while (run.frames < 5000) {
        if (!skipped && logo.stage == skipAt) {
            logo.nextStage2();
            skipped = true;
            if (stageAfterSkip) *stageAfterSkip = logo.stage;
            run.frames = 0;  // count what follows the skip
        }
        if (run.stages.empty() || run.stages.back() != logo.stage) run.stages.push_back(logo.stage);
        if (logo.Draw() == 1) break;
        platform::stepClock(frameMs);
        run.ms += frameMs;
        ++run.frames;
    }
    return run;
}

class LogoIntro : public ::testing::Test {
protected:
    void SetUp() override { platform::useSteppedClock(200000); }
};

}  // namespace

TEST_F(LogoIntro, PlaysEveryStageToTheEnd) {
    TLogoGO logo;
    ASSERT_EQ(logo.showPartnerLogo + logo.showPartnerLogo2, 0);
    IntroRun run = play(logo, 1000.0 / 60);
    std::vector<int> all;
    for (int s = 0; s <= 15; ++s) all.push_back(s);
    EXPECT_EQ(run.stages, all);  // stages 7 and 8 end too
    EXPECT_LT(run.ms, 12000);
    EXPECT_EQ(logo.fade, 1.0f);
    for (int t : logo.lastTimer) EXPECT_NE(t, -1);
}

TEST_F(LogoIntro, FrameRateDoesNotChangeTheStageTimings) {
    TLogoGO at60, at30;
    double ms60 = play(at60, 1000.0 / 60).ms;
    platform::useSteppedClock(200000);
    double ms30 = play(at30, 1000.0 / 30).ms;
    // Each of the fifteen stages may end up to one (longer) frame later.
    EXPECT_NEAR(ms60, ms30, 15 * 1000.0 / 30);
}

TEST_F(LogoIntro, SkipAdvancesOneEarlyStageOrJumpsToTheEnd) {
    for (int at = 0; at <= 14; ++at) {
        platform::useSteppedClock(200000);
        TLogoGO logo;
        int after = -1;
        IntroRun run = play(logo, 1000.0 / 60, at, &after);
        int expected = at <= 4 ? at + 1 : 14;
        EXPECT_EQ(after, expected) << "skip at " << at;
        if (at >= 5) {
            EXPECT_LE(run.frames, 2) << "skip at " << at;  // over at once
        }
    }
}

TEST_F(LogoIntro, SloganStaysASecondAfterTheLastLetterSettles) {
    TLogoGO logo;
    frameDelta = 1;
    for (int frames = 0; logo.stage != 12; ++frames) {
        ASSERT_LT(frames, 5000);
        logo.Draw();
        platform::stepClock(1000.0 / 60);
    }
    double shown = 0;
    while (logo.stage == 12) {
        ASSERT_LT(shown, 5000);
        logo.Draw();
        platform::stepClock(1000.0 / 60);
        shown += 1000.0 / 60;
    }
    EXPECT_NEAR(shown, 1000, 40);
}
