// A screen opened over another and closed again: neither sees a key hit, a
// typed character or a click that the other left unread.
#include <gtest/gtest.h>

#include "frame/mouse.h"
#include "frame/screen_name.h"
#include "platform/input.h"
#include "held_global.h"

namespace {

// A screen's input left unread: Escape, a typed letter, both buttons pressed
// and this frame's presses in the pointer.
void leaveInputUnread(TMouse& pointer) {
    platform::injectKey(platform::key::Escape, true);
    platform::injectKey(platform::key::Escape, false);
    platform::injectText("a");
    for (int button : {platform::MOUSE_LEFT, platform::MOUSE_RIGHT}) {
        platform::injectMouseButton(button, true);
        platform::injectMouseButton(button, false);
    }
    pointer._leftPressed = pointer.rightPressed = pointer.bleftPressed = pointer.doubleLeftClick = 1;
}

void expectNothingPending(const TMouse& pointer, const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(platform::keyHit(platform::key::Escape), 0);
    EXPECT_EQ(platform::getChar(), 0);
    EXPECT_EQ(platform::mouseHit(platform::MOUSE_LEFT), 0);
    EXPECT_EQ(platform::mouseHit(platform::MOUSE_RIGHT), 0);
    EXPECT_EQ(pointer.leftPressed(), 0);
    EXPECT_EQ(pointer.rightPressed, 0);
    EXPECT_EQ(pointer.bleftPressed, 0);
    EXPECT_EQ(pointer.doubleLeftClick, 0);
}

}  // namespace

TEST(ScreenScope, EnteringAndLeavingAScreenDropInputLeftUnread) {
    TMouse pointer;
    HeldGlobal heldMouse(mouse, &pointer);
    {
        ScreenScope below("map");
        leaveInputUnread(pointer);
        {
            ScreenScope over("stats");
            expectNothingPending(pointer, "on entering");
            leaveInputUnread(pointer);
        }
        EXPECT_STREQ(screenName(), "map");
        expectNothingPending(pointer, "on leaving");
    }
}
