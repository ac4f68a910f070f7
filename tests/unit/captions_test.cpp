// Floating captions and the help strip: one client caption per building,
// lives and fades of each effect, and the strip's fades, holds and band;
// the words of the captions flashed on reaching a goal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>

#include "frame/delta_time.h"
#include "frame/texts.h"
#include "player/profile.h"
#include "frame/zbuffer.h"
#include "gameplay/cab_services.h"
#include "gameplay/captions.h"
#include "gameplay/help_tip.h"
#include "gameplay/hud.h"
#include "gameplay/miasto.h"
#include "gameplay/tips.h"
#include "headless_display.h"
#include "held_global.h"
#include "platform/clock.h"
#include "platform/drawn_texts.h"

TEST(Captions, OneClientCaptionPerBuildingWhileOtherKindsAlwaysCome) {
    TCaptionManager m;
    EXPECT_NE(m.dodaj("b1", 10, 20, 1, 1, nullptr, "Hello"), nullptr);
    EXPECT_EQ(m.dodaj("b1", 10, 20, 2, 1, nullptr, "Thanks"), nullptr);  // the drop-off over a pick-up
    EXPECT_NE(m.dodaj("b2", 10, 20, 2, 1, nullptr, "Thanks"), nullptr);
    EXPECT_NE(m.dodaj("", 10, 20, 4, 4, nullptr, "$10"), nullptr);
    EXPECT_NE(m.dodaj("", 10, 20, 4, 4, nullptr, "$12"), nullptr);
    TCaption* picture = m.dodaj("b1", 400, 10, 5, 1, nullptr, "");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->oid, "=====");
    EXPECT_EQ(picture->effect, 5);  // a picture moves by its kind
    EXPECT_FLOAT_EQ(picture->sx, 0.75f);
    EXPECT_EQ(m.dodaj("b3", 10, 20, 6, 1, nullptr, "x"), nullptr);
    EXPECT_EQ(m.lista.size(), 5u);
    EXPECT_EQ(m.lista[2]->bb, 0);  // amounts are yellow
    EXPECT_EQ(m.brakCaptionNaObiekcie("b1"), 0);
    EXPECT_EQ(m.brakCaptionNaObiekcie("b3"), 1);
}

// The cab near a side of the screen: its words and the combo picture are
// pulled in to show whole, and a caption in the open stays where it was put.
TEST(Captions, ACaptionNearTheScreensSideIsPulledInToShowWhole) {
    ASSERT_TRUE(openHeadlessDisplay());
    BitmapFontPtr font = platform::loadBitmapFont(std::string(VANTRO_GAME_DIR) + "/gfx/fonts/whitesmall_22.fnt");
    ASSERT_TRUE(font);
    TCaptionManager m;
    TCaption* words = m.dodaj("b1", 790, 300, 2, 1, nullptr, "Great driving!");
    const float half = float(font->textWidth("Great driving!")) / 2;
    EXPECT_FLOAT_EQ(words->shownX(font), 800 - half);
    words->x = 5;
    EXPECT_FLOAT_EQ(words->shownX(font), half);
    words->x = 400;
    EXPECT_FLOAT_EQ(words->shownX(font), 400);

    platform::Image combo = platform::loadImage(std::string(VANTRO_GAME_DIR) + "/gfx/gui/word_2x.png");
    ASSERT_TRUE(combo);
    TCaption* picture = m.dodaj("", 750, 570, 5, 3, combo, "");
    EXPECT_FLOAT_EQ(picture->shownX(font), 800 - float(platform::imageWidth(combo)) * 0.75f / 2);
}

// The cab on the top road: its words and fares stay below the top bar, where
// the money and the clock are, for their whole lives; words thrown at the
// same moment stand apart; the goal's picture still slides in from the top.
TEST(Captions, WordsStayBelowTheTopBarAndApartFromEachOther) {
    ASSERT_TRUE(openHeadlessDisplay());
    TCaptionManager m;
    m.font = platform::loadBitmapFont(std::string(VANTRO_GAME_DIR) + "/gfx/fonts/whitesmall_22.fnt");
    ASSERT_TRUE(m.font);
    const float topBar = 56;
    TCaption* fare = m.dodaj("", 300, 20, 4, 4, nullptr, "$39");
    TCaption* words = m.dodaj("b1", 310, 10, 2, 1, nullptr, "You rock!");
    TCaption* more = m.dodaj("b2", 305, 15, 1, 1, nullptr, "Yo, cab!");
    TCaption* far = m.dodaj("b3", 700, 300, 1, 1, nullptr, "Taxi!");
    for (TCaption* c : {fare, words, more}) EXPECT_GE(c->y - c->rise(), topBar) << c->txt;
    EXPECT_FLOAT_EQ(far->y, 300);  // nothing near: it stays where it was put
    const std::vector<TCaption*> shown = {fare, words, more, far};
    for (size_t a = 0; a < shown.size(); ++a)
        for (size_t b = a + 1; b < shown.size(); ++b)
            EXPECT_FALSE(shown[a]->overlaps(*shown[b], m.font)) << shown[a]->txt << " / " << shown[b]->txt;

    frameDelta = 1.0f;
    for (int f = 0; f < 89; ++f) {
        m.updateAll();
        EXPECT_GE(fare->y, topBar);
    }
    TCaption* goal = m.dodaj("", 400, 10, 3, 3, nullptr, "");
    EXPECT_FLOAT_EQ(goal->y, 10);
}

// The cab stopped on the top road: its fare is moved down onto the drop-off
// building, where the tip's coins are thrown. The amount is drawn over a coin
// that stands on it, not hidden under it.
TEST(Captions, AFaresAmountIsDrawnOverTheCoinsThrownWhereItStands) {
    ASSERT_TRUE(openHeadlessDisplay());
    resetDrawingState();
    TCaptionManager m;
    m.font = platform::loadBitmapFont(std::string(VANTRO_GAME_DIR) + "/gfx/fonts/whitesmall_22.fnt");
    ASSERT_TRUE(m.font);
    TTips coins;
    platform::Pixmap red = platform::createPixmap(60, 40);
    for (uint32_t& p : red.pixels) p = 0xFFFF0000;
    coins.img[3] = platform::imageFromPixmap(red, 0);
    platform::midHandleImage(coins.img[3]);
    TZBuffer queue;
    queue.setup(TZBuffer::maxLayers);
    HeldGlobal heldQueue(zBuffer, &queue);
    HeldGlobal heldTips(tips, &coins);

    TCaption* fare = m.dodaj("", 400, 300, 4, 4, nullptr, "$84");
    fare->a = 1;
    TTip coin;
    coin.coin = 3;
    coin.x = 400;
    coin.y = fare->y + float(m.font->lineHeight()) / 2;
    coin.rysuj();
    m.drawAll();
    queue.sortAllLayers();
    queue.drawAllLayers();
    const platform::Pixmap shown = platform::imagePixmap(platform::grabImage(370, coin.y - 20, 60, 40));
    const bool amountShows = std::any_of(shown.pixels.begin(), shown.pixels.end(),
                                         [](uint32_t p) { return (p & 0xFFFFFF) != 0xFF0000; });
    EXPECT_TRUE(amountShows) << "the coin covers the whole amount";
}

// The combo word rises from the bottom bar for its whole life without
// covering the combo dial's marks, where it once started.
TEST(Captions, TheComboWordStaysClearOfTheComboDial) {
    ASSERT_TRUE(openHeadlessDisplay());
    const std::string gfx = std::string(VANTRO_GAME_DIR) + "/gfx/";
    auto pictures = std::make_shared<THudPictures>();
    pictures->comboImg[0] = platform::loadImage(gfx + "gui/word_2x.png");
    ASSERT_TRUE(pictures->comboImg[0]);
    platform::midHandleImage(pictures->comboImg[0]);
    const platform::Image dial = platform::loadImage(gfx + "hud/huecombo.png");
    ASSERT_TRUE(dial);
    THUD display;
    display.pictures = pictures;
    TCaptionManager m;
    HeldGlobal heldHud(hud, &display);
    HeldGlobal heldCaptions(captionManager, &m);
    CabServices services;
    services.comboCaption(0);
    ASSERT_EQ(m.lista.size(), 1u);
    const TCaption& word = *m.lista.front();
    const float halfW = float(platform::imageWidth(word.img)) * word.sx / 2;
    const float halfH = float(platform::imageHeight(word.img)) * word.sy / 2;
    const float dialRight = float(THUD::comboDialX + platform::imageWidth(dial));
    frameDelta = 1.0f;
    for (int frame = 0; !m.lista.empty(); ++frame) {
        const float x = word.shownX(m.font);
        const bool apart = x + halfW <= float(THUD::comboDialX) || x - halfW >= dialRight ||
                           word.y + halfH <= float(THUD::comboDialY);
        ASSERT_TRUE(apart) << "frame " << frame << " at (" << x << ", " << word.y << ")";
        m.updateAll();
    }
}

TEST(Captions, EachEffectLivesItsFramesAndMovesItsWay) {
    struct Case {
        int kind, effect;
        int frames;
        float alphaAtEnd, dy;
    } cases[] = {
        {1, 1, 90, 0.0f, 0.0f},
        {4, 4, 90, 0.0f, -0.25f * 89},
        {3, 3, 180, 0.105f, 0.3f * 179},
        {5, 5, 180, 0.105f, -0.4f * 179},
    };
    frameDelta = 1.0f;
    for (const Case& c : cases) {
        TCaptionManager m;
        TCaption* cap = m.dodaj("b", 100, 300, c.kind, c.effect, nullptr, "t");
        int frames = 0;
        float alpha = 0, y = 0, peak = 0;
        while (!m.lista.empty()) {
            ASSERT_LT(frames, 10000) << c.kind;
            alpha = cap->a;
            y = cap->y;
            peak = std::max(peak, alpha);
            m.updateAll();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << c.kind;
        EXPECT_NEAR(alpha, c.alphaAtEnd, 0.04f) << c.kind;
        EXPECT_NEAR(y - 300, c.dy, 0.5f) << c.kind;
        EXPECT_GT(peak, 0.99f) << c.kind;
    }
}

class HelpStrip : public ::testing::Test {
protected:
    void SetUp() override {
        platform::useSteppedClock(50000);
        frameDelta = 1.0f;
        miasto = &city;
        hud = &display;
        city.stanGry = stan::play;
        display.rules.czyRysowacCele = 0;
        tip.txt = "Catch the coins";
        tip.tipTime = 1000;
        display.actTip = &tip;
        tip.start();
    }
    void TearDown() override {
        miasto = nullptr;
        hud = nullptr;
        helpTipList.clear();
    }
    // Frames of the strip until its state changes; the frames counted.
    int framesInState() {
        const int state = tip.state;
        int frames = 0;
        while (tip.state == state && display.actTip && frames < 10000) {
            platform::stepClock(1000.0 / 60.0);
            tip.update();
            ++frames;
        }
        return frames;
    }

    TMiasto city;
    THUD display;
    THelpTip tip;
};

TEST_F(HelpStrip, FadesInForTwentyFramesHoldsItsTimeAndFadesOutForTwenty) {
    EXPECT_EQ(framesInState(), 20);
    EXPECT_FLOAT_EQ(tip.alpha, 1.0f);
    EXPECT_NEAR(framesInState(), 61, 1);  // 1000 ms
    EXPECT_EQ(framesInState(), 20);
    EXPECT_EQ(display.actTip, nullptr);
    EXPECT_EQ(tip.y, 488);
}

TEST_F(HelpStrip, TheFadeInWaitsForTheGoalsFormTheMenuAndLongFramesButTheHoldEndsOnTime) {
    display.rules.czyRysowacCele = 1;
    for (int n = 0; n < 30; ++n) tip.update();
    display.rules.czyRysowacCele = 0;
    city.stanGry = stan::inLevelMenu;
    for (int n = 0; n < 30; ++n) tip.update();
    city.stanGry = stan::countdown;
    frameDelta = 2.5f;
    for (int n = 0; n < 30; ++n) tip.update();
    EXPECT_FLOAT_EQ(tip.alpha, 0.0f);

    frameDelta = 1.0f;
    EXPECT_EQ(framesInState(), 20);
    city.stanGry = stan::inLevelMenu;
    platform::stepClock(1001);
    tip.update();
    EXPECT_EQ(tip.state, 2);
}

TEST_F(HelpStrip, AOneLineTipGetsABandAsHighAsItsPicturePlusTen) {
    ASSERT_TRUE(openHeadlessDisplay());
    THelpTip::picture = platform::createImage(48, 40);
    tip.alpha = 1;
    tip.draw(0);
    EXPECT_FLOAT_EQ(tip.bandHeight(), 50.0f);
    THelpTip::picture = nullptr;
}

// Every line of a tip of one, two or three lines lies on the band, not
// below it, and the band ends above the screen's bottom.
TEST_F(HelpStrip, TheBandCoversEveryLineOfTheTip) {
    ASSERT_TRUE(openHeadlessDisplay());
    THelpTip::font = platform::loadBitmapFont(std::string(VANTRO_GAME_DIR) + "/gfx/fonts/whitesmall_22.fnt");
    ASSERT_TRUE(THelpTip::font);
    THelpTip::picture = platform::createImage(56, 56);
    const char* const tips[] = {
        "Catch the coins.", "Reach the first goal before the clock runs out to pass the day.",
        "Click a waiting passenger's building, then the building they want to go to: your cab plans the way."};
    for (int lines = 1; lines <= 3; ++lines) {
        tip.txt = tips[lines - 1];
        ASSERT_EQ(THelpTip::wrapLines(tip.txt).size(), size_t(lines));
        tip.start();
        framesInState();  // faded in: the band is measured
        platform::recordDrawnTexts(true);
        tip.draw(0);
        platform::finishDrawnTextFrame();
        const std::vector<platform::DrawnText> texts(platform::lastFrameTexts().begin(), platform::lastFrameTexts().end());
        platform::recordDrawnTexts(false);
        const float bottom = float(tip.bandTop()) + tip.bandHeight();
        ASSERT_EQ(texts.size(), size_t(lines));
        for (const platform::DrawnText& t : texts) {
            EXPECT_LE(t.bottom, bottom) << lines << " lines";
        }
        EXPECT_LE(bottom, 600.0f) << lines << " lines";
    }
    THelpTip::font = nullptr;
    THelpTip::picture = nullptr;
}

TEST_F(HelpStrip, EachDayShowsTheTipTheProfileCounterNames) {
    for (int id : {1, 2}) {
        helpTipList.push_back(std::make_unique<THelpTip>());
        helpTipList.back()->id = id;
    }
    TProfile player;
    profileLinks.showTip = showHelpTip;
    player.nextTip();
    EXPECT_EQ(display.actTip, helpTipList[0].get());
    EXPECT_EQ(display.actTip->state, 0);
    player.nextTip();
    EXPECT_EQ(display.actTip, helpTipList[1].get());
    player.nextTip();
    EXPECT_EQ(display.actTip, nullptr);  // no third tip
    EXPECT_EQ(player.actTip, 3);
    profileLinks.showTip = nullptr;
}

// The caption flashed on reaching goal i names the grade that the goals form
// and the summary give goal i: it once flashed "SUPREME!" on the fourth goal
// of a day that the summary then graded "Master".
TEST(Captions, GoalCaptionsNameTheGradeOfTheirGoal) {
    const std::string content = std::string(VANTRO_FIXTURES) + "/../../content/";
    auto texts = loadTextFile(content + "data/texts.txt");
    std::ifstream manifestFile(content + "art/manifest.txt");
    std::stringstream manifest;
    manifest << manifestFile.rdbuf();
    const char* outputs[4] = {"goal", "expert", "master", "supreme"};
    for (int goal = 0; goal < 4; ++goal) {
        const std::string output = std::string("gfx/fonts/") + outputs[goal] + "-score.png";
        std::smatch source;
        const std::string all = manifest.str();
        ASSERT_TRUE(std::regex_search(all, source, std::regex(R"((\S+\.svg)\s+)" + output))) << output;
        std::ifstream svgFile(content + "art/" + source[1].str());
        std::stringstream svg;
        svg << svgFile.rdbuf();
        const std::string drawing = svg.str();
        std::smatch words;
        ASSERT_TRUE(std::regex_search(drawing, words, std::regex(R"(>([^<>]+)</text>)"))) << source[1];
        std::string grade = getText(*texts, 493 + goal);
        for (char& c : grade) c = char(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(words[1].str(), grade + "!") << "goal " << goal + 1;
    }
}
