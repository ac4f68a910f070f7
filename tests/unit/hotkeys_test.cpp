// The global hot keys: one press toggles full screen once.
#include <gtest/gtest.h>

#include "frame/mouse.h"
#include "frame/options.h"
#include "frame/program.h"
#include "platform/display.h"
#include "platform/input.h"

#include "headless_display.h"

TEST(Hotkeys, FullScreenTogglesOncePerPress) {
    using namespace platform;
    ASSERT_TRUE(openHeadlessDisplay());
    TMouse localMouse;
    mouse = &localMouse;
    const struct { int modifier; int key; } presses[] = {
        {key::LAlt, key::Return}, {key::RAlt, key::Return}, {key::LGui, key::F}};
    for (const auto& p : presses) {
        fullScreen = 0;
        injectKey(p.modifier, true);
        injectKey(p.key, true);
        checkGlobalHotkeys();
        checkGlobalHotkeys();  // the keys are still held: no second toggle
        EXPECT_EQ(fullScreen, 1) << p.modifier;
        injectKey(p.modifier, false);
        injectKey(p.key, false);
    }
    checkGlobalHotkeys();
    EXPECT_EQ(fullScreen, 1);
    mouse = nullptr;
}
