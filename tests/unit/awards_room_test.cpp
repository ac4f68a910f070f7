// The awards room over the game's award definitions and a small encyclopedia
// file: which entries the list holds, the scroll bounds and the start kept
// within a list that shrank, the earned and higher-tier queries, choosing an
// award's entry (none on a first visit), presses under the black cover, the
// sliding panel with its buttons, and the fitting scale.
#include <gtest/gtest.h>

#include <tuple>

#include "frame/delta_time.h"
#include "frame/global_snd.h"
#include "frame/mouse.h"
#include "frame/tsc_types.h"
#include "frontend/awards_room.h"
#include "gameplay/obiekt.h"
#include "headless_display.h"
#include "platform/input.h"
#include "platform/drawn_texts.h"
#include "profile_fixture.h"

namespace {

platform::Image picture(int w, int h) {
    platform::Pixmap pm = platform::createPixmap(w, h);
    return platform::imageFromPixmap(pm);
}

// A kind with both encyclopedia pictures, one without its icon.
std::unique_ptr<TDefinicjaObiektu> kind(const std::string& realId, bool withIcon) {
    auto d = std::make_unique<TDefinicjaObiektu>();
    d->real_id = realId;
    d->vtrImg = picture(160, 160);
    if (withIcon) d->vtrIcon = picture(64, 64);
    return d;
}

const char* kEntries = R"(awardsroom {
	i = 4
	a1 { id = 1  name = 1  opis = 2  typ = "self"  gfxsmall = "none.png"  gfxbig = "none.png"  gfxlocked = "none.png" }
	a2 { id = 2  name = 3  opis = 4  typ = "BUILDING"  building = "cafe" }
	a3 { id = 3  name = 3  opis = 4  typ = "Building"  building = "mill" }
	a4 { id = 4  name = 3  opis = 4  typ = "BUILDING"  building = "Cafe" }
}
)";

class AwardsRoomTest : public ProfileStoreTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openHeadlessDisplay());
        ProfileStoreTest::SetUp();
        mouse = &pointer;
        globalSnd = &sounds;
        managerObiektow = &kinds;
        kinds.listaObiektow.push_back(kind("cafe", true));
        kinds.listaObiektow.push_back(kind("mill", false));
        profile = &player;
        room.entriesFile = folder.write("awardsRoom.tsc", kEntries);
        room.textsFile = folder.write("texts.txt", "Guide\nAbout the guide\nCafe\nAbout the cafe\n");
        frameDelta = 1;
    }

    // The ids of the award entries, in list order.
    std::vector<int> awardEntries() const {
        std::vector<int> ids;
        for (const auto& e : room.allItemsList)
            if (e->obj) ids.push_back(e->awId);
        return ids;
    }
    std::shared_ptr<TGameItem> entryOf(int awardId) const {
        for (const auto& e : room.allItemsList)
            if (e->obj && e->awId == awardId) return e;
        return nullptr;
    }

    TMouse pointer;
    TGlobalSnd sounds;
    TManagerObiektow kinds;
    TProfile player;
    TAwardsRoom room;
    HeldGlobal<TMouse*> heldMouse{mouse};
    HeldGlobal<TGlobalSnd*> heldSound{globalSnd};
    HeldGlobal<TManagerObiektow*> heldKinds{managerObiektow};
    HeldGlobal<float> heldDelta{frameDelta};
};

TEST_F(AwardsRoomTest, EntriesAreTheGuideThenOneAwardPerFamily) {
    room.prepare(player.awardy);
    // The mill lacks its icon and no kind is called "Cafe": both left out.
    ASSERT_EQ(room.allItemsList.size(), 2u + 25u);
    EXPECT_EQ(room.allItemsList[0]->name, "Guide");
    EXPECT_FALSE(room.allItemsList[0]->obj);
    EXPECT_EQ(room.allItemsList[1]->opis, "About the cafe");
    EXPECT_EQ(room.allItemsList[1]->img, kinds.listaObiektow[0]->vtrIcon);
    EXPECT_EQ(room.allItemsList[1]->bigImg, kinds.listaObiektow[0]->vtrImg);
    EXPECT_EQ(room.aktList.size(), room.allItemsList.size());
    // Nothing held: every family by its bronze, every single award, all locked.
    auto ids = awardEntries();
    EXPECT_EQ(ids.front(), 1);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 2), 0);
    for (int id : ids) EXPECT_EQ(entryOf(id)->isLocked, 1) << id;
}

TEST_F(AwardsRoomTest, AFamilyShowsItsHighestHeldTierOnly) {
    for (int id : {1, 1, 2, 21, 22}) player.addAward(id);
    room.prepare(player.awardy);
    auto ids = awardEntries();
    auto has = [&](int id) { return std::count(ids.begin(), ids.end(), id) == 1; };
    EXPECT_TRUE(has(2));
    EXPECT_FALSE(has(1));
    EXPECT_FALSE(has(3));
    // Gold reached at once: no locked bronze beside it.
    EXPECT_TRUE(has(21));
    EXPECT_FALSE(has(19));
    EXPECT_EQ(entryOf(2)->isLocked, 0);
    EXPECT_EQ(entryOf(22)->isLocked, 0);
    EXPECT_EQ(entryOf(23)->isLocked, 1);
    EXPECT_EQ(ids.size(), 25u);
    // The wall shows the same pictures, locked as their entries.
    ASSERT_EQ(room.wall.size(), ids.size());
    for (const auto& [award, locked] : room.wall) EXPECT_EQ(locked, entryOf(award->id)->isLocked) << award->id;
}

// The chosen entry's wrapped text is kept between frames, and a later visit
// after the award was earned shows what it is instead of what earns it.
TEST_F(AwardsRoomTest, TheChosenTextFollowsTheAwardBeingEarned) {
    room.titleFont = room.opisFont = loadBitmapFontFile(std::string(VANTRO_GAME_DIR) + "/gfx/fonts/whitesmall_22.fnt");
    const auto bronze = TAward::getAwardById(1);
    auto shown = [&] {
        room.draw();
        std::string text;
        for (const auto& line : room.pickedText) text += line;
        return text;
    };
    room.prepare(player.awardy);
    room.pickAward(bronze);
    EXPECT_EQ(shown(), bronze->before + " ");
    EXPECT_EQ(shown(), bronze->before + " ");
    player.addAward(1);
    room.prepare(player.awardy);
    EXPECT_EQ(shown(), bronze->opis + " ");
}

TEST_F(AwardsRoomTest, AnEntryOfAnotherKindIsRefused) {
    room.entriesFile = folder.write("bad.tsc", "awardsroom { i = 1 a1 { id = 1 name = 1 opis = 2 typ = \"PERSON\" } }\n");
    try {
        room.prepare(player.awardy);
        FAIL() << "accepted";
    } catch (const DataError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("ERROR: ", 0), 0u) << e.what();
    }
}

TEST_F(AwardsRoomTest, ScrollingStaysWithinTheList) {
    struct Case {
        size_t entries;
        int lastStart;
    };
    for (Case c : {Case{0, 0}, Case{3, 0}, Case{4, 0}, Case{5, 1}, Case{10, 6}}) {
        room.aktList.assign(c.entries, std::make_shared<TGameItem>());
        room.startN = 0;
        room.scrollUp();
        EXPECT_EQ(room.startN, 0) << c.entries;
        for (int i = 0; i < 20; ++i) room.scrollDown();
        EXPECT_EQ(room.startN, c.lastStart) << c.entries;
        EXPECT_EQ(room.canScrollDown(), 0) << c.entries;
        EXPECT_EQ(room.canScrollUp(), c.lastStart > 0 ? 1 : 0) << c.entries;
    }
}

TEST_F(AwardsRoomTest, AStartFromALongerListIsBroughtBackBeforeRowsAreRead) {
    room.startN = 40;  // the last visit's list was longer
    room.prepare(player.awardy);
    EXPECT_EQ(room.startN, int(room.aktList.size()) - 4);
    room.entriesFile = folder.write("none.tsc", "awardsroom { i = 0 }\n");
    awardList.resize(2);
    room.prepare(player.awardy);
    EXPECT_EQ(room.startN, 0);
    room.update();  // two rows of four: nothing read past the end
    room.draw();
    EXPECT_EQ(room.overItem, nullptr);
}

TEST_F(AwardsRoomTest, HeldAndHigherTierQueries) {
    for (int id : {4, 5, 26}) player.addAward(id);
    struct Case {
        int id;
        int held, higherHeld;
    };
    for (Case c : {Case{4, 1, 1}, Case{5, 1, 0}, Case{6, 0, 0}, Case{7, 0, 0}, Case{26, 1, 0}, Case{22, 0, 0}}) {
        auto a = TAward::getAwardById(c.id);
        EXPECT_EQ(a->playerHaveThisAward(), c.held) << c.id;
        EXPECT_EQ(a->playerHaveHigherLevelOfThisAward(), c.higherHeld) << c.id;
    }
    profile = nullptr;
    EXPECT_EQ(TAward::getAwardById(4)->playerHaveThisAward(), 0);
}

// The first visit chooses no entry; a later one reopens on the entry chosen last.
TEST_F(AwardsRoomTest, TheFirstVisitChoosesNoEntry) {
    room.prepare(player.awardy);
    EXPECT_FALSE(room.pickedItem);
    room.pickAward(TAward::getAwardById(1));
    room.prepare(player.awardy);
    ASSERT_TRUE(room.pickedItem);
    EXPECT_EQ(room.pickedItem->awId, 1);
}

// The room opens black: a press on the cafe's row every frame chooses it only
// on the first frame that begins with the cover at most half.
TEST_F(AwardsRoomTest, APressUnderTheBlackCoverActsNowhere) {
    room.prepare(player.awardy);
    room.startN = 0;
    float cover = room.fade;
    int frame = 0;
    while (!room.pickedItem && frame < 30) {
        ++frame;
        cover = room.fade;
        pointer.x = 54, pointer.y = 266, pointer._leftPressed = 1;
        room.update();
    }
    ASSERT_TRUE(room.pickedItem);
    EXPECT_EQ(room.pickedItem->name, "Cafe");
    EXPECT_GE(frame, 11);
    EXPECT_LE(cover, 0.5f);
    EXPECT_GT(cover, 0.45f);
}

TEST_F(AwardsRoomTest, ChoosingAnAwardShowsItsEntryInTheGuide) {
    player.addAward(1);
    room.prepare(player.awardy);
    room.setAwards();
    const auto before = room.pickedItem;
    room.pickAward(TAward::getAwardById(2));  // silver, not held: no entry
    EXPECT_EQ(room.pickedItem, before);
    EXPECT_EQ(room.dPP, 1);
    EXPECT_FALSE(room.awardNaLiscie(TAward::getAwardById(2)));
    room.pickAward(TAward::getAwardById(1));
    ASSERT_TRUE(room.pickedItem);
    EXPECT_EQ(room.pickedItem->awId, 1);
    EXPECT_EQ(room.dPP, 0);
    EXPECT_TRUE(room.awardNaLiscie(TAward::getAwardById(1)));
}

TEST_F(AwardsRoomTest, ThePanelSlidesAndTheButtonsGoWithIt) {
    for (const char* id : {"UP", "DOWN", "AWARDS"}) {
        auto b = std::make_shared<TMyButton2>();
        b->id = id;
        b->x = b->pomX = 100;
        room.buttons.push_back(b);
    }
    room.prepare(player.awardy);
    room.startN = 0;
    room.clickedButton = "AWARDS";
    room.readButtons();
    for (int frame = 0; frame < 10; ++frame) room.update();
    EXPECT_NEAR(room.panelPer, 0.5f, 1e-5);
    for (int frame = 0; frame < 10; ++frame) room.update();
    EXPECT_FLOAT_EQ(room.panelPer, 1.0f);
    room.update();  // the buttons follow the panel's place at the frame's start
    EXPECT_FLOAT_EQ(room.buttons[2]->x, 100 - 800);
    EXPECT_EQ(room.buttons[0]->active, 0);  // at the top
    EXPECT_EQ(room.buttons[1]->active, 1);
    EXPECT_FLOAT_EQ(room.fade, 0.0f);
    room.clickedButton = "VTRPEDIA";
    room.readButtons();
    EXPECT_EQ(room.dPP, 0);
    room.clickedButton = "MENU2";
    room.readButtons();
    EXPECT_EQ(room.dFade, 1);
}

TEST_F(AwardsRoomTest, TheWheelScrollsOneRowPerTurn) {
    room.prepare(player.awardy);
    room.startN = 0;
    platform::injectMouseWheel(-1);
    room.update();
    EXPECT_EQ(room.startN, 1);
    platform::injectMouseWheel(-1);
    platform::injectMouseWheel(3);
    room.update();
    EXPECT_EQ(room.startN, 0);
    room.update();
    EXPECT_EQ(room.startN, 0);
}

// A held award's name under the wall: a long one in the last column or the
// first stays under the wall, clear of the trophy panel and the screen's side.
TEST_F(AwardsRoomTest, AnAwardsNameStaysUnderTheWall) {
    const BitmapFontPtr font = platform::loadBitmapFont(std::string(VANTRO_GAME_DIR) + "/gfx/fonts/whitesmall_22.fnt");
    ASSERT_TRUE(font);
    const int wallLeft = TAward::columnX(1, 1.0f) - 47, wallRight = TAward::columnX(5, 1.0f) + 47;
    for (int column : {1, 3, 5}) {
        TAward award;
        award.name = "Running on Fumes (Bronze)";
        award.r = column;
        award.c = 1;
        platform::recordDrawnTexts(true);
        award.drawInfo(1.0f, font, lowestAwardRow());
        platform::finishDrawnTextFrame();
        const std::vector<platform::DrawnText> texts(platform::lastFrameTexts().begin(), platform::lastFrameTexts().end());
        platform::recordDrawnTexts(false);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_GE(texts[0].left, wallLeft) << column;
        EXPECT_LE(texts[0].right, wallRight) << column;
    }
}

TEST(AwardsRoomPictures, ScaleToFitABox) {
    ASSERT_TRUE(openHeadlessDisplay());
    struct Case {
        int w, h, boxW, boxH;
        float scale;
    };
    const Case cases[] = {
        {64, 64, 100, 100, 1.0f},   {100, 100, 100, 100, 1.0f}, {200, 100, 100, 100, 0.5f},
        {100, 400, 100, 100, 0.25f}, {200, 200, 100, 100, 0.5f}, {150, 120, 200, 100, 100.0f / 120},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(scaleToFit(picture(c.w, c.h), c.boxW, c.boxH), c.scale) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(scaleToFit(nullptr, 100, 100), 1.0f);
}

}  // namespace
