// The dialogs that hold the level: the help viewer's buttons and paging, the
// tips panel's ring, the yes-or-no answer (taken once the card is half drawn)
// and its texts, each loop run to its end over a fixture level on the
// headless display; the game's help pages' headings beside their pictures.
#include <filesystem>
#include <functional>
#include <utility>

#include "frame/delta_time.h"
#include "frame/form.h"
#include "frame/global_snd.h"
#include "frame/options.h"
#include "frame/texts.h"
#include "gameplay/help_tip.h"
#include "gameplay/help_tips.h"
#include "gameplay/tips_panel.h"
#include "gameplay/yes_or_no.h"
#include "headless_display.h"
#include "platform/display.h"
#include "platform/drawn_texts.h"
#include "frame_cap.h"
#include "held_global.h"
#include "level_fixture.h"

namespace {

std::shared_ptr<TMyButton> button(const std::string& id, int x, int y) {
    auto b = std::make_shared<TMyButton>();
    b->Id = id, b->x = x, b->y = y, b->w = 100, b->h = 40, b->active = 1;
    return b;
}

// A press of the left button at (x, y), read by the next frame.
void clickAt(float x, float y) {
    platform::injectMouseMove(x, y);
    platform::injectMouseButton(platform::MOUSE_LEFT, true);
    platform::injectMouseButton(platform::MOUSE_LEFT, false);
}

void pressKey(int code) {
    platform::injectKey(code, true);
    platform::injectKey(code, false);
}

// The player's input for the dialog about to open, made once its first frame
// is on screen: what was pending before it opened never reaches it.
std::function<void()> inputOnScreen;

// INPUT made once the dialog has shown FRAMES frames.
std::function<void()> onFrame(int frames, std::function<void()> input) {
    if (frames <= 1) return input;
    return [frames, input] { inputOnScreen = onFrame(frames - 1, input); };
}

void onDialogsFrame() {
    platform::stepClock(16);
    if (inputOnScreen) std::exchange(inputOnScreen, nullptr)();
}

class HelpDialogs : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        ASSERT_TRUE(openHeadlessDisplay());
        if (!frameTimer) frameTimer = new TDeltaTime(60);
        globalSnd = &sounds;
        options = &settings;
        platform::flushMouse();
        display.rules.czyRysowacCele = 0;  // opened from the menu: the goals form has gone
        // Each presented frame moves the stepped clock on by one frame.
        observeFrames(onDialogsFrame);
        viewer.buttons = {button("Left", 160, 490), button("RIGHT", 640, 490), button("close", 400, 490)};
    }
    void TearDown() override {
        inputOnScreen = nullptr;
        LevelFixture::TearDown();
    }
    void givePages(int count) {
        viewer.tipsArray.clear();
        for (int n = 0; n < count; ++n) viewer.tipsArray.push_back(std::make_shared<THelpScreen>());
    }
    int active(const std::string& id) const {
        for (const auto& b : viewer.buttons)
            if (b->Id == id) return b->active;
        return -1;
    }

    THelpTips viewer;
    TGlobalSnd sounds;
    TOptions settings;
    HeldGlobal<TGlobalSnd*> heldSound{globalSnd};
    HeldGlobal<TOptions*> heldOptions{options};
};

TEST_F(HelpDialogs, ViewerArrowsFollowThePage) {
    struct Case {
        int pages, steps, left, right;
    } cases[] = {
        {1, 0, 0, 0},  // one page: neither arrow
        {3, 0, 0, 1},  // first
        {3, 1, 1, 1},  // middle
        {3, 2, 1, 0},  // last
        {3, 5, 1, 0},  // paging past the last stays there
        {0, 1, 0, 0},  // no pages at all
    };
    for (const Case& c : cases) {
        givePages(c.pages);
        viewer.prepare();
        for (int i = 0; i < c.steps; ++i) viewer.nextTip();
        EXPECT_EQ(active("Left"), c.left) << c.pages << " pages, " << c.steps << " steps";
        EXPECT_EQ(active("RIGHT"), c.right) << c.pages << " pages, " << c.steps << " steps";
    }
    givePages(3);
    viewer.prepare();
    viewer.prevTip();
    EXPECT_EQ(viewer.numer, 0);
}

// The arrow keys page as the buttons do, and Close always leaves the level in
// the menu's state with the menu opening again, with or without pages.
TEST_F(HelpDialogs, ViewerPagesByKeysAndClosesIntoTheMenu) {
    for (int pages : {3, 0}) {
        givePages(pages);
        city.stanGry = stan::inLevelMenu;
        menu.intro = 0;
        inputOnScreen = [] {
            pressKey(platform::key::Right);
            clickAt(400, 490);
        };
        viewer.mainLoop();
        EXPECT_EQ(viewer.numer, pages ? 1 : 0) << pages;
        EXPECT_EQ(city.stanGry, stan::inLevelMenu) << pages;
        EXPECT_EQ(menu.intro, 1) << pages;
    }
}

TEST_F(HelpDialogs, ViewerHoldsTheLevelWhileOpen) {
    givePages(2);
    city.stanGry = stan::inLevelMenu;
    viewer.prepare();
    EXPECT_EQ(city.stanGry, stan::dialogOpen);
    EXPECT_EQ(viewer.aktTip, viewer.tipsArray[0]);
}

TEST_F(HelpDialogs, TipsPanelRingsBothWays) {
    std::vector<std::unique_ptr<THelpTip>> owned;
    std::deque<TTipsPanel::Tip> three;
    for (int id = 1; id <= 3; ++id) {
        owned.push_back(std::make_unique<THelpTip>());
        owned.back()->id = id;
        three.push_back(owned.back().get());
    }
    TTipsPanel panel;
    panel.prepare(three);
    std::vector<int> seen{panel.aktTip->id};
    for (auto step : {&TTipsPanel::stepForward, &TTipsPanel::stepForward, &TTipsPanel::stepBack,
                      &TTipsPanel::stepBack, &TTipsPanel::stepForward}) {
        (panel.*step)();
        seen.push_back(panel.aktTip->id);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 2, 1, 2}));

    panel.prepare(three);
    panel.stepBack();
    EXPECT_EQ(panel.aktTip->id, 3);  // back at once from the first gives the last
}

TEST_F(HelpDialogs, TipsPanelWithoutTipsOpensAndClosesOnEscape) {
    std::vector<std::unique_ptr<THelpTip>> none;
    std::swap(none, helpTipList);
    TTipsPanel panel;
    panel.form = std::make_shared<TForm>();
    inputOnScreen = [] {
        pressKey(platform::key::Right);
        pressKey(platform::key::Escape);
    };
    panel.mainLoop();
    std::swap(none, helpTipList);
    EXPECT_EQ(panel.aktTip, nullptr);
    EXPECT_TRUE(panel.finished());
}

// Clicks made once the card is half drawn, twelve frames of 16 ms in.
TEST_F(HelpDialogs, YesOrNoAnswersOneOnlyForYes) {
    TYesOrNo dialog;
    dialog.buttons = {button("Yes", 320, 400), button("NO", 480, 400)};
    inputOnScreen = onFrame(12, [] { clickAt(320, 400); });
    EXPECT_EQ(dialog.mainLoop(1, 1), 1);
    inputOnScreen = onFrame(12, [] { clickAt(480, 400); });
    EXPECT_EQ(dialog.mainLoop(2, 1), 0);

    // One answer: "no", then "yes" a frame later while the card fades, stays "no".
    inputOnScreen = onFrame(12, [] {
        clickAt(480, 400);
        inputOnScreen = [] { clickAt(320, 400); };
    });
    EXPECT_EQ(dialog.mainLoop(1, 1), 0);

    // Escape and clicks beside the buttons leave the drawn question open and unanswered.
    dialog.prepare(1, 1);
    dialog.alpha = 1.0f;
    pressKey(platform::key::Escape);
    mouse->x = 10, mouse->y = 10, mouse->_leftPressed = 1;
    dialog.update(1.0f);
    EXPECT_EQ(dialog.clicked, "");
    EXPECT_EQ(dialog.dAlpha, 1.0f);
    EXPECT_EQ(dialog.wynik, 0);
}

// A press on "yes" every frame from the dialog's first: the card takes it on
// the first frame it stands half drawn, not before.
TEST_F(HelpDialogs, YesOrNoAnswersOnlyOnceHalfDrawn) {
    TYesOrNo dialog;
    dialog.buttons = {button("Yes", 320, 400), button("NO", 480, 400)};
    dialog.prepare(1, 1);
    int frame = 0;
    while (dialog.wynik == 0 && frame < 20) {
        ++frame;
        mouse->x = 320, mouse->y = 400, mouse->_leftPressed = 1;
        dialog.update(1.0f);
    }
    EXPECT_EQ(dialog.wynik, 1);
    EXPECT_GE(frame, 10);
    EXPECT_GE(dialog.alpha, 0.5f);  // the alpha it was answered at
    EXPECT_LT(dialog.alpha - 0.05f, 0.5f);
}

TEST_F(HelpDialogs, YesOrNoReadsAtMostTenTexts) {
    auto texts = textsFromString("a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl\n");
    TSCDoc doc = CreateTSCFile();
    CreateTSCGroup(doc, "", "yesorno");
    SetTSCNumber(doc, "yesorno", "texts", 12, 0, 0);
    for (int n = 1; n <= 12; ++n) SetTSCNumber(doc, "yesorno", "text" + std::to_string(n), float(n), 0, 0);
    TYesOrNo dialog;
    dialog.readTexts(doc, *texts);
    EXPECT_EQ(dialog.text[0], "a");
    EXPECT_EQ(dialog.text[9], "j");
}

}  // namespace

// Every page of the game's help: each heading is drawn whole, clear of the
// frame of the picture beside it.
TEST_F(HelpDialogs, TheGamesHeadingsStandClearOfTheirPictures) {
    std::filesystem::current_path(VANTRO_GAME_DIR);  // the fixture goes back after the test
    viewer.setup();
    ASSERT_FALSE(viewer.tipsArray.empty());
    platform::recordDrawnTexts(true);
    for (const auto& page : viewer.tipsArray) {
        page->alpha = 1.0f;
        page->draw(1.0f);
        platform::finishDrawnTextFrame();
        const float rightFrame = 605.0f - float(platform::imageWidth(page->img[1])) / 2;
        const float leftFrame = 195.0f + float(platform::imageWidth(page->img[0])) / 2;
        int headings = 0;
        for (const platform::DrawnText& t : platform::lastFrameTexts()) {
            if (page->title[1].rfind(t.start, 0) == 0 && t.top > 250) {
                ++headings;
                EXPECT_LT(t.right, rightFrame) << page->title[1];
            }
            if (page->title[0].rfind(t.start, 0) == 0 && t.top < 120) {
                ++headings;
                EXPECT_GT(t.left, leftFrame) << page->title[0];
            }
        }
        EXPECT_EQ(headings, 2) << page->title[0] << " / " << page->title[1];
    }
    platform::recordDrawnTexts(false);
}
