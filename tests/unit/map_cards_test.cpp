// Day cards in flight and at rest, what the pointer can hover, the pop-up's
// text wrapping and the stage goals screen's fades and choices.
#include <filesystem>

#include "frame/form.h"
#include "frame/label.h"
#include "frame/resources.h"
#include "frame/wrapped_text.h"
#include "frontend/map_popup.h"
#include "frontend/stage_score.h"
#include "gameplay/miasto.h"
#include "frame_cap.h"
#include "headless_display.h"
#include "platform/drawn_texts.h"
#include "platform/input.h"
#include "map_fixture.h"

using MapCards = MapFixture;

TEST_F(MapCards, FlightsFollowTheirCurvesAndChangeStateAtTheEnd) {
    struct Case {
        const char* state;
        float x0, y0, xHalf, yHalf, x1, y1;
        const char* after;  // "" for a card taken off the map
    } cases[] = {
        // Day 3 of week 1: its slot is (230, 552).
        {"FLYIN", -100, 500, 132.5f, 413, 230, 552, "LEZ"},
        {"FLYOUT", 230, 552, 230, 813, 230, 900, ""},
        {"FLYOUT2", 230, 552, 230, 813, 230, 900, "STAY_OUT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        auto card = std::make_shared<TCard>();
        card->nr = 2;
        card->setState(c.state);
        map.cards = {card};
        const float t[] = {0.0f, 0.5f, 1.0f};
        const float xs[] = {c.x0, c.xHalf, c.x1}, ys[] = {c.y0, c.yHalf, c.y1};
        for (int i = 0; i < 2; ++i) {
            TCard::flightProgress = t[i];
            EXPECT_TRUE(card->update(false, false));
            EXPECT_FLOAT_EQ(card->x, xs[i]);
            EXPECT_FLOAT_EQ(card->y, ys[i]);
            EXPECT_EQ(card->state, c.state);
        }
        TCard::flightProgress = 0.99f;  // the map's step reaches 1 and ends the flight
        map._updateCardsSpec();
        if (*c.after) {
            ASSERT_EQ(map.cards.size(), 1u);
            EXPECT_FLOAT_EQ(card->x, c.x1);
            EXPECT_EQ(card->state, c.after);
        } else {
            EXPECT_TRUE(map.cards.empty());
        }
    }
}

TEST_F(MapCards, FlyInGrowsAndSpinsAndARestingCardLiftsWhenChosen) {
    TCard card;
    card.setState("FLYIN");
    TCard::flightProgress = 0.5f;
    card.update(false, false);
    EXPECT_FLOAT_EQ(card.s, 0.75f);
    EXPECT_EQ(card.rot, 180);
    TCard::flightProgress = 1.0f;
    card.update(false, false);
    EXPECT_EQ(card.state, "LEZ");
    for (int i = 0; i < 10; ++i) card.update(true, false);
    EXPECT_FLOAT_EQ(card.ady, 10.0f);
    EXPECT_EQ(card.rot, 0);
    EXPECT_FLOAT_EQ(card.txtAlpha, 0.5f);
    for (int i = 0; i < 10; ++i) card.update(false, false);
    EXPECT_FLOAT_EQ(card.ady, 0.0f);
}

// Cards are hovered only at rest, and a closed day's card not at all.
TEST_F(MapCards, NoHoverWhileCardsFlyOrOnClosedDays) {
    ASSERT_TRUE(openHeadlessDisplay());
    TCard::dayCardImages[0] = platform::createImage(80, 120);
    played(1, 1, 2, 0);
    map.setClicked(map.markerOf(1));
    pointer.x = 60, pointer.y = 570;  // over day 1
    map._updateCards(1);
    EXPECT_EQ(map.overCard, nullptr);
    for (int i = 0; i < 60; ++i) map._updateCards(1);
    ASSERT_NE(map.overCard, nullptr);
    EXPECT_EQ(map.overCard->nr, 0);
    map._updateCards(0);  // behind the stage goals screen
    EXPECT_EQ(map.overCard, nullptr);
    pointer.x = 315;  // day 4: closed
    map._updateCards(1);
    EXPECT_EQ(map.overCard, nullptr);
    pointer.x = 230;  // day 3: the day after the last played
    map._updateCards(1);
    ASSERT_NE(map.overCard, nullptr);
    EXPECT_EQ(map.overCard->nr, 2);
    TCard::dayCardImages[0] = nullptr;
}

class MapInProgramFolder : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        oldDir = std::filesystem::current_path();
        std::filesystem::current_path(VANTRO_GAME_DIR);
        ASSERT_TRUE(openHeadlessDisplay());
    }
    void TearDown() override {
        std::filesystem::current_path(oldDir);
        MapFixture::TearDown();
    }
    std::filesystem::path oldDir;
};

// The pop-up's first line begins with its first word, not a blank.
TEST_F(MapInProgramFolder, WrappingGivesAnOverWideWordALineOfItsOwn) {
    BitmapFontPtr font = platform::loadBitmapFont("gfx/fonts/whitesmall_15.fnt");
    ASSERT_NE(font, nullptr);
    const int width = font->textWidth("aaaa bbbb");
    EXPECT_EQ(wrapLines("aaaa bbbb cccc", font, width), (std::vector<std::string>{"aaaa bbbb", "cccc"}));
    EXPECT_EQ(wrapLines("aaaaaaaaaaaaaaaaaaaa bb", font, width),
              (std::vector<std::string>{"", "aaaaaaaaaaaaaaaaaaaa", "bb"}));
    EXPECT_EQ(wrapLines("one", font, width), (std::vector<std::string>{"one"}));
}

class StageGoals : public MapInProgramFolder {
protected:
    // One frame of the screen, which times itself.
    void frame() {
        platform::stepClock(1000.0 / 60);
        screen.update();
    }
    void SetUp() override {
        MapInProgramFolder::SetUp();
        miasto = &city;
        city.resources = TResources::Create("data/gui/main-menu-res.txt");
        screen.setup();
    }
    void TearDown() override {
        miasto = nullptr;
        MapInProgramFolder::TearDown();
    }
    TMiasto city;
    TStageScore screen;
};

TEST_F(StageGoals, ShowsTheDaysGoalsAndTheBestOnlyForAPlayedDay) {
    screen.prepare(map.markerOf(1), 2, 0);
    EXPECT_EQ(screen._notShowBest, 1);
    TSCDoc doc = TLevelSequencer::readLevelFile(1);
    EXPECT_EQ(screen.goals[0], int(GetTSCNumber(doc, "stage::level2", "goals", 0)));
    EXPECT_EQ(screen.goalsForm->getLabel("10"), "$" + std::to_string(screen.goals[0]));
    EXPECT_FALSE(screen.goalsForm->getLabelObject("14")->visible);  // the fifth goal waits for every stage

    player.zapiszLevel(1, 2, 420, 3, 0);
    screen.prepare(map.markerOf(1), 2, 1);
    EXPECT_EQ(screen._notShowBest, 0);
    EXPECT_EQ(screen.score, "$420");
    EXPECT_EQ(screen.stars, "3");

    map.addAllLevels();  // every stage complete
    screen.prepare(map.markerOf(1), 2, 1);
    EXPECT_TRUE(screen.goalsForm->getLabelObject("14")->visible);
    EXPECT_TRUE(screen.goalsForm->getLabelObject("5")->visible);
}

TEST_F(StageGoals, StarPictureIsTheRecordsStarsPlusOne) {
    EXPECT_EQ(TStageScore::starImageFor(-1), -1);
    EXPECT_EQ(TStageScore::starImageFor(0), 1);
    EXPECT_EQ(TStageScore::starImageFor(4), 5);
}

// The panel fades in over 20 frames, then the texts over 20; leaving, the
// texts go first. A click on "2" in the same frame as "1" wins.
TEST_F(StageGoals, FadesAreChainedAndBackWinsOverPlayInTheSameFrame) {
    screen.prepare(map.markerOf(1), 1, 0);
    int frames = 0;
    while (screen.tAlpha < 1 && frames < 100) frame(), ++frames;
    EXPECT_GE(frames, 40);
    EXPECT_LE(frames, 42);
    EXPECT_FLOAT_EQ(screen.alpha, 1.0f);

    screen.goalsForm->Button("1")->click = 1;
    screen.goalsForm->Button("2")->click = 1;
    screen.readButtons();
    EXPECT_EQ(screen.wynik, 0);
    EXPECT_EQ(screen.tdAlpha, 0.0f);
    frame();
    EXPECT_FLOAT_EQ(screen.alpha, 1.0f);  // the texts fade out first
    frames = 0;
    while (!screen.done() && frames < 100) frame(), ++frames;
    EXPECT_GE(frames, 38);
    EXPECT_LE(frames, 42);
}

// The whole visit with the game's own map files: "MENU" closes the map at
// once, returns 0 and still writes the progress file.
TEST_F(MapInProgramFolder, MenuReturnsZeroAndSaves) {
    map.setup();
    played(1, 1, 2, 0);
    static int frames;
    frames = 0;
    observeFrames([] {
        platform::stepClock(1000.0 / 60);
        ++frames;
        if (frames == 40) platform::injectMouseMove(50, 40);
        if (frames == 42) platform::injectMouseButton(platform::MOUSE_LEFT, true);
        if (frames == 43) platform::injectMouseButton(platform::MOUSE_LEFT, false);
    });
    int result = map.mainLoop();
    EXPECT_EQ(result, 0);
    EXPECT_LT(frames, 50);  // no fade on the way out
    EXPECT_TRUE(takeSavedFile());
    EXPECT_EQ(player.aktualnyStage, 1);
    EXPECT_EQ(player.aktualnyLevel, 3);
    EXPECT_EQ(map.markerOf(9)->v, 1);
    EXPECT_EQ(map.getStageDays(1), 14);
}

// With no current stage the stand-in marker is drawn as for stage 0; a week
// whose stage has no marker is announced without a picture and without a crash.
TEST_F(MapInProgramFolder, DrawingCopesWithMissingStages) {
    map.setup();
    resetDrawingState();
    auto decoy = map.markerOf(9);
    decoy->v = decoy->a = 1;
    auto centre = [&] {
        platform::cls();
        map.draw();
        platform::Image grab = platform::grabImage(float(decoy->x), float(decoy->y), 1, 1);
        return platform::imagePixmap(grab).read(0, 0);
    };
    map.stageGracza = map.markerOf(8);
    const uint32_t without = centre();
    map.stageGracza = nullptr;
    EXPECT_NE(centre(), without);

    TWeekData orphan;
    orphan.stageId = 5;
    orphan.week = 1;
    map.newWeek = &orphan;
    map.openTime = platform::millis() + 1000;
    map.uAlpha = 1;
    map.update();
    map.draw();
    EXPECT_EQ(map.uAlpha, 1.0f);
}

// A player past the last week, announced for the first time, who has just
// completed every stage: the week's announcement runs alone, the all-stages
// notice follows it once it has gone, unmoved by a press before it can be
// read, and the star counter names no next week.
TEST_F(MapInProgramFolder, AnnouncementsComeInTurnAndTheCounterNamesNoMissingWeek) {
    map.setup();
    platform::recordDrawnTexts(true);
    // A text was drawn when a recorded text is it, as far as the record keeps characters.
    auto drawn = [](const std::string& text) {
        for (const platform::DrawnText& t : platform::lastFrameTexts())
            if (t.start == text.substr(0, sizeof t.start - 1)) return true;
        return false;
    };
    auto frame = [&] {
        platform::stepClock(1000.0 / 60);
        frameDelta = 1.0f;
        map.update();
        map.draw();
        platform::finishDrawnTextFrame();
    };
    map.prepare();
    map.fade = map.dFade = 0;
    frame();
    EXPECT_TRUE(drawn(map.txtStarsNeeded));  // a new player has the second week to reach

    played(1, 1, 14, 4);
    played(2, 1, 14, 4);
    played(3, 1, 7, 4);
    played(8, 1, 7, 4);
    map.prepare();
    ASSERT_NE(map.newWeek, nullptr);
    map.fade = map.dFade = 0;
    map.showAboutDev = 1;  // as the loop's entry sets it for the first visit after the last stage
    map.dDevA = 1;
    int framesWithAnnouncement = 0, framesWithNotice = 0, framesWithBoth = 0, framesWithNextWeek = 0;
    for (int i = 0; i < 400 && map.devA < 1; ++i) {
        frame();
        pointer._leftPressed = 0;
        const bool announcement = drawn(map.txtUnlocked1 + " 1 " + map.txtUnlocked2), notice = drawn(map.txtDev);
        framesWithAnnouncement += announcement;
        framesWithNotice += notice;
        // A press on the notice's next frame, before it can be read, leaves it growing.
        if (framesWithNotice == 1 && notice) pointer._leftPressed = 1;
        framesWithBoth += announcement && notice;
        framesWithNextWeek += drawn(map.txtStarsNeeded);
    }
    platform::recordDrawnTexts(false);
    EXPECT_GT(framesWithAnnouncement, 140);  // its two and a half seconds
    EXPECT_GT(framesWithNotice, 0);
    EXPECT_EQ(framesWithBoth, 0);
    EXPECT_EQ(framesWithNextWeek, 0);
    EXPECT_EQ(map.devA, 1.0f);
}

// The game's own map files against its campaign files.
TEST_F(MapInProgramFolder, EveryWeekHasAMarkerWithItsStagesDays) {
    sequencer.wczytajUstawienia();
    map.setup();
    ASSERT_FALSE(sequencer.weeks.empty());
    EXPECT_EQ(sequencer.weeks.front().stars, 0);
    for (const TWeekData& w : sequencer.weeks) {
        const TMapStage* m = map.getMapStageByStageNr(w.stageId);
        ASSERT_NE(m, nullptr) << "stage " << w.stageId;
        EXPECT_EQ(m->days, sequencer.getStageById(w.stageId)->maxLevels) << "stage " << w.stageId;
    }
    int guides = 0, position = 0, hiddenAt[10] = {};
    for (const auto& m : map.mapStages) {
        ++position;
        if (m->isTyp("VTRPEDIA")) ++guides;
        if (m->id >= 1 && m->id <= 9) {
            EXPECT_EQ(m->isTyp("HIDDEN"), m->id >= 8) << m->id;
            hiddenAt[m->id] = position;
        }
        EXPECT_GT(platform::imageWidth(m->gfx[TMapStage::gfxNormal]), 0) << m->id;
    }
    EXPECT_EQ(guides, 1);
    EXPECT_LT(hiddenAt[8], hiddenAt[9]);
    EXPECT_GT(platform::imageWidth(map.playBack[0]), 60);  // the tabs' hit boxes are as wide as their faces
    EXPECT_GT(platform::imageWidth(map.playBack[1]), 60);
    for (const char* id : {"OK", "MENU", "STATS"}) EXPECT_NE(TMyButton2::getButton(map.buttons, id), nullptr) << id;
}

// The sparks draw with light blending; the clear fade cover over them puts
// alpha blending back, so a panel drawn over the map next is not washed out.
TEST_F(MapInProgramFolder, ClearFadeCoverLeavesAlphaBlending) {
    map.setup();
    map.fade = 0.0f;
    map.draw();
    EXPECT_EQ(platform::getBlend(), platform::BLEND_ALPHA);
}

// The week tabs take the pointer where they are seen: anywhere on their
// captions, which a lifted card leaves whole (the second week's tab sunk),
// and on the faces above the cards, but not on a card, above a caption or
// between the tabs.
TEST_F(MapInProgramFolder, WeekTabsAreHitWhereTheyAreSeen) {
    map.setup();
    played(1, 1, 14, 2);
    map.setClicked(map.markerOf(1));
    ASSERT_EQ(map.weeks, 2);
    ASSERT_EQ(map.week2Active, 1);
    resetDrawingState();
    for (int frame = 0; frame < 80; ++frame) map.update();  // flights over, the second tab sunk
    ASSERT_EQ(map.week2ady, 10.0f);
    TCard* lifted = const_cast<TCard*>(card(4));  // under the second week's caption
    lifted->ady = TCard::maxLift;
    const float liftedTop = lifted->y - float(platform::imageHeight(TCard::cardBack) / 2) - TCard::maxLift;

    platform::recordDrawnTexts(true);
    map.draw();
    platform::present();
    auto hovered = [&](float x, float y) {
        pointer.x = int(x), pointer.y = int(y);
        map.update();
        return std::pair{map.week1Over, map.week2Over};
    };
    int captions = 0;
    for (const platform::DrawnText& t : platform::lastFrameTexts()) {
        const std::string text = t.start;
        if (text != map.txtWeek1 && text != map.txtWeek2) continue;
        ++captions;
        SCOPED_TRACE(text);
        EXPECT_LE(t.bottom, liftedTop);
        const std::pair<int, int> tab = text == map.txtWeek1 ? std::pair{1, 0} : std::pair{0, 1};
        for (float x : {t.left + 1, t.right - 1})
            for (float y : {t.top + 1, t.bottom - 1}) EXPECT_EQ(hovered(x, y), tab) << x << ", " << y;
    }
    EXPECT_EQ(captions, 2);

    const struct {
        int x, y, over1, over2;
        const char* where;
    } points[] = {{150, 488, 1, 0, "first face, above the cards"},
                  {330, 490, 0, 1, "second face, above the cards"},
                  {150, 445, 0, 0, "above the first caption"},
                  {230, 470, 0, 0, "between the tabs"},
                  {145, 530, 0, 0, "on a card"},
                  {315, 495, 0, 0, "on the lifted card"}};
    for (const auto& p : points) EXPECT_EQ(hovered(float(p.x), float(p.y)), std::pair(p.over1, p.over2)) << p.where;
}

// The star counter shows what the frame's update counted: records that come
// between an update and the drawing change neither the profile nor the counter.
TEST_F(MapInProgramFolder, StarCounterShowsTheUpdatesCountAndDrawingWritesNoProfile) {
    map.setup();
    played(1, 1, 2, 0);
    map.prepare();
    platform::recordDrawnTexts(true);
    auto counterShows = [&] {
        map.draw();
        platform::finishDrawnTextFrame();
        for (const platform::DrawnText& t : platform::lastFrameTexts())
            if (t.left > 700 && t.top < 30 && t.start != map.txtStarsEarned) return std::string(t.start);
        return std::string("none");
    };
    map.update();
    EXPECT_EQ(counterShows(), "2");
    played(1, 3, 3, 0);
    EXPECT_EQ(counterShows(), "2");
    EXPECT_EQ(player.stars, 2);
    map.update();
    EXPECT_EQ(counterShows(), "3");
    platform::recordDrawnTexts(false);
}

// The title bar centres its caption on a font of its own: the map's font keeps
// the alignment it had.
TEST_F(MapInProgramFolder, StageTitleCentresItsCaptionAndLeavesTheMapsFontAlone) {
    map.setup();
    map.title.setTitle("Stage 1", 3);
    map.title.a = 1;
    map.font->setAlign(TextAlign::right);
    platform::recordDrawnTexts(true);
    map.title.draw();
    platform::finishDrawnTextFrame();
    const std::vector<platform::DrawnText> texts(platform::lastFrameTexts().begin(), platform::lastFrameTexts().end());
    platform::recordDrawnTexts(false);
    EXPECT_EQ(map.font->align(), TextAlign::right);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(std::string(texts[0].start), map.title.caption());
    EXPECT_NEAR((texts[0].left + texts[0].right) / 2, platform::imageWidth(map.title.back) / 2 + 35, 1.0f);
}
