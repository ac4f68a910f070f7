// The credits roll: headings and empty lines from the file, the restart once
// the last line has passed the top, the edge bands of the title's screen, a
// click during the fade-in, and the end-of-game music going from its intro
// to its loop; the title behind the menu's roll steps with the roll's update,
// never with its drawing.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <tuple>

#include "frame/delta_time.h"
#include "frame/fonts.h"
#include "frame/options.h"
#include "frame/song_manager.h"
#include "frame/texts.h"
#include "frontend/credits_screen.h"
#include "frontend/title_screen.h"
#include "platform/sound.h"
#include "held_global.h"
#include "temp_folder.h"
#include "wav_writer.h"

namespace {

class CreditsRoll : public testing::Test {
protected:
    void SetUp() override {
        for (auto& font : creditsFonts) font = loadBitmapFontFile(std::string(VANTRO_GAME_DIR) + "/gfx/fonts/whitesmall_22.fnt");
        ASSERT_TRUE(creditsFonts[0]);
        frameDelta = 1.0f;
        titleScreen = &title;
        title.reset();
    }
    void TearDown() override {
        creditsFonts = {};
    }
    TTitleScreen title;
    HeldGlobal<TTitleScreen*> heldTitle{titleScreen};
    TCreditsScreen2 screen;
};

TEST_F(CreditsRoll, HeadingsLoseTheirMarkAndEmptyLinesKeepTheirPlace) {
    screen.listaCredits = readCreditsLines(*textsFromString("#Made by\nThe team\n\n#\nend\n"));
    ASSERT_EQ(screen.listaCredits.size(), 5u);
    const std::pair<const char*, int> expected[] = {{"Made by", 0}, {"The team", 1}, {"", 1}, {"", 0}, {"end", 1}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(screen.listaCredits[i].txt, expected[i].first) << i;
        EXPECT_EQ(screen.listaCredits[i].fontN, expected[i].second) << i;
    }
    screen.prepareCredits();
    int h = screen.listaCredits[0].height();
    ASSERT_GT(h, 0);
    EXPECT_EQ(screen.listaCredits[0]._y, 540);
    EXPECT_EQ(screen.listaCredits[3]._y, 540 + 3 * h);  // the empty line takes its height
}

TEST_F(CreditsRoll, RollRestartsOnceTheLastLineHasPassedTheTop) {
    screen.listaCredits = readCreditsLines(*textsFromString("a\nb\n"));
    screen.prepare();
    float last = screen.listaCredits.back()._y;
    int frames = 0;
    do {
        screen.update();
        ++frames;
    } while (screen.listaCredits[0]._y != 540 && frames < 10000);
    EXPECT_EQ(frames, int(last / 0.8f) + 1);
    EXPECT_EQ(screen.listaCredits[0]._y, 540);
    // A line above the top waits at -100 for the restart.
    TCreditsTxt line;
    line._y = -99.5f;
    line.update();
    EXPECT_EQ(line._y, -100);
}

TEST_F(CreditsRoll, LinesFadeInAndOutAtTheEdges) {
    const std::pair<float, float> bands[] = {{600, 0}, {500, 0}, {450, 0.5f}, {400, 1}, {250, 1},
                                             {100, 1}, {50, 0.5f}, {0, 0},   {-10, 0}};
    for (auto [y, alpha] : bands) EXPECT_FLOAT_EQ(TCreditsScreen2::bandAlpha(y), alpha) << y;
}

TEST_F(CreditsRoll, ClickDuringTheFadeInFadesOut) {
    screen.prepare();
    for (int i = 0; i < 5; ++i) screen.update();
    EXPECT_FLOAT_EQ(screen.fade, 0.25f);
    screen.leave();
    for (int i = 0; i < 3; ++i) screen.update();
    EXPECT_FALSE(screen.finished());
    for (int i = 0; i < 3; ++i) screen.update();
    EXPECT_TRUE(screen.finished());
}

TEST_F(CreditsRoll, TheTitleBehindStepsWithTheUpdateNotWithTheDrawing) {
    screen.prepare();
    const float opening = title.fade;
    screen.draw();
    EXPECT_EQ(title.fade, opening);
    screen.update();
    EXPECT_LT(title.fade, opening);
}

// A program folder whose credits music is a short intro and a long loop (WAV
// content under the game's names: the mixer reads a sound by its content).
TEST(CreditsMusic, TheLoopFollowsTheIntroOnceItHasPlayed) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    TempFolder folder{"vantro-credits"};
    writeWav(folder.file("sfx/cr_intro.ogg"), 40);
    writeWav(folder.file("sfx/cr_loop.ogg"), 3000);
    std::filesystem::create_directories(folder.file("data"));
    std::ofstream(folder.file("data/credits2.dat")) << "#Credits\n";
    folder.linkGameFonts();
    const auto oldDir = std::filesystem::current_path();
    std::filesystem::current_path(folder.path);
    TOptions settings;
    TSongManager songs;
    HeldGlobal heldOptions(options, &settings);
    HeldGlobal heldSongs(songManager, &songs);
    if (platform::openAudio()) {
        TCreditsScreen screen;
        screen.setup();
        screen.prepare();
        frameDelta = 1;
        screen.update();
        ASSERT_TRUE(songs._played[0]);
        EXPECT_EQ(songs._played[0]->name, "sfx/cr_intro.ogg");
        for (int i = 0; i < 200 && songs._played[0]->name == "sfx/cr_intro.ogg"; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            screen.update();
        }
        EXPECT_EQ(songs._played[0]->name, "sfx/cr_loop.ogg");
        EXPECT_FALSE(songs.finishedPlaying(0));
        platform::closeAudio();
    }
    std::filesystem::current_path(oldDir);
    creditsFonts = {};
}

}  // namespace
