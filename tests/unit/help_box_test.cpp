// The out-of-fuel box: when it shows, its spark rings, its fades and place,
// where it may be placed for any picture size, the corner test, and the
// developer's placement view, read in the update and never in the drawing,
// while the developer switch file is there.
#include "frame/delta_time.h"
#include "frame/mouse.h"
#include "frame/sparks.h"
#include "gameplay/help_box.h"
#include "gameplay/obiekt.h"
#include "gameplay/taxi.h"
#include "headless_display.h"
#include "level_fixture.h"
#include "platform/input.h"
#include "temp_folder.h"

namespace {

// Each test gets a level with the cab at (400, 300) as the chosen taxi, one object of kind "thq"
// standing as the headquarters, and a 300x250 picture for the box. Sparks are cleared on both
// sides of every test, so each count starts from nothing.
class HelpBoxTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        ASSERT_TRUE(openHeadlessDisplay());
        frameDelta = 1.0f;
        // Both the goals form and the summary are off, so only the fuel and the pointer decide
        // whether the box shows.
        display.rules.czyRysowacCele = display.rules.czyRysowacLevelSummary = 0;
        cab.x = 400, cab.y = 300;
        cabs.wybranaTaxowa = &cab;
        hqKind.real_id = "thq";
        auto hq = std::make_unique<TObiekt>();
        hq->tdo = &hqKind;
        hq->x = 120, hq->y = 200, hq->cxp = 150, hq->cyp = 180;
        cityMap.listaObiektow.push_back(std::move(hq));
        box.img = platform::createImage(300, 250);
        TSpark::destroyAll();
    }
    void TearDown() override {
        TSpark::destroyAll();
        // The cab is a fixture member and dies with the test, so the chosen taxi must not keep
        // pointing at it.
        cabs.wybranaTaxowa = nullptr;
        LevelFixture::TearDown();
    }

    TTaxi cab;
    TDefinicjaObiektu hqKind;
    THelpBox box;
};

TEST_F(HelpBoxTest, ShowsOnAnEmptyTankWithRingsUntilTheNozzleIsInHand) {
    struct Case {
        const char* name;
        float fuel;
        int goals, summary, cursor;
        float target;
        size_t sparks;
    } cases[] = {
        {"empty tank", 0.0f, 0, 0, 0, 1.0f, 108},
        {"nozzle in hand", 0.0f, 0, 0, 1, 1.0f, 0},
        {"a drop of fuel", 0.001f, 0, 0, 0, 0.0f, 0},
        {"under the goals form", 0.0f, 1, 0, 0, 0.0f, 0},
        {"under the summary", 0.0f, 0, 1, 0, 0.0f, 0},
    };
    for (const Case& c : cases) {
        // A fresh box for each case, so no ring timing or fade carries over from the case before.
        // It shares the fixture's picture.
        THelpBox fresh;
        fresh.img = box.img;
        cab.fuel = c.fuel;
        display.rules.czyRysowacCele = c.goals;
        display.rules.czyRysowacLevelSummary = c.summary;
        pointer.id = c.cursor;
        // Only this one update's sparks are counted: 108 for a ring burst, none otherwise.
        TSpark::destroyAll();
        fresh.update();
        EXPECT_EQ(fresh.da, c.target) << c.name;
        EXPECT_EQ(sparkList.size(), c.sparks) << c.name;
    }
}

TEST_F(HelpBoxTest, RingsWaitASecondAndNeedTheHeadquarters) {
    cab.fuel = 0.0f;
    box.update();
    TSpark::destroyAll();
    // Exactly 1000 ms after the first burst throws nothing, and one millisecond more throws a new
    // burst, so the wait is strictly longer than a second.
    platform::stepClock(1000);
    box.update();
    EXPECT_EQ(sparkList.size(), 0u);
    platform::stepClock(1);
    box.update();
    EXPECT_EQ(sparkList.size(), 108u);

    // With no headquarters on the map the box still aims at full alpha but throws no rings.
    cityMap.listaObiektow.clear();
    THelpBox noHeadquarters;
    noHeadquarters.img = box.img;
    TSpark::destroyAll();
    noHeadquarters.update();
    EXPECT_EQ(noHeadquarters.da, 1.0f);
    EXPECT_EQ(sparkList.size(), 0u);
}

// Fifty frames each way; the place holds through a fade and goes after it.
TEST_F(HelpBoxTest, FadesInAndOutInFiftyFramesAtItsPlace) {
    cab.fuel = 0.0f;
    int frames = 0;
    // The 100-frame cap turns a box that never reaches full alpha into a failure rather than an
    // endless loop. At a delta of 1 it takes 50 updates.
    for (; box.a < 1.0f && frames < 100; ++frames) box.update();
    EXPECT_EQ(frames, 50);
    auto place = box.dim;
    ASSERT_TRUE(place);
    // Fuel in the tank sends the target alpha to zero and starts the fade out.
    cab.fuel = 5.0f;
    for (frames = 0; box.a > 0.0f && frames < 100; ++frames) {
        box.update();
        // The place is checked only while the box is still visible. On the frame alpha reaches
        // zero the place is dropped, as the final check shows.
        if (box.a > 0.0f) {
            EXPECT_EQ(box.dim->x, place->x);
        }
    }
    EXPECT_EQ(frames, 50);
    EXPECT_FALSE(box.dim);
}

TEST_F(HelpBoxTest, PlacementStaysOnScreenForAnyPictureSize) {
    const std::pair<int, int> sizes[] = {{40, 30}, {300, 250}, {780, 530}, {781, 531}, {900, 700}, {2000, 1500}};
    for (auto [w, h] : sizes) {
        // A range is the span the picture's centre may take. For 300 wide in 10..790 that is
        // 10+150 to 790-150, so 160..640. A picture wider than the span, like 900, is pinned at
        // the middle, 400. The sizes 780x530 fit the area exactly, and 781x531 are one past it.
        auto [xFrom, xTo] = THelpBox::placementRange(w, 10, 790);
        auto [yFrom, yTo] = THelpBox::placementRange(h, 60, 590);
        ASSERT_LE(xFrom, xTo) << w;
        ASSERT_LE(yFrom, yTo) << h;
        box.img = platform::createImage(w, h);
        for (int i = 0; i < 20; ++i) {
            THelpBox::Place p = box.getDims();
            EXPECT_TRUE(p.x >= xFrom && p.x <= xTo) << w << " wide at " << p.x;
            EXPECT_TRUE(p.y >= yFrom && p.y <= yTo) << h << " tall at " << p.y;
        }
    }
    EXPECT_EQ(THelpBox::placementRange(300, 10, 790), std::make_pair(160, 640));
    EXPECT_EQ(THelpBox::placementRange(900, 10, 790), std::make_pair(400, 400));
}

// A small picture finds a spot clear of the cab and the headquarters.
TEST_F(HelpBoxTest, PlacementAvoidsTheCabAndTheHeadquarters) {
    box.img = platform::createImage(100, 80);
    // The cab's rectangle is 100x100 centred on the cab. Each result is turned into the picture's
    // rectangle around p, its centre.
    TDim1 cabRect = makeDim(350, 250, 100, 100), hqRect = makeDim(60, 100, 130, 130);
    for (int i = 0; i < 50; ++i) {
        THelpBox::Place p = box.getDims();
        TDim1 r = makeDim(p.x - 50, p.y - 40, 100, 80);
        // Both argument orders are tried, because the corner test only looks at one rectangle's
        // corners.
        for (const TDim1& other : {cabRect, hqRect})
            EXPECT_FALSE(THelpBox::prostokatyKoliduja(r, other) || THelpBox::prostokatyKoliduja(other, r));
    }
}

// The corner test is 1 when a corner of the first rectangle lies inside the second or on its edge.
// Touching at x = 200 hits, while starting at 201 does not. A cross overlaps with no corner
// inside, so it misses in either order.
TEST_F(HelpBoxTest, CornerTestIsOneSided) {
    TDim1 cabRect = makeDim(100, 100, 100, 100);
    struct Case {
        const char* name;
        TDim1 r;
        int hit;
    } cases[] = {
        {"top-right corner inside", makeDim(20, 150, 100, 100), 1},
        {"edges touching", makeDim(200, 100, 50, 50), 1},
        {"wholly to the right at the same height", makeDim(201, 100, 50, 100), 0},
        {"a cross, no corner inside", makeDim(50, 140, 200, 20), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(THelpBox::prostokatyKoliduja(c.r, cabRect), c.hit) << c.name;
    TDim1 tall = makeDim(140, 50, 20, 200), wide = makeDim(50, 140, 200, 20);
    EXPECT_EQ(THelpBox::prostokatyKoliduja(tall, wide) + THelpBox::prostokatyKoliduja(wide, tall), 0);
}

}  // namespace

// The placement view looks for the developer switch "cheats.txt" in the
// working directory while 9 is held, whatever start-up found.
TEST_F(HelpBoxTest, PlacementViewShowsWhileNineIsHeldAndTheSwitchFileIsThere) {
    // The temporary folder becomes the working directory until the end of the test, so the switch
    // file can be made and removed there. Key N1 + 8 is the 9 key.
    const TempFolder here("vantro-switch");
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(here.path);
    cab.fuel = 0.0f;
    box.update();
    platform::injectKey(platform::key::N1 + 8, true);
    // The start-up flag is set, but with no file in the folder the view stays off: each update
    // looks for the file itself.
    developerMode = 1;  // the file was there at start-up and is gone
    box.update();
    EXPECT_FALSE(box.showPlacement) << "no file";
    developerMode = 0;
    here.write("cheats.txt", "");  // made during play
    // Drawing with the file present leaves the flag untouched. Only the next update turns it on.
    box.draw();
    EXPECT_FALSE(box.showPlacement) << "the drawing reads nothing";
    box.update();
    EXPECT_TRUE(box.showPlacement);
    platform::injectKey(platform::key::N1 + 8, false);
    box.update();
    EXPECT_FALSE(box.showPlacement) << "9 let go";
    platform::injectKey(platform::key::N1 + 8, true);
    std::filesystem::remove(here.file("cheats.txt"));
    box.update();
    EXPECT_FALSE(box.showPlacement) << "the file removed";
    platform::injectKey(platform::key::N1 + 8, false);
    std::filesystem::current_path(before);
}
