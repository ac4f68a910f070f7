// The display's rules with no picture loaded: the summary's reveal, the gear
// lever's travel and a power-up button's lit and pointed-at flags.
#include <gtest/gtest.h>

#include "gameplay/hud_rules.h"
#include "gameplay/power_up_button_rules.h"

TEST(HudRules, SummaryRevealsNothingUntilItsPanelIsOpenThenOneStepAtATime) {
    THudRules r;
    r.openSummary();
    r.count = 3;  // left from a summary shown earlier
    r.openSummary();
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.czyRysowacLevelSummary, 1);

    int frames = 0, steps = 0;
    while (!r.summaryPanelOpen()) {
        EXPECT_FALSE(r.advanceSummary(1.0f)) << "frame " << frames;
        ASSERT_LT(++frames, 400);
    }
    EXPECT_NEAR(frames, 50, 1);
    int lastStepAt = frames;
    while (steps < 4) {
        ASSERT_LT(++frames, 400);
        if (!r.advanceSummary(1.0f)) continue;
        ++steps;
        EXPECT_EQ(r.count, steps);
        EXPECT_NEAR(frames - lastStepAt, 50, 1) << "step " << steps;
        lastStepAt = frames;
    }
    EXPECT_FLOAT_EQ(r.starsA, 1.0f);  // the grade has risen and stays
    EXPECT_FLOAT_EQ(r.starsS, 1.0f);
}

TEST(HudRules, GearKnobTravelsOnePositionAtItsOwnPaceAndStopsAtTheEnds) {
    THudRules r;
    r.gearDown();  // already at the lowest position
    EXPECT_EQ(r.gearNewPos, 2);
    EXPECT_EQ(r.gearIconFade(), -1.0f);

    r.gearUp();
    float lastFade = 1.0f;
    int frames = 0;
    while (r.gearPos == 2) {
        const float fade = r.gearIconFade();
        EXPECT_LE(fade, lastFade);  // the old icon only fades out
        lastFade = fade;
        r.stepGear();
        ASSERT_LT(++frames, 100);
    }
    EXPECT_EQ(frames, 13);  // half the travel at 0.04 a frame
    EXPECT_EQ(r.gearPos, 1);
    EXPECT_NEAR(r.gearPhase, 0.5f, 0.04f);  // it rests where its last step ends
    EXPECT_EQ(r.gearIconFade(), -1.0f);

    r.gearUp();
    r.gearUp();  // past the top
    EXPECT_EQ(r.gearNewPos, 0);
    for (int i = 0; i < 100; ++i) r.stepGear();
    EXPECT_EQ(r.gearPos, 0);
    EXPECT_FLOAT_EQ(r.gearPhase, 0.0f);
}

TEST(HudRules, APowerUpButtonIsLitWhileAUnitIsOwnedAndPointedAtOnlyWhenLitAndNoFormShows) {
    TPowerUpButtonRules b;
    b.light(-1, 3);  // a kind with no slot never lights
    EXPECT_EQ(b.active, 0);
    b.light(4, 0);
    EXPECT_EQ(b.active, 0);
    b.point(true, false);
    EXPECT_EQ(b.over, 0);

    int owned = 1;
    b.light(4, owned);
    EXPECT_EQ(b.n, 4);
    struct Case {
        bool inside, formShows;
        int over;
    };
    for (const Case& c : {Case{true, false, 1}, Case{true, true, 0}, Case{false, false, 0}}) {
        b.point(c.inside, c.formShows);
        EXPECT_EQ(b.over, c.over) << c.inside << c.formShows;
    }

    b.spend(owned);
    EXPECT_EQ(owned, 0);
    EXPECT_EQ(b.active, 0);  // the last unit greys it
    b.giveBack(owned);
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(b.active, 1);
}
