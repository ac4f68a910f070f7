// Start-up's own pieces: the window title given before the window opens.
#include <gtest/gtest.h>

#include "frame/program.h"
#include "headless_display.h"
#include "platform/display.h"

TEST(StartUp, WindowShowsTheTitleGivenBeforeItOpened) {
    platform::closeDisplay();
    platform::setWindowTitle("Vantro " + versionText);
    ASSERT_TRUE(openHeadlessDisplay());
    EXPECT_EQ(platform::windowTitle(), "Vantro v. 1.03");
}
