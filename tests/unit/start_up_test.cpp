// Start-up's own pieces: the window title given before the window opens, and
// the global instances made in the program folder and gone at the end.
#include <gtest/gtest.h>

#include <filesystem>

#include "frame/program.h"
#include "frontend/map_popup.h"
#include "game/globals.h"
#include "gameplay/level_services.h"
#include "gameplay/miasto.h"
#include "gameplay/street_loader.h"
#include "headless_display.h"
#include "platform/display.h"

TEST(StartUp, WindowShowsTheTitleGivenBeforeItOpened) {
    platform::closeDisplay();
    platform::setWindowTitle("Vantro " + versionText);
    ASSERT_TRUE(openHeadlessDisplay());
    EXPECT_EQ(platform::windowTitle(), "Vantro v. 1.03");
}

TEST(StartUp, GlobalsComeWithTheTrailDotAndTheRightClickPopUpAndAllGoAtTheEnd) {
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(VANTRO_GAME_DIR);
    createSoundServices();
    createBranding();
    createPlaylogSender();
    createFrameTimer();
    createGlobals();
    std::filesystem::current_path(here);
    ASSERT_NE(streetLoader, nullptr);
    EXPECT_NE(streetLoader->dot, nullptr);
    EXPECT_NE(mapPopUp, nullptr);
    EXPECT_TRUE(messagePopUp);
    destroyGlobals();
    EXPECT_EQ(miasto, nullptr);
    EXPECT_EQ(streetLoader, nullptr);
    EXPECT_EQ(mapPopUp, nullptr);
    EXPECT_FALSE(messagePopUp);
}
