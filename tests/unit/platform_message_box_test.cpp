// Message boxes never wait for a click when headless, and fatal ends the
// program with its message and a failing status.
#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/message_box.h"

#include "headless_display.h"

using namespace platform;

TEST(MessageBox, HeadlessBoxIsALineOnStandardError) {
    ASSERT_TRUE(openHeadlessDisplay());
    ASSERT_TRUE(isHeadless());
    ::testing::internal::CaptureStderr();
    messageBox("Vantro", "Something is missing");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Vantro: Something is missing\n");
    closeDisplay();
}

TEST(MessageBoxDeathTest, FatalPrintsAndExitsWithStatusOne) {
    EXPECT_EXIT(fatal("ERROR: broken file"), ::testing::ExitedWithCode(1), "ERROR: broken file");
}
