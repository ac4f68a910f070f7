// The screen base's fades, the partner screens and the loading screen's fill.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "frame/branding.h"
#include "frame/delta_time.h"
#include "frame/global_snd.h"
#include "frame/loading_screen.h"
#include "frame/mouse.h"
#include "frame/options.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/input.h"

#include "frame_cap.h"
#include "headless_display.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A w by 1 BMP file; the loader reads pictures by their content, not their name.
void writeBmp(const fs::path& path, int w) {
    // BMP rows are padded to a multiple of four bytes: width 1 gives 3 bytes padded to 4, and
    // width 5 gives 15 padded to 16.
    int row = (w * 3 + 3) / 4 * 4;
    // The header is 54 bytes, 14 for the file header and 40 for the info header, followed by one
    // pixel row.
    int size = 54 + row;
    std::vector<unsigned char> b(size_t(size), 0);
    // put writes v little-endian into n bytes starting at offset at.
    auto put = [&](int at, int v, int n) {
        for (int i = 0; i < n; ++i) b[size_t(at + i)] = (unsigned char)(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    // File size, pixel offset, info size, width, height 1, one plane, 24 bits per pixel, then the
    // image size. Compression at byte 30 stays zero from the fill.
    put(2, size, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, w, 4);
    put(22, 1, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, row, 4);
    // Grey pixels; any padding bytes at the row's end stay zero.
    for (int i = 0; i < w * 3; ++i) b[size_t(54 + i)] = 200;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<char*>(b.data()), size);
}

// Runs a test inside a fresh program folder and returns to where it was.
class InProgramFolder : public ::testing::Test {
protected:
    void SetUp() override {
        home = fs::current_path();
        // gfx/branding is created before the working folder moves, so screens find their folder by
        // relative path.
        fs::create_directories(folder.file("gfx/branding"));
        fs::current_path(folder.path);
    }
    void TearDown() override { fs::current_path(home); }
    TempFolder folder{"vantro-screens"};
    fs::path home;
};

// The frame observer is given a lambda that captures nothing, so the state it records must live at
// namespace scope or in statics.
std::vector<int> shownWidths;

}  // namespace

TEST(Ekran, FadesTakeTwentyFramesAtSixtyAndTenAtThirty) {
    for (float delta : {1.0f, 2.0f}) {
        TEkran screen;
        // Both frame deltas must land on exactly 1.0: 20 updates at delta 1 and 10 at delta 2,
        // which is 0.05 per unit of frameDelta each update. The 100-frame cap ends the loop if
        // fade never reaches 1.0.
        screen.dFade = 1;
        frameDelta = delta;
        int frames = 0;
        while (screen.fade != 1.0f && frames < 100) {
            screen._updateFade();
            ++frames;
        }
        EXPECT_EQ(frames, delta == 1.0f ? 20 : 10);
    }
}

TEST_F(InProgramFolder, PartnerScreensShowInOrderAndAClickFadesOut) {
    // Widths 1, 2 and 5 identify the pictures. Number 5 is still found after the gap at 3 and 4,
    // so three pictures load.
    writeBmp(folder.file("gfx/branding/partnerscreen-1.jpg"), 1);
    writeBmp(folder.file("gfx/branding/partnerscreen-2.jpg"), 2);
    writeBmp(folder.file("gfx/branding/partnerscreen-5.jpg"), 5);
    ASSERT_TRUE(openHeadlessDisplay());
    platform::useSteppedClock(300000);
    // The timer is created once and kept for later tests.
    if (!frameTimer) frameTimer = new TDeltaTime(60);
    TMouse pointer;
    mouse = &pointer;
    TBranding b;
    b.setup();
    ASSERT_EQ(b.imgList.size(), 3u);

    // Each presented frame steps the clock; the first picture is clicked
    // away during its fade-in, the others play out.
    static TBranding* shown;
    // Statics keep their values between runs, so both are reset before the loop starts.
    static int frames;
    shown = &b;
    frames = 0;
    shownWidths.clear();
    observeFrames([] {
        platform::stepClock(1000.0 / 60);
        ++frames;
        int w = platform::imageWidth(shown->aktImg);
        // A width is recorded only when it changes, so the list is the order of distinct pictures.
        // Width 0, meaning no picture, is ignored.
        if (w && (shownWidths.empty() || shownWidths.back() != w)) shownWidths.push_back(w);
        // Press on frame 5 and release on frame 6, during the first picture's fade-in.
        if (frames == 5) platform::injectMouseButton(platform::MOUSE_LEFT, true);
        if (frames == 6) platform::injectMouseButton(platform::MOUSE_LEFT, false);
    });
    b.mainLoop();

    EXPECT_EQ(shownWidths, (std::vector<int>{1, 2, 5}));
    // Two full showings (fade-in, 1500 ms, fade-out) and a short first one.
    EXPECT_GT(frames, 2 * 90);
    EXPECT_LT(frames, 2 * 140 + 40);
}

TEST_F(InProgramFolder, NoPartnerScreensSkipsWithoutAFrame) {
    if (!frameTimer) frameTimer = new TDeltaTime(60);
    TMouse pointer;
    mouse = &pointer;
    TBranding b;
    b.setup();
    EXPECT_TRUE(b.imgList.empty());
    // With no pictures, prepare returns true without a display ever opening.
    EXPECT_TRUE(b.prepare());
}

TEST(LoadingScreen, EngineFillsOneFifteenthPerStep) {
    TLoadingScreen screen;
    EXPECT_EQ(screen.loadedFraction(), 0.0f);  // the first step shows it empty
    screen.ile = 14;                           // while the fifteenth step draws
    // 14 / 15 is about 0.933. The fraction is the step count over 15, capped at 1 as the following
    // checks require.
    EXPECT_FLOAT_EQ(screen.loadedFraction(), 14.0f / 15);
    screen.ile = 15;  // the fade-out after the last step
    EXPECT_EQ(screen.loadedFraction(), 1.0f);
    screen.ile = 17;
    EXPECT_EQ(screen.loadedFraction(), 1.0f);
}

TEST(LoadingScreen, ShakeAlternatesEveryFiftyMsAndStopsAfterASecond) {
    platform::useSteppedClock(400000);
    TLoadingScreen screen;
    // The shake ends 1000 ms after the clock's starting time of 400000.
    screen.allTime = 400000 + 1000;
    std::vector<float> tilts;
    for (int ms = 1; ms <= 1100; ++ms) {
        platform::stepClock(1);
        float before = screen.rot;
        bool over = screen.updateShake();
        if (screen.rot != before) tilts.push_back(screen.rot);
        // updateShake reports the end only once more than 1000 ms have passed.
        EXPECT_EQ(over, ms > 1000);
    }
    EXPECT_EQ(screen.rot, 0.0f);
    EXPECT_EQ(screen.ax, 0.0f);
    ASSERT_GE(tilts.size(), 19u);
    // The last recorded change is the return to 0 when the shake ends, so it is left out of the
    // sign comparison.
    for (size_t i = 1; i + 1 < tilts.size(); ++i) EXPECT_NE(tilts[i] > 0, tilts[i - 1] > 0);
}

TEST(LoadingScreen, FadesOutToBlackAndLeavesABlackClearColour) {
    ASSERT_TRUE(openHeadlessDisplay());
    resetDrawingState();
    platform::useSteppedClock(500000);
    if (!frameTimer) frameTimer = new TDeltaTime(60);
    // The fade waits on the clock, and each presented frame steps the clock, so the fade reaches
    // its end.
    platform::setPresentHook([] { platform::stepClock(1000.0 / 60); });  // a frame per presentation
    TOptions settings;
    // Sound volume 0 keeps the loading screen's sound calls from playing anything.
    settings.soundVol = 0;
    options = &settings;
    TGlobalSnd sound;
    globalSnd = &sound;
    // Starts from a colour that is not black, so the check shows the fade left a black clear
    // colour.
    platform::setClearColor(40, 90, 220);
    TLoadingScreen screen;
    screen.fadeMeDown();
    int r = -1, g = -1, b = -1;
    platform::getClearColor(r, g, b);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{0, 0, 0}));
    // The hook and the globals are reset before closing, because they point at objects local to
    // this test.
    platform::setPresentHook(nullptr);
    globalSnd = nullptr;
    options = nullptr;
    platform::closeDisplay();
}
