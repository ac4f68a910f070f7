// The level's phases frame by frame: the countdown, the menu on Escape and
// its buttons, its panel and caption, dialogs holding the level, the decided
// level, and the loop's black frame after leaving.
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "frame/combo_particles.h"
#include "frame/button_image.h"
#include "frame/delta_time.h"
#include "frame/form.h"
#include "frame/options.h"
#include "frame/label.h"
#include "frontend/map_popup.h"
#include "gameplay/help_tip.h"
#include "gameplay/level_services.h"
#include "gameplay/stage_loop.h"
#include "frame_cap.h"
#include "headless_display.h"
#include "held_global.h"
#include "level_fixture.h"
#include "platform/display.h"
#include "temp_folder.h"

namespace {
// The pop-up's frames: each moves the clock on; a click on the second,
// before it can be read, does nothing, the 60th clicks it away.
TMapPopUp* watchedPopUp = nullptr;
int popUpFrames = 0;
float popUpTop = 0.0f;
void clickAwayAtSixty() {
    platform::stepClock(16);
    popUpTop = std::max(popUpTop, watchedPopUp->p);
    if (++popUpFrames == 2 || popUpFrames == 60) {
        platform::injectMouseButton(platform::MOUSE_LEFT, true);
        platform::injectMouseButton(platform::MOUSE_LEFT, false);
    }
}
}  // namespace

class LevelStates : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        play(8, 1);  // the fixture's sound stage
        effects.calls.clear();
    }
    // The goals form's "1", as the player starts the day.
    void startCountdown() { display.goalsOk(); }
    void toPlay() {
        startCountdown();
        run(5100);
        ASSERT_EQ(city.stanGry, 1);
        effects.calls.clear();
    }
};

TEST_F(LevelStates, CountdownShowsThreeTwoOneGoThenPlays) {
    // Each sound's image is the text particle thrown just before it.
    std::vector<int> images;
    effects.onCall = [&](const std::string& call) {
        if (call.rfind("sound", 0) != 0) return;
        int newest = -1;
        comboParticleList.walk([&](TComboParticle& p) {
            if (auto* t = dynamic_cast<TTextParticle*>(&p)) newest = t->n;
        });
        images.push_back(newest);
    };
    startCountdown();
    EXPECT_EQ(city.stanGry, 500);
    struct Step {
        int atMs;
        int stanGry;
        const char* lastCall;  // the newest sound
    } steps[] = {{900, 500, nullptr},        {1100, 500, "sound c4"}, {2100, 500, "sound c3"},
                 {3100, 500, "sound c2"},    {4100, 500, "sound c1"}, {4900, 500, "sound c1"},
                 {5100, 1, "sound c1"}};
    int elapsed = 0;
    for (const Step& s : steps) {
        run(s.atMs - elapsed);
        elapsed = s.atMs;
        EXPECT_EQ(city.stanGry, s.stanGry) << s.atMs;
        if (s.lastCall) {
            ASSERT_FALSE(effects.calls.empty()) << s.atMs;
            EXPECT_EQ(effects.calls.back(), s.lastCall) << s.atMs;
        } else {
            EXPECT_TRUE(effects.calls.empty()) << s.atMs;
        }
    }
    // Images "3", "2", "1", "go" are countdown pictures 3 to 0.
    EXPECT_EQ(images, (std::vector<int>{3, 2, 1, 0}));
}

TEST_F(LevelStates, HelpTipHoldsTheCountdownAndDeveloperModeSkipsIt) {
    startCountdown();
    THelpTip shownTip;
    shownTip.tipTime = 600000;  // holds for the whole test
    display.actTip = &shownTip;
    run(3000);
    EXPECT_EQ(city.tCount, 5);
    display.actTip = nullptr;
    run(16);
    EXPECT_EQ(city.tCount, 4);  // the due step comes at once

    developerMode = 1;
    run(16);
    EXPECT_EQ(city.stanGry, 1);
}

// Escape, and what a frame does with it, in each situation.
TEST_F(LevelStates, EscapeTogglesTheMenuOnlyWhenNothingHoldsTheLevel) {
    struct Case {
        const char* name;
        int stanGry;
        int goalsForm;
        int summary;
        int expected;
        int leftForDialog;  // the key hit is still there for the dialog to read
    } cases[] = {
        {"play opens the menu", 1, 0, 0, 4, 0},
        {"the menu closes at once into play", 4, 0, 0, 1, 0},
        {"the countdown opens the menu", 500, 0, 0, 4, 0},
        {"the goals form ignores it", 1, 1, 0, 1, 0},
        {"the summary ignores it", 1, 0, 1, 1, 0},
        {"a dialog ignores it", 10, 0, 0, 10, 1},
        {"the tip-catch help ignores it", 10000, 0, 0, 10000, 1},
    };
    for (const Case& c : cases) {
        platform::flushKeys();
        city.stanGry = StanGry(c.stanGry);
        display.rules.czyRysowacCele = c.goalsForm;
        display.rules.czyRysowacLevelSummary = c.summary;
        city.tTime = platform::millis() + 100000;
        pressEscape();
        city.updateAll();
        EXPECT_EQ(city.stanGry, c.expected) << c.name;
        EXPECT_EQ(platform::keyHit(platform::key::Escape), c.leftForDialog) << c.name;
    }
}

// Escape in play ends the program while the developer switch "cheats.txt"
// lies in the working directory at that moment, whatever start-up found.
// Each press is made in a child process working in a folder of its own; the
// child ends with 3 when the press opened the menu instead, 4 when nothing
// happened.
using LevelStatesDeathTest = LevelStates;
TEST_F(LevelStatesDeathTest, EscapeQuitsWhileTheSwitchFileIsThere) {
    const TempFolder here("vantro-switch");
    auto escape = [&] {
        std::filesystem::current_path(here.path);
        options = nullptr;  // nothing to save on the way out
        display.rules.czyRysowacCele = display.rules.czyRysowacLevelSummary = 0;
        city.stanGry = stan::play;
        city.tTime = platform::millis() + 100000;
        pressEscape();
        city.updateAll();
        std::exit(city.stanGry == stan::inLevelMenu ? 3 : 4);
    };
    auto quit = [](int status) { return WIFEXITED(status) && WEXITSTATUS(status) <= 1; };
    developerMode = 1;  // the file was there at start-up and is gone
    EXPECT_EXIT(escape(), ::testing::ExitedWithCode(3), "") << "the file is gone";
    here.write("cheats.txt", "");
    developerMode = 0;  // made during play
    EXPECT_EXIT(escape(), quit, "") << "the file made during play";
    std::filesystem::remove(here.file("cheats.txt"));
    EXPECT_EXIT(escape(), ::testing::ExitedWithCode(3), "") << "the file removed again";
}

TEST_F(LevelStates, MenuButtonAndPowerUpsStayShutUnderDialogs) {
    display.rules.czyRysowacCele = 0;
    for (int state : {10, 10000}) {
        city.stanGry = StanGry(state);
        display.menuButtonPressed();
        EXPECT_EQ(city.stanGry, state);
        EXPECT_FALSE(display.powerUpsAllowed());
    }
    city.stanGry = stan::play;
    EXPECT_TRUE(display.powerUpsAllowed());
    display.menuButtonPressed();
    EXPECT_EQ(city.stanGry, 4);
    EXPECT_EQ(menu.intro, 1);
}

TEST_F(LevelStates, MenuResumeCountsDownAgain) {
    toPlay();
    pressEscape();
    city.updateAll();
    ASSERT_EQ(city.stanGry, 4);
    effects.click = 1;
    run(16);
    EXPECT_EQ(city.stanGry, 500);
    EXPECT_EQ(city.tCount, 5);
    EXPECT_EQ(menu.outro, 1);
    run(5100);
    EXPECT_EQ(city.stanGry, 1);
    EXPECT_TRUE(effects.called("sound c4"));
}

TEST_F(LevelStates, MenuPanelIsQueuedOnTheTopLayerUnderTheDaysCaption) {
    menu.back = platform::createImage(40, 40);
    auto caption = std::make_shared<TLabel>();
    caption->id = "500";
    city.form->controls.push_back(caption);
    menu.startIntro();
    updateMenuPanel(10.0f);
    drawMenuPanel();
    EXPECT_EQ(city.form->getLabel("500"), map.getLevelTxtData2(8, 1));
    ASSERT_EQ(queue.layers[14].size(), 1u);
    const TZBufferItem& panel = *queue.layers[14][0];
    EXPECT_EQ(std::get<platform::Image>(panel.obj), menu.back);
    EXPECT_EQ(panel.simple, 0);
    EXPECT_FLOAT_EQ(panel.x, 400);
    EXPECT_FLOAT_EQ(panel.y, 280);
    EXPECT_FLOAT_EQ(panel.a, menu.a);
    EXPECT_FLOAT_EQ(panel.rot, menu.rot);
    EXPECT_FLOAT_EQ(panel.sx, menu.s);
    EXPECT_GT(menu.s, 0.0f);
}

// What the menu's picture buttons look like on screen: a white button over
// black shows the alpha it is drawn with. Barely there two frames after
// Escape, at the panel's alpha once it is open, gone again as it closes.
TEST_F(LevelStates, MenuButtonsFadeWithThePanel) {
    ASSERT_TRUE(openHeadlessDisplay());
    platform::Pixmap white = platform::createPixmap(20, 20);
    std::fill(white.pixels.begin(), white.pixels.end(), 0xFFFFFFFFu);
    auto button = std::make_shared<TButtonImage>();
    button->id = "1";
    button->x = button->y = 100;
    button->width = button->height = 20;
    button->normalImage = platform::imageFromPixmap(white);
    city.form->controls.push_back(button);
    auto frame = [&] {
        platform::stepClock(16);
        city.updateAll();
        updateMenuPanel(1.0f);
        resetDrawingState();
        drawMenuPanel();
        const platform::Pixmap seen = platform::imagePixmap(platform::grabImage(110, 110, 1, 1));
        return seen.pixels.empty() ? -1 : int(seen.read(0, 0) >> 16 & 0xFF);
    };
    toPlay();
    pressEscape();
    frame();
    const int twoFramesIn = frame();
    EXPECT_NEAR(twoFramesIn, 255 * menu.a, 2);
    EXPECT_LT(twoFramesIn, 30);
    int open = 0;
    for (int frames = 0; menu.intro && frames < 100; ++frames) open = frame();
    ASSERT_EQ(menu.intro, 0);
    EXPECT_NEAR(open, 255 * 0.8, 2);
    pressEscape();
    int closing = frame();
    for (int frames = 0; frames < 10; ++frames) closing = frame();
    EXPECT_LT(closing, open);
    EXPECT_NEAR(closing, 255 * menu.a, 2);
    resetDrawingState();
}

TEST_F(LevelStates, LeavingFromTheMenuAsksFirstAndReturnsMinusTwo) {
    toPlay();
    city.stanGry = stan::inLevelMenu;
    effects.click = 4;
    EXPECT_EQ(city.updateAll(), 0);  // "no": the menu stays
    EXPECT_EQ(city.stanGry, 4);
    effects.answer = true;
    effects.click = 4;
    EXPECT_EQ(city.updateAll(), -2);
}

TEST_F(LevelStates, RestartFromTheMenuShowsTheIntroAgain) {
    toPlay();
    city.stanGry = stan::inLevelMenu;
    effects.answer = true;
    effects.click = 6;
    city.updateAll();
    EXPECT_EQ(city.stanGry, 2);
    EXPECT_EQ(display.rules.czyRysowacCele, 1);
    EXPECT_TRUE(effects.called("shop"));
    EXPECT_EQ(effects.calls.back(), "playMusic sfx/lvl.ogg");
}

TEST_F(LevelStates, DecidedLevelAdvancesFromTheFirstGoalAndReplaysBelowIt) {
    struct Case {
        float score;
        int stageLevel;
    } cases[] = {{99.0f, 1}, {100.0f, 2}, {450.0f, 2}};
    for (const Case& c : cases) {
        play(8, 1);
        levelFigures.addMoney(c.score, 0);
        city.stanGry = stan::levelDecided;
        display.rules.czyRysowacCele = 0;
        EXPECT_EQ(city.updateAll(), 0) << c.score;
        EXPECT_EQ(city.stanGry, 1) << c.score;
        EXPECT_EQ(sequencer.stageLevel, c.stageLevel) << c.score;
        EXPECT_EQ(display.rules.czyRysowacCele, 1) << c.score;  // the next day, or the same, shows its goals
    }
}

TEST_F(LevelStates, WinningTheLastDayRunsTheCreditsAndReturnsMinusThree) {
    play(8, 7);
    player.aktualnyStage = 8;
    levelFigures.addMoney(500, 0);
    city.stanGry = stan::levelDecided;
    display.rules.czyRysowacCele = 0;
    EXPECT_EQ(city.updateAll(), -3);
    EXPECT_TRUE(effects.called("credits"));
    EXPECT_EQ(sequencer.stage, 1);
    EXPECT_EQ(player.aktualnyStage, 1);
}

TEST_F(LevelStates, LeavingGivesOneBlackFrameThenTheMapThenTheNextDay) {
    TStageLoop loop;
    loop.begin();
    EXPECT_EQ(city.stanGry, 2);
    toPlay();
    city.stanGry = stan::inLevelMenu;
    effects.answer = true;
    effects.click = 4;
    ASSERT_TRUE(loop.frame());
    EXPECT_EQ(loop.overlay, 0.0f);
    EXPECT_EQ(map.runs, 0);
    ASSERT_TRUE(loop.frame());  // black; the map runs and starts day 2
    EXPECT_EQ(map.runs, 1);
    EXPECT_EQ(sequencer.stageLevel, 2);
    EXPECT_EQ(loop.overlay, 1.0f);
    ASSERT_TRUE(loop.frame());
    EXPECT_EQ(loop.overlay, 0.0f);

    city.stanGry = stan::inLevelMenu;
    display.rules.czyRysowacCele = 0;
    effects.click = 4;
    map.answer = 0;
    loop.frame();
    EXPECT_FALSE(loop.frame());  // the map was left: back to the title
}

// A right click in play opens the how-to-play pop-up over the level, which
// stands still under it until a click has closed it.
TEST_F(LevelStates, RightClickShowsHowToPlayOverTheHeldLevel) {
    if (!frameTimer) frameTimer = new TDeltaTime(60);
    TMapPopUp popUp;
    HeldGlobal heldWatched(watchedPopUp, &popUp);
    HeldGlobal heldPopUp(messagePopUp, [&](const std::string& title, const std::string& text, int mode) {
        return popUp.mainLoop(title, text, mode);
    });
    display.txtRightClickTitle = "How to play";
    display.txtRightClick = "Click a waiting passenger";
    TStageLoop loop;
    loop.begin();
    toPlay();

    // A caption ages by the frame's delta in each frame of play.
    TCaption& caption = *captionList.lista.emplace_back(std::make_unique<TCaption>());
    updateDelta();  // the pop-up's first frame is timed from here
    frameDelta = 1.0f;
    effects.right = true;
    observeFrames(clickAwayAtSixty);
    ASSERT_TRUE(loop.frame());
    EXPECT_EQ(popUpTop, 1.0f);
    EXPECT_GE(popUpFrames, 60 + 20);  // twenty frames of fading out after the click
    EXPECT_TRUE(popUp.done());
    EXPECT_EQ(popUp.wScreen, 1);
    EXPECT_EQ(popUp.title, "How to play");
    EXPECT_EQ(popUp.txt, "Click a waiting passenger");
    EXPECT_EQ(caption.i, 1.0f);  // one frame of play in all the pop-up's frames

    popUpFrames = 0;
    ASSERT_TRUE(loop.frame());  // no right press: no pop-up frames
    EXPECT_EQ(popUpFrames, 0);
}
