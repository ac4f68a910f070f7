// Message boxes never wait for a click when headless, and fatal ends the
// program with its message and a failing status.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/display.h"
#include "platform/message_box.h"

using namespace platform;

TEST(MessageBox, HeadlessBoxIsALineOnStandardError) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_TRUE(openDisplay(800, 600, false));
    ASSERT_TRUE(isHeadless());
    ::testing::internal::CaptureStderr();
    messageBox("Vantro", "Something is missing");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Vantro: Something is missing\n");
    closeDisplay();
}

TEST(MessageBoxDeathTest, FatalPrintsAndExitsWithStatusOne) {
    EXPECT_EXIT(fatal("ERROR: broken file"), ::testing::ExitedWithCode(1), "ERROR: broken file");
}
