// Start-up's own pieces: the random seed, the window title given before the
// window opens, and the global instances made in the program folder and gone
// at the end.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "frame/program.h"
#include "frontend/map_popup.h"
#include "game/globals.h"
#include "gameplay/level_services.h"
#include "gameplay/miasto.h"
#include "gameplay/street_loader.h"
#include "headless_display.h"
#include "platform/clock.h"
#include "platform/display.h"

// The program's own clock starts near the same value at every start, so the
// seed comes from the machine's clock instead; a scripted run keeps its own.
TEST(StartUp, RandomSeedComesFromTheMachinesClockUnlessTheClockIsStepped) {
    using namespace std::chrono;
    const bool wasStepped = platform::clockIsStepped();
    const uint32_t was = platform::millis();
    platform::useRealClock();
    const auto machine = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(double(platform::uptimeMillis()), double(uint32_t(machine)), 1000.0);
    EXPECT_GT(platform::uptimeMillis() - platform::millis(), 1000u);
    platform::useSteppedClock(5000);
    EXPECT_EQ(platform::uptimeMillis(), 5000u);
    if (wasStepped) platform::useSteppedClock(was);
    else platform::useRealClock();
}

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
