// The title screen's motion on a stepped clock: fade, menu slide, houses, and
// counters that advance only on whole steps; then its real content loaded.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "frame/button_image.h"
#include "frame/delta_time.h"
#include "frame/form.h"
#include "frame/label.h"
#include "frame/program.h"
#include "frontend/title_screen.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/random.h"
#include "player/profile.h"

#include "headless_display.h"
#include "held_global.h"

namespace {

class TitleScreenTest : public testing::Test {
protected:
    void SetUp() override {
        platform::useSteppedClock(100000);
        platform::seedRandom(7);
        screen = std::make_unique<TTitleScreen>();
        platform::stepClock(3000);  // past the logo's opening hold
        screen->reset();
    }
    void frames(int n, float delta = 1.0f) {
        frameDelta = delta;
        for (int i = 0; i < n; ++i) {
            platform::stepClock(delta * 1000.0 / 60.0);
            screen->update();
        }
    }

    std::unique_ptr<TTitleScreen> screen;
    HeldGlobal<float> heldDelta{frameDelta};
    HeldGlobal<std::string> heldHello{helloText};
    HeldGlobal<TProfile*> heldPlayer{profile};
};

TEST_F(TitleScreenTest, BlackClearsInTwentyFramesAndComesBackInTwenty) {
    frames(19);
    EXPECT_GT(screen->fade, 0.0f);
    frames(1);
    EXPECT_EQ(screen->fade, 0.0f);
    screen->dFade = 1.0f;
    frames(19);
    EXPECT_LT(screen->fade, 1.0f);
    frames(1);
    EXPECT_EQ(screen->fade, 1.0f);  // the title loop waits for exactly 1
}

TEST_F(TitleScreenTest, MenuSlidesInOverThreeSecondsOrStandsAtOnce) {
    frames(1);
    EXPECT_GT(screen->form->xo, 470.0f);
    EXPECT_GT(screen->helloLabel->y, 605);
    frames(178);
    EXPECT_GT(screen->form->xo, 0.0f);
    frames(1);
    EXPECT_NEAR(screen->form->xo, 0.0f, 1e-3f);
    EXPECT_EQ(screen->helloLabel->y, 560);
    EXPECT_NEAR(screen->xOffset, -68.0f, 1e-3f);
    EXPECT_NEAR(screen->yOffset, 14.0f, 1e-3f);

    TTitleScreen fresh;
    fresh.slideIn = 90;  // as after the profile dialog
    platform::stepClock(3000);
    fresh.update();
    EXPECT_EQ(fresh.form->xo, 0.0f);
    EXPECT_EQ(fresh.helloLabel->y, 560);
}

// The profile dialogs run the title's update behind them: a rename or a
// delete shows in the greeting while the dialog is still open.
TEST_F(TitleScreenTest, GreetingNamesWhoeverIsTheCurrentPlayerEachFrame) {
    helloText = "Hello,";
    TProfile player;
    player.nazwa = "Ala";
    profile = &player;
    frames(1);
    EXPECT_EQ(screen->helloLabel->text, "Hello, Ala");
    player.nazwa = "Renamed";
    frames(1);
    EXPECT_EQ(screen->helloLabel->text, "Hello, Renamed");
    profile = nullptr;
    frames(1);
    EXPECT_EQ(screen->helloLabel->text, "Hello, ");
}

TEST_F(TitleScreenTest, HousesStartAlongTheirPathAndTreesAreNeverTinted) {
    screen->buildingsList = {};
    screen->dodajBudynek(1, 100);
    screen->dodajBudynek(2, 0);
    const TBudynek& placed = screen->buildingsList[1].back();
    EXPECT_EQ(placed.pos, 0.875f);
    EXPECT_EQ(placed.x, 100.0f);
    EXPECT_EQ(placed.ss, 0.6f);
    const TBudynek& fromRight = screen->buildingsList[2].back();
    EXPECT_EQ(fromRight.pos, 0.0f);
    EXPECT_EQ(fromRight.x, 900.0f);
    EXPECT_EQ(fromRight.getX(0), 895.0f);
    EXPECT_EQ(fromRight.getY(1), 651.0f);

    for (int i = 0; i < 300; ++i) screen->dodajBudynek(0, 0);
    int trees = 0;
    for (const TBudynek& b : screen->buildingsList[0]) {
        if (b.typ == 5) {
            ++trees;
            EXPECT_EQ(b.color, 5);
        } else {
            EXPECT_LE(b.color, 4);
        }
    }
    EXPECT_GT(trees, 0);
    const TColorRGB& white = screen->colors[5];
    EXPECT_EQ(white.r + white.g + white.b, 3 * 255);
}

TEST_F(TitleScreenTest, HousesPastTheLeftEdgeAreDropped) {
    frames(60 * 60 * 5);  // five minutes of menu
    for (const auto& layer : screen->buildingsList) {
        EXPECT_LT(layer.size(), 20u);
        for (const TBudynek& b : layer) EXPECT_LE(b.pos, 1.0f);
    }
    EXPECT_EQ(screen->chmurki.size(), 3u);
}

TEST_F(TitleScreenTest, BumpAndRoadMoveOnlyOnFramesOfAWholeStep) {
    struct Case {
        float delta;  // 16 ms and 17 ms frames at 60 per second
        int step;
    };
    for (Case c : {Case{0.96f, 0}, Case{1.02f, 1}}) {
        SCOPED_TRACE(c.delta);
        screen->cab_deg = 1;
        screen->road = 0;
        screen->roadStage = 0.95f;
        frames(1, c.delta);
        EXPECT_EQ(screen->cab_deg, 1 + c.step);
        EXPECT_EQ(screen->road, c.step);
        EXPECT_EQ(screen->roadStage, 0.0f);
    }
}

TEST_F(TitleScreenTest, BumpComesEveryFiveSecondsAndEnds) {
    screen->lastBump = int(platform::millis());
    frames(299);
    EXPECT_EQ(screen->cab_deg, 0);
    frames(2);
    EXPECT_GT(screen->cab_deg, 0);
    frames(181);
    EXPECT_EQ(screen->cab_deg, 0);
}

// The blink and the headlights' cycle step in the update; drawing the
// scene leaves them as they were.
TEST_F(TitleScreenTest, CabBlinksAndRestartsItsLightsInTheUpdateNotInTheDrawing) {
    ASSERT_TRUE(openHeadlessDisplay());
    screen->lastEyeChange = screen->flash = int(platform::millis());
    platform::stepClock(3001);
    screen->rysujStuff();
    EXPECT_EQ(screen->eye, 2);
    frames(1);
    EXPECT_EQ(screen->eye, 3);
    frames(31);
    EXPECT_EQ(screen->eye, 2);
    const int cycleStart = screen->flash;
    platform::stepClock(62609);
    screen->rysujStuff();
    EXPECT_EQ(screen->flash, cycleStart);
    frames(1);
    EXPECT_EQ(screen->flash, int(platform::millis()));
    platform::closeDisplay();
}

class TitleContentTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(openHeadlessDisplay());
        ASSERT_NE(getcwd(oldDir, sizeof oldDir), nullptr);
        ASSERT_EQ(chdir(VANTRO_GAME_DIR), 0);
    }
    void TearDown() override {
        EXPECT_EQ(chdir(oldDir), 0);
        platform::closeDisplay();
    }
    char oldDir[4096] = {};
};

TEST_F(TitleContentTest, MenuHasItsFiveCaptionedButtonsAndPicturesLoad) {
    TTitleScreen screen;
    screen.wgrajGfx();
    const char* captions[] = {"Play", "Profiles", "Options", "Credits", "Quit"};
    for (int id = 1; id <= 5; ++id) {
        auto button = std::dynamic_pointer_cast<TButtonImage>(screen.form->Button(std::to_string(id)));
        ASSERT_TRUE(button) << id;
        EXPECT_EQ(button->text, captions[id - 1]);
        EXPECT_GT(button->width, 0);
        EXPECT_TRUE(button->normalImage && button->overImage && button->holdImage);
    }
    EXPECT_TRUE(std::holds_alternative<BitmapFontPtr>(screen.helloLabel->font));
    EXPECT_EQ(screen.helloLabel->x, 400);
    for (const auto& type : screen.buildings) EXPECT_TRUE(type[0] && type[1]);
    for (const auto& img : screen.cab) EXPECT_TRUE(img);
    EXPECT_EQ(platform::imageHandleY(screen.roads[2]), float(platform::imageHeight(screen.roads[2])));
}

// The kept sky and city against both drawn straight, as the city rises with
// the menu and while it stands.
TEST_F(TitleContentTest, SkyAndCityKeptLookAsDrawnStraightWhereverTheCityStands) {
    TTitleScreen screen;
    screen.wgrajGfx();
    resetDrawingState();
    auto whole = [] { return platform::imagePixmap(platform::grabImage(0, 0, 800, 600)).pixels; };
    for (float y : {0.0f, 7.0f, 7.0f, 14.0f}) {
        screen.yOffset = y;
        platform::cls();
        screen.drawSkyAndCity();
        std::vector<uint32_t> kept = whole();
        platform::cls();
        platform::drawImage(screen.bg, 0, 0);
        platform::drawImage(screen.bgCity, 10, 498.0f - 2.0f * y);
        EXPECT_TRUE(kept == whole()) << "city raised by " << y;
    }
}

// Each house drawn once from its composed picture looks as its tinted back
// and its front drawn in turn, turned and shrunk as they travel, over the sky.
TEST_F(TitleContentTest, ComposedHousesLookAsTheirTwoPartsDrawnInTurn) {
    TTitleScreen screen;
    screen.wgrajGfx();
    auto scene = [] { return platform::imagePixmap(platform::grabImage(250, 150, 300, 300)).pixels; };
    auto sky = [&screen] {
        resetDrawingState();
        platform::drawImage(screen.bg, 0, 0);
    };
    auto turned = [](const platform::Image& img, const TColorRGB& tint) {
        platform::setColor(tint.r, tint.g, tint.b);
        platform::setRotation(20);
        platform::setScale(0.6f, 0.6f);
        platform::drawImage(img, 400, 400);
    };
    const TColorRGB white{255, 255, 255};
    const std::pair<size_t, size_t> drawnAs[] = {{0, 1}, {0, 4}, {3, 1}, {3, 4}, {5, 5}};  // the tree keeps its own tint
    for (auto [typ, color] : drawnAs) {
        SCOPED_TRACE(testing::Message() << "type " << typ << ", tint " << color);
        sky();
        turned(screen.buildings[typ][0], screen.colors[color]);
        turned(screen.buildings[typ][1], white);
        std::vector<uint32_t> inTurn = scene();
        sky();
        std::vector<uint32_t> bare = scene();
        turned(screen.houses[typ][color], white);
        std::vector<uint32_t> once = scene();
        EXPECT_NE(once, bare) << "the house drew nothing";
        int worst = 0;
        for (size_t i = 0; i < once.size(); ++i)
            for (int shift : {16, 8, 0})
                worst = std::max(worst, std::abs(int((once[i] >> shift) & 0xFF) - int((inTurn[i] >> shift) & 0xFF)));
        EXPECT_LE(worst, 3);  // two blends round twice
    }
}

// The haze stops at the road's solid rows, which cover it whole: the scene
// looks the same, pixel for pixel, as with the haze laid down to the foot.
TEST_F(TitleContentTest, HazeHiddenByTheRoadIsLeftOut) {
    TTitleScreen screen;
    screen.wgrajGfx();
    auto scene = [&screen](bool aboveRoad) {
        screen.hazeAboveRoad = aboveRoad;
        resetDrawingState();
        screen.rysujStuff();
        return platform::imagePixmap(platform::grabImage(0, 0, 800, 600)).pixels;
    };
    for (auto& layer : screen.buildingsList)
        for (TBudynek& b : layer) b.update();  // onto their path
    for (int road = 0; road < 3; ++road)
        for (float y : {0.0f, 7.0f}) {
            SCOPED_TRACE(testing::Message() << "road " << road << ", raised " << y);
            screen.road = road;
            screen.yOffset = y;
            EXPECT_GT(screen.roadSolidRows[size_t(road)], 20);
            EXPECT_TRUE(scene(true) == scene(false));
        }
}

}  // namespace
