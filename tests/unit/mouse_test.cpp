// The pointer state: double clicks, held-back presses and the full-screen clamp.
#include <gtest/gtest.h>

#include "frame/letterbox.h"
#include "frame/mouse.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/input.h"

#include "headless_display.h"

namespace {
// Injects a press and its release back to back, so the next fetchState sees one whole click.
void pressLeft() {
    platform::injectMouseButton(platform::MOUSE_LEFT, true);
    platform::injectMouseButton(platform::MOUSE_LEFT, false);
}
}  // namespace

TEST(Mouse, DoubleClickWindowIs300Milliseconds) {
    // Gaps of 299, 300 and 301 ms put the double-click bound just under 300 ms; the last case
    // shows a 100 ms gap giving no double click while setCursor(1) is in force.
    const struct { int gapMs; int cursor; int doubleClick; } cases[] = {
        {299, 0, 1}, {300, 0, 0}, {301, 0, 0}, {100, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gapMs << " ms, cursor " << c.cursor);
        // Restarting the stepped clock and flushing pending input on each pass keeps one case's
        // presses out of the next.
        platform::useSteppedClock(100000);
        platform::flushMouse();
        TMouse m;
        m.setCursor(c.cursor);
        pressLeft();
        m.fetchState(0);
        EXPECT_EQ(m.doubleLeftClick, 0);
        platform::stepClock(c.gapMs);
        pressLeft();
        m.fetchState(0);
        EXPECT_EQ(m.doubleLeftClick, c.doubleClick);
    }
}

TEST(Mouse, ThirdQuickPressStillCountsAndLatePressRestamps) {
    platform::useSteppedClock(200000);
    platform::flushMouse();
    TMouse m;
    pressLeft();
    m.fetchState(0);
    // The window runs from the press that opened it: the third press, 290 ms after the first,
    // still counts; the fourth, at 310 ms, opens a new window; the fifth, 100 ms later, counts
    // against that one.
    platform::stepClock(150);
    pressLeft();
    m.fetchState(0);
    platform::stepClock(140);  // 290 ms after the stamp
    pressLeft();
    m.fetchState(0);
    EXPECT_EQ(m.doubleLeftClick, 1);
    platform::stepClock(20);  // 310 ms: opens a new window
    pressLeft();
    m.fetchState(0);
    EXPECT_EQ(m.doubleLeftClick, 0);
    platform::stepClock(100);
    pressLeft();
    m.fetchState(0);
    EXPECT_EQ(m.doubleLeftClick, 1);
}

TEST(Mouse, PressesAreHeldBackWhileNotClickable) {
    platform::flushMouse();
    TMouse m;
    // With clickable at 0, fetchState keeps the press back, and only copyBackups hands it on to
    // leftPressed.
    m.clickable = 0;
    pressLeft();
    m.fetchState(0);
    EXPECT_EQ(m.leftPressed(), 0);
    m.copyBackups();
    EXPECT_EQ(m.leftPressed(), 1);
}

// The pointer read through a plain 800 by 600 display.
TEST(Mouse, PointerIsClampedOnlyInFullScreen) {
    ASSERT_TRUE(openHeadlessDisplay());
    setLetterboxResolution(800, 600, 0);
    TMouse m;
    // 900, -5 lies outside the 800 by 600 display; screenMode 0 leaves it as it is, and screenMode
    // 1 pulls it to 798, 0.
    platform::injectMouseMove(900, -5);
    m.screenMode = 0;
    m.fetchState(0);
    EXPECT_EQ(m.x, 900);
    EXPECT_EQ(m.y, -5);
    m.screenMode = 1;
    m.fetchState(0);
    EXPECT_EQ(m.x, 798);
    EXPECT_EQ(m.y, 0);
}
