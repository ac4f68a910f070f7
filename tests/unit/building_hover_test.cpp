// The pointer over buildings and clicks on them: box edges, solid pixels,
// overlaps, the hover sound's timing, the outline request, what a click asks
// of the selected cab, a waiting client's face and bubble standing in for its
// building, the response times a booking counts and the destination's marks.
#include <gtest/gtest.h>

#include "frame/global_snd.h"
#include "frame/mouse.h"
#include "frame/options.h"
#include "frame/zbuffer.h"
#include "gameplay/klienci.h"
#include "gameplay/level_figures.h"
#include "gameplay/miasto.h"
#include "gameplay/selected_cab.h"
#include "gameplay/taxi.h"
#include "held_global.h"
#include "road_fixture.h"

namespace {

// A 20 by 20 picture, solid but for a clear 5 by 5 top-left corner, its
// handle at the middle of its foot.
std::unique_ptr<TDefinicjaObiektu> cornerCutKind(const std::string& realId) {
    platform::Pixmap pm = platform::createPixmap(20, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) pm.write(x, y, x < 5 && y < 5 ? 0x00000000 : 0xFF808080);
    auto d = std::make_unique<TDefinicjaObiektu>();
    d->real_id = realId;
    d->img = platform::imageFromPixmap(pm);
    d->ox = 10;
    d->oy = 20;
    platform::setImageHandle(d->img, 10, 20);
    return d;
}

// A solid w by h picture with its handle at the top-left corner.
platform::Image solidPicture(int w, int h) {
    platform::Pixmap pm = platform::createPixmap(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pm.write(x, y, 0xFF808080);
    return platform::imageFromPixmap(pm);
}

// A selected cab that answers from its fields and records what it was asked.
class FakeCab : public SelectedCab {
public:
    float x() const override { return cx; }
    float y() const override { return cy; }
    int stopCount() const override { return stops; }
    float fuel() const override { return tank; }
    bool fuelEmpty() const override { return tank <= 1.0f; }
    bool czyZadanieJestNaLiscie(TObiekt& b) const override { return queuedHere == &b; }
    bool maObiektNaTrasie(TObiekt& b) const override { return onRoute == &b; }
    bool dodajZadanie(TObiekt& b) override {
        added.push_back(&b);
        return true;
    }
    void limitComboKiller(float most) override { comboLimit = most; }
    void planWithFirstStop(TObiekt& first) override { planned = &first; }
    std::vector<TObiekt*> unqueuedDestinations() const override { return destinations; }
    bool removeClickedStop() override { return stopSignHit; }

    float cx = 500, cy = 500;
    int stops = 0;
    float tank = 100;
    TObiekt* queuedHere = nullptr;
    TObiekt* onRoute = nullptr;
    std::vector<TObiekt*> added;
    float comboLimit = 0;
    TObiekt* planned = nullptr;
    std::vector<TObiekt*> destinations;
    bool stopSignHit = false;
};

}  // namespace

class BuildingHover : public RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        miasto = &city;
        mouse = &pointer;
        globalSnd = &snd;  // no sound tables: every play names its sound on standard error
        options = &settings;
        managerObiektow = &kinds;
        zBuffer = &queue;
        queue.setup(15);
        selectedCab = nullptr;
        street(1, 300, {}, {});
        house = cornerCutKind("s1house");
        hq = cornerCutKind("THQ");
        for (const char* id : {"a", "b", "c"}) entry(id, house.get());
        entry("hq", hq.get());
        a = map.dodajObiekt("a", 100, 100, 1, 0.5f);  // box 90..110 by 80..100
        b = map.dodajObiekt("b", 112, 100, 1, 0.5f);  // box 102..122: overlaps a from x 103
        c = map.dodajObiekt("c", 300, 300, 1, 0.5f);
        headquarters = map.dodajObiekt("hq", 200, 400, 1, 0.5f);
    }
    void entry(const char* id, TDefinicjaObiektu* kind) {
        auto e = std::make_unique<TObiektNaMapie>();
        e->id_on_map = id;
        e->tdo = kind;
        e->pickUp = e->dropOff = 1;
        map.listaObiektowNaMapie.push_back(std::move(e));
    }
    // One frame of the buildings' update with the pointer at (mx, my); returns
    // what went to standard error (the sounds asked for).
    std::string frame(int mx, int my, bool press = false, bool secondPress = false, int onOverInfo = 0) {
        pointer.x = mx;
        pointer.y = my;
        pointer._leftPressed = press;
        pointer.doubleLeftClick = secondPress;
        pointer.onOverInfo = onOverInfo;
        testing::internal::CaptureStderr();
        city.updateAllObiekty();
        return testing::internal::GetCapturedStderr();
    }
    TObiekt* hover(int mx, int my, int onOverInfo = 0) {
        frame(mx, my, false, false, onOverInfo);
        return city.over;
    }

    TMiasto city;
    TMouse pointer;
    TGlobalSnd snd;
    TOptions settings;
    TManagerObiektow kinds;
    TZBuffer queue;
    std::unique_ptr<TDefinicjaObiektu> house, hq;
    TObiekt *a = nullptr, *b = nullptr, *c = nullptr, *headquarters = nullptr;
    HeldGlobal<TMiasto*> heldCity{miasto};
    HeldGlobal<TMouse*> heldMouse{mouse};
    HeldGlobal<TGlobalSnd*> heldSound{globalSnd};
    HeldGlobal<TOptions*> heldOptions{options};
    HeldGlobal<TManagerObiektow*> heldKinds{managerObiektow};
    HeldGlobal<TZBuffer*> heldQueue{zBuffer};
    HeldGlobal<SelectedCab*> heldCab{selectedCab};
};

TEST_F(BuildingHover, BoxEdgesAreOutsideAndClearPixelsMiss) {
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->xp, 90);
    EXPECT_EQ(a->xk, 110);
    struct Case {
        int mx, my;
        TObiekt* expected;
    } cases[] = {
        {90, 90, nullptr},  // on the left edge
        {95, 80, nullptr},  // on the top edge
        {95, 100, nullptr}, // on the bottom edge
        {91, 81, nullptr},  // inside the box, on a clear pixel
        {96, 86, a},        // the first solid pixel past the clear corner
        {300, 290, c},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.mx << "," << k.my);
        map.listaObiektow[0]->onOver = 0;
        EXPECT_EQ(hover(k.mx, k.my), k.expected);
    }
}

TEST_F(BuildingHover, LaterBuildingWinsAnOverlapAndHoverHoldsInTheBox) {
    EXPECT_EQ(hover(105, 90), b);
    EXPECT_EQ(a->onOver, 1);
    // Once hit, a building stays hovered while the pointer stays in its box,
    // even over its clear corner; something else taking the pointer ends it.
    EXPECT_EQ(hover(91, 81), a);
    EXPECT_EQ(hover(91, 81, 2), nullptr);
    EXPECT_EQ(a->kolor, 255);
}

TEST_F(BuildingHover, NoHoverOutsidePlayOrWithAnotherCursor) {
    city.stanGry = stan::inLevelMenu;
    EXPECT_EQ(hover(95, 90), nullptr);
    city.stanGry = stan::play;
    pointer.id = 2;
    EXPECT_EQ(hover(95, 90), nullptr);
    pointer.id = 0;
    EXPECT_EQ(hover(95, 90), a);
}

TEST_F(BuildingHover, SoundPlaysWhenComingOntoAnotherBuilding) {
    struct Step {
        int mx, my;
        bool sound;
    } steps[] = {
        {95, 90, true},    // onto a
        {200, 200, false}, // ground
        {95, 90, false},   // back onto a: a was the last hovered
        {300, 290, true},  // onto c
        {95, 90, true},    // back onto a
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.mx << "," << s.my);
        EXPECT_EQ(frame(s.mx, s.my).find("NO SOUND: building_over") != std::string::npos, s.sound);
    }
    EXPECT_EQ(city.lastOver, a);
}

TEST_F(BuildingHover, HoveredBuildingIsDrawnGrownWithTheOutlinedPointer) {
    hover(95, 90);
    city.outlinePointerOverBuilding();
    city.rysujObiekty();
    EXPECT_EQ(pointer.outlined, 1);
    EXPECT_EQ((std::vector<int>{pointer.outlineCols[0], pointer.outlineCols[1], pointer.outlineCols[2]}),
              (std::vector<int>{200, 150, 150}));
    EXPECT_EQ(pointer.onOverInfo, 2);
    int grown = 0;
    for (const auto& it : queue.layers[4]) {
        if (it->sx == 1.1f) {
            ++grown;
            EXPECT_EQ(it->simple, 0);
            EXPECT_FLOAT_EQ(it->ay, -(10 - 20) * 0.05f);  // about the middle, not the foot
        }
    }
    EXPECT_EQ(grown, 1);
    EXPECT_EQ(queue.layers[4].size(), 4u);
}

TEST_F(BuildingHover, ClickWithoutCabOnlyRemembersTheBuilding) {
    hover(95, 90);
    EXPECT_EQ(frame(95, 90, true), "");
    EXPECT_EQ(a->kolor, 100);
    EXPECT_EQ(pointer.lastBuilding, "a");
}

TEST_F(BuildingHover, ClickAsksTheCabForAStopAndDoubleClickPlans) {
    FakeCab cab;
    selectedCab = &cab;
    hover(95, 90);
    frame(95, 90, true);
    EXPECT_EQ(cab.added, (std::vector<TObiekt*>{a}));
    EXPECT_EQ(pointer.leftPressed(), 0);  // an added stop resets the pointer
    EXPECT_EQ(pointer.lastBuilding, "a");
    EXPECT_EQ(cab.planned, nullptr);
    // The second press of a double click keeps the remembered building and plans from it.
    cab.queuedHere = a;
    frame(95, 90, true, true);
    EXPECT_EQ(cab.added.size(), 1u);  // already one of the stops
    EXPECT_EQ(cab.planned, a);
    // A double click whose first press was on another building plans nothing.
    cab.planned = nullptr;
    pointer.lastBuilding = "c";
    frame(95, 90, true, true);
    EXPECT_EQ(cab.planned, nullptr);
}

TEST_F(BuildingHover, ClickAtTheHeadquartersAndWithAFullQueue) {
    struct Case {
        const char* what;
        bool atHq;
        int flags;
        float fuel;
        int stops;
        int cursor;
        bool stopAdded, refuelPointer, tooMuch;
    } cases[] = {
        {"empty tank at HQ", true, 1, 1.0f, 0, 0, false, true, false},
        {"empty tank at HQ, no flags", true, 0, 1.0f, 0, 0, false, true, false},
        {"low tank at HQ", true, 1, 1.5f, 0, 0, true, false, false},
        {"low tank at HQ, no flags", true, 0, 1.5f, 0, 0, false, true, false},
        {"full enough at HQ", true, 1, 2.0f, 0, 0, true, false, false},
        {"full enough at HQ, no flags", true, 0, 2.0f, 0, 0, true, false, false},
        {"six stops", false, 1, 50.0f, 6, 0, false, false, true},
        {"six stops, empty tank at HQ", true, 1, 1.0f, 6, 0, false, true, false},
        {"six stops, refuelling pointer", false, 1, 50.0f, 6, 1, false, false, false},
        {"refuelling pointer", false, 1, 50.0f, 0, 1, false, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        FakeCab cab;
        cab.tank = k.fuel;
        cab.stops = k.stops;
        selectedCab = &cab;
        TObiekt* target = k.atHq ? headquarters : a;
        target->pickUp = target->dropOff = k.flags;
        pointer.id = 0;
        const int mx = target->x - 5, my = target->y - 10;
        hover(mx, my);
        ASSERT_EQ(city.over, target);
        pointer.id = k.cursor;  // the hover holds while another cursor is up
        std::string sounds = frame(mx, my, true);
        EXPECT_EQ(!cab.added.empty(), k.stopAdded);
        EXPECT_EQ(pointer.id == 1 && k.cursor == 0, k.refuelPointer);
        EXPECT_EQ(sounds.find("NO SOUND: toMuch") != std::string::npos, k.tooMuch);
    }
}

TEST_F(BuildingHover, WaitingClientsCutTheComboMeter) {
    FakeCab cab;
    selectedCab = &cab;
    TKlient waiting;
    a->klienci.push_back(&waiting);
    hover(95, 90);
    frame(95, 90, true);
    a->klienci.clear();
    EXPECT_FLOAT_EQ(cab.comboLimit, 150.0f);
}

TEST_F(BuildingHover, BookingCountsEachUnclaimedClientsWaitInItsResponseBin) {
    FakeCab cab;
    selectedCab = &cab;
    levelFigures.clearTallies();
    const int waited[] = {0, 1, 2, 3, 4, 6, 7, 100};  // two per bin: up to 1 s, 2-3, 4-6, above 6
    std::vector<TKlient> clients(std::size(waited) + 2);
    for (size_t i = 0; i < std::size(waited); ++i) clients[i].czasOczekiwania = waited[i];
    TTaxi assistantOrCab;
    clients[8].bedzieZabranyPrzez = &assistantOrCab;  // a cab already comes for it
    clients[9].bonusPrzyznany = 1;                   // counted when it arrived
    for (TKlient& k : clients) a->klienci.push_back(&k);
    hover(95, 90);
    frame(95, 90, true);
    EXPECT_EQ((std::vector<int>(std::begin(levelFigures.values().responseTimes), std::end(levelFigures.values().responseTimes))),
              (std::vector<int>{2, 2, 2, 2}));
    for (size_t i = 0; i < std::size(waited); ++i) EXPECT_EQ(clients[i].bonusPrzyznany, 1) << i;
    EXPECT_EQ(clients[8].bonusPrzyznany, 0);
    frame(95, 90, true);  // each client counts once
    EXPECT_EQ(levelFigures.values().responseTimes[3], 2);
    a->klienci.clear();
}

TEST_F(BuildingHover, PointerOverTheCabBoxReachesAboveItOnly) {
    FakeCab cab;
    cab.cx = 100;
    cab.cy = 100;
    selectedCab = &cab;
    struct Case {
        int mx, my, over;
    } cases[] = {{79, 99, 1}, {78, 99, 0}, {123, 99, 1}, {124, 99, 0},
                 {100, 100, 0}, {100, 79, 1}, {100, 78, 0}};
    for (const Case& k : cases) {
        pointer.x = k.mx;
        pointer.y = k.my;
        EXPECT_EQ(city.taxiOver(), k.over) << k.mx << "," << k.my;
    }
    selectedCab = nullptr;
    EXPECT_EQ(city.taxiOver(), 0);
}

TEST_F(BuildingHover, StopSignClickComesBeforeTheBuildingUnderIt) {
    FakeCab cab;
    selectedCab = &cab;
    cab.stopSignHit = true;
    frame(91, 81, true);
    EXPECT_EQ(city.overObiekt, nullptr);
    cab.stopSignHit = false;
    frame(91, 81, true);  // inside the box is enough, clear pixel or not
    EXPECT_EQ(city.overObiekt, a);
    frame(200, 200, true);
    EXPECT_EQ(city.overObiekt, nullptr);
}

TEST_F(BuildingHover, PassengersDestinationsLightUnlessOneWasLitAlready) {
    FakeCab cab;
    cab.destinations = {c};
    selectedCab = &cab;
    frame(200, 200);
    EXPECT_EQ(c->podswietl, 1);
    city.podswietlWybranyObiekt = 1;
    frame(200, 200);
    EXPECT_EQ(c->podswietl, 0);
}

TEST_F(BuildingHover, DestinationMarksFrameThePicture) {
    for (int i = 0; i < 4; ++i) {
        city.selectorBlue[i] = platform::createImage(4, 4);
        platform::setImageHandle(city.selectorBlue[i], i % 2 ? 4.0f : 0.0f, i / 2 ? 4.0f : 0.0f);
    }
    city.markDestination(*c);
    EXPECT_EQ(c->podswietl, 1);
    EXPECT_EQ(city.podswietlWybranyObiekt, 1);
    ASSERT_EQ(queue.layers[4].size(), 4u);
    const float corners[4][2] = {{290, 280}, {310, 280}, {290, 300}, {310, 300}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(queue.layers[4][size_t(i)]->x, corners[i][0]) << i;
        EXPECT_EQ(queue.layers[4][size_t(i)]->y, corners[i][1]) << i;
    }
}

// A client waits at building a with its face (10 by 10) above the building's
// box and its bubble (20 by 12) above the face; it wants to go to c.
class ClientOutsideTheBox : public BuildingHover {
protected:
    void SetUp() override {
        BuildingHover::SetUp();
        bubbleImages[0] = solidPicture(20, 12);  // drawn at (cxp - 10, cyp - 18): 90..110 by 22..34
        kind.img = {solidPicture(10, 10), solidPicture(10, 10), solidPicture(10, 10)};
        for (int i = 0; i < 4; ++i) city.selectorBlue[i] = platform::createImage(4, 4);
        a->cxp = 100;  // the face: 100..110 by 40..50, outside a's box (80..100)
        a->cyp = 40;
        client.typ = &kind;
        client.obiekt = a;
        client.punktDocelowy = c;
        a->klienci.push_back(&client);
    }
    void TearDown() override {
        a->klienci.clear();
        BuildingHover::TearDown();
    }
    bool destinationMarked() const { return c->podswietl == 1 && queue.layers[4].size() == 4; }

    TDKlient kind;
    TKlient client;
    HeldGlobal<platform::Image> heldBubble{bubbleImages[0]};
};

TEST_F(ClientOutsideTheBox, PointingAtTheFaceOrBubbleMarksTheDestinationButNotTheBuilding) {
    struct Case {
        const char* what;
        int mx, my;
        bool hit;
    } cases[] = {
        {"face", 105, 45, true},
        {"bubble", 92, 24, true},
        {"beside the face", 115, 45, false},
        {"between bubble and face", 95, 37, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        queue.clearAllLayers();
        pointer.outlined = 0;
        EXPECT_EQ(hover(k.mx, k.my), nullptr);
        EXPECT_EQ(a->onOver, 0);
        EXPECT_EQ(pointer.onOverInfo, k.hit ? 2 : 0);
        EXPECT_EQ(pointer.outlined, k.hit ? 1 : 0);
        EXPECT_EQ(destinationMarked(), k.hit);
        EXPECT_EQ(city.podswietlWybranyObiekt, k.hit ? 1 : 0);
        city.podswietlWybranyObiekt = 0;
    }
}

TEST_F(ClientOutsideTheBox, ClickOnTheBubbleBooksTheBuilding) {
    FakeCab cab;
    selectedCab = &cab;
    pointer.cursorAddOn = solidPicture(2, 2);
    frame(92, 24, true);
    EXPECT_EQ(cab.added, (std::vector<TObiekt*>{a}));
    EXPECT_EQ(pointer.leftPressed(), 0);  // the added stop resets the pointer
    EXPECT_EQ(pointer.cursorAddOn, nullptr);
    EXPECT_TRUE(destinationMarked());
}

TEST_F(ClientOutsideTheBox, NoBookingWhereNobodyIsPickedUpOrDroppedOffAndNoMarksOnTheRoute) {
    FakeCab cab;
    selectedCab = &cab;
    a->pickUp = a->dropOff = 0;
    cab.onRoute = c;
    frame(105, 45, true);
    EXPECT_TRUE(cab.added.empty());
    EXPECT_EQ(c->podswietl, 0);
    EXPECT_TRUE(queue.layers[4].empty());
}

TEST_F(ClientOutsideTheBox, HoveringTheBuildingMarksItsFirstClientsDestination) {
    hover(95, 90);
    EXPECT_EQ(city.over, a);
    EXPECT_TRUE(destinationMarked());
    FakeCab cab;
    cab.onRoute = c;
    selectedCab = &cab;
    queue.clearAllLayers();
    hover(95, 90);
    EXPECT_EQ(c->podswietl, 0);
}
