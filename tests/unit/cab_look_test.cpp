// How the cab and the route display look: the bounce, the body over its
// wheels, the lift cabin, the dashboard seats, the stop signs under the
// pointer, and the models and client kinds the content provides.
#include <array>
#include <filesystem>

#include "cab_world.h"
#include "held_global.h"

// Fixture for the look tests: the cab stands on street 1 at 0.2, and every picture of its model,
// the wheels and the lift cabin is a 2×2 image. Each drawn item therefore carries a non-null image
// that the tests can match by identity.
class CabLook : public CabWorld {
protected:
    void SetUp() override {
        CabWorld::SetUp();
        model.max_xscale = 0.1f;
        model.max_yscale = 0.1f;
        for (auto* set : {&model.side, &model.front, &model.back})
            for (auto& img : *set) img = platform::createImage(2, 2);
        for (auto& img : model.wheels) img = platform::createImage(2, 2);
        for (auto& img : liftImages) img = platform::createImage(2, 2);
        cab = cabAt(1, 0.2f);
        // The cab draws from the fixture's own model, which lives as long as the test does.
        cab->cab.cd = &model;
    }
    void TearDown() override {
        // liftImages is global; emptying it here keeps these images out of later tests, including
        // Content, which checks that loading fills it.
        liftImages = {};
        CabWorld::TearDown();
    }

    // Snapshot of one queued draw: its image (null when the queued object is not an image),
    // position, horizontal scale (negative when mirrored), depth, and red and green tint.
    struct Item {
        platform::Image img;
        float x, y, sx;
        int z;
        int r, g;
    };
    // Copies a layer in queue order and keeps non-image entries as null images, so indices still
    // match the draw order.
    std::vector<Item> onLayer(int layer) const {
        std::vector<Item> items;
        for (const auto& it : queue.layers[size_t(layer)]) {
            const auto* img = std::get_if<platform::Image>(&it->obj);
            items.push_back({img ? *img : nullptr, it->x, it->y, it->sx, it->z, it->r, it->g});
        }
        return items;
    }

    // One frame's look of the cab: its body placed, then drawn.
    void drawCab() {
        cab->updateLook();
        cab->rysuj();
    }

    TCabDef model;
    TTaxi* cab = nullptr;
};

// One update moves the bounce from frame 84 to 90, a step of 6, leaving xs at 0.935 and ys at
// 0.85. Once zadowolenie is 2, the next update jumps 12 frames, from 90 to 102.
TEST_F(CabLook, TheBounceSquashesAndStretchesAgainstEachOther) {
    cab->cab.currentFrame = 84;
    cab->cab.update();
    EXPECT_EQ(cab->cab.currentFrame, 90);
    EXPECT_NEAR(cab->cab.xs, 0.935f, 1e-5);
    EXPECT_NEAR(cab->cab.ys, 0.85f, 1e-5);
    cab->zadowolenie = 2;
    cab->cab.update();
    EXPECT_EQ(cab->cab.currentFrame, 102);
}

// Facing 2 draws exactly two items on layer 4: the wheels first, then the side body 10 depth units
// higher, so the body covers them. Facing 0 reuses the side view with a negative x scale.
TEST_F(CabLook, TheBodyCoversItsWheels) {
    cab->kierunek = 2;
    drawCab();
    std::vector<Item> items = onLayer(4);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].img, model.wheels[0]);
    EXPECT_EQ(items[1].img, model.side[0]);
    EXPECT_EQ(items[1].z, items[0].z + 10);
    queue.clearAllLayers();
    cab->kierunek = 0;
    drawCab();
    EXPECT_LT(onLayer(4)[1].sx, 0);  // the side view mirrored for driving left
}

// On map type 2, street 6 adds a lift cabin in two parts around the cab: liftImages[5] first and
// liftImages[6] last. The last is placed at depth x + 800·y + 4000; for x = 100 and y = 50 that is
// 44100. On map type 1, street 8 draws only the cab's two items.
TEST_F(CabLook, OnTheSkiMapsCableStreetsCarryALiftCabin) {
    city.mapType = 2;
    cab->road = 6;
    cab->kierunek = 0;
    drawCab();
    std::vector<Item> items = onLayer(4);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items.front().img, liftImages[5]);
    EXPECT_EQ(items.back().img, liftImages[6]);
    EXPECT_EQ(items.back().z, int(items.back().x + items.back().y * 800) + 4000);  // the upper part over the cab
    queue.clearAllLayers();
    city.mapType = 1;  // street 8 has a lift only on the second ski map
    cab->road = 8;
    drawCab();
    EXPECT_EQ(onLayer(4).size(), 2u);
}

// A queued stop at b2 and one happy passenger going there fill layer 6 with five items. The two
// empty seats come last, at x = 352 and x = 414, 62 px apart. Layer 5 stays empty because the
// passenger's destination is already a queued stop.
TEST_F(CabLook, TheDashboardShowsPortraitsThenEmptySeats) {
    cab->dodajZadanie(b("b2"));
    passenger(cab, "b1", "b2", MOOD_HAPPY);
    drawCab();
    std::vector<Item> seats = onLayer(6);
    ASSERT_EQ(seats.size(), 5u);  // bubble, face and icon of one passenger, two empty seats
    EXPECT_EQ(seats[1].x, 300);
    EXPECT_EQ(seats[3].x, 352);
    EXPECT_EQ(seats[4].x, 414);
    EXPECT_TRUE(onLayer(5).empty());  // its destination is queued: no red corners
}

// Three riders' seat cards (bubble, destination icon, face) stand side by
// side: no picture of one seat's card covers any of the next one's, with the
// contented bubble or the wider cross one. The bubbles once spread over the
// neighbouring seats and hid their destinations.
TEST_F(CabLook, ThreeRidersSeatCardsStandApart) {
    HeldGlobal heldBubbles(bubbleImages);
    for (size_t i = 0; i < bubbleImages.size(); ++i) {
        // Bubble images 0 and 1 are 104×84 with their handle at (52, 64); the others are 132×96
        // with their handle at (66, 77). The loop below tries bubble kinds from both sizes.
        bubbleImages[i] = platform::createImage(i < 2 ? 104 : 132, i < 2 ? 84 : 96);
        platform::setImageHandle(bubbleImages[i], i < 2 ? 52 : 66, i < 2 ? 64 : 77);
    }
    for (auto& face : clients.typ[0]->img) {
        // The face handle sits near the bottom centre, so each face rises above its drawn point.
        face = platform::createImage(40, 48);
        platform::setImageHandle(face, 20, 46);
    }
    const platform::Image icon = platform::createImage(32, 32);
    // With a middle handle, the icon's box is centred on its drawn point.
    platform::midHandleImage(icon);
    b("b2")->tdo->iconImg = icon;
    std::vector<TKlient*> riders;
    for (int seat = 0; seat < 3; ++seat) riders.push_back(passenger(cab, "b1", "b2", MOOD_HAPPY));
    struct Box {
        float left, top, right, bottom;
    };
    for (int bubble : {0, 1, 2, 5}) {
        for (TKlient* k : riders) k->bubble = bubble;
        queue.clearAllLayers();
        drawCab();
        std::vector<std::vector<Box>> seats(3);
        size_t n = 0;
        // Takes the first nine image items of layer 6, three per seat in draw order. It stops at
        // the first non-image or null entry, so a seat that draws fewer pictures fails the count
        // check.
        for (const auto& it : queue.layers[6]) {
            const auto* img = std::get_if<platform::Image>(&it->obj);
            if (n >= 9 || !img || !*img) break;
            // Box edges come from the handle and the scale. A 104-wide bubble with handle 52 drawn
            // at x = 300 with sx = 1 spans 248 to 352.
            const float left = it->x - platform::imageHandleX(*img) * it->sx;
            const float top = it->y - platform::imageHandleY(*img) * it->sy;
            seats[n++ / 3].push_back({left, top, left + float(platform::imageWidth(*img)) * it->sx,
                                      top + float(platform::imageHeight(*img)) * it->sy});
        }
        ASSERT_EQ(n, 9u) << "bubble " << bubble;
        // Each pair of seats is checked box against box. Two boxes pass if they are apart on
        // either axis; touching edges count as apart.
        for (int a = 0; a < 3; ++a)
            for (int c = a + 1; c < 3; ++c)
                for (const Box& p : seats[size_t(a)])
                    for (const Box& q : seats[size_t(c)])
                        EXPECT_TRUE(p.right <= q.left || q.right <= p.left || p.bottom <= q.top || q.bottom <= p.top)
                            << "bubble " << bubble << ": seat " << a + 1 << " over seat " << c + 1;
    }
}

// The second sign stands 5 px right of the first. Hover reaches 13 px from a sign on each axis,
// inclusive: dx = 18 still hovers because it is 13 px from the second sign, while 19 and 14 miss.
// updateAll returns 1 when any sign is hovered.
TEST_F(CabLook, StopSignsHoverWithinThirteenPixelsAndOnlyTheFirstGrows) {
    cab->dodajZadanie(b("b2"));
    cab->dodajZadanie(b("b3"));
    ASSERT_EQ(signs.stopSignsList.size(), 2u);
    TStopSign* first = signs.stopSignsList[0].get();
    TStopSign* second = signs.stopSignsList[1].get();
    second->x = first->x + 5;
    second->y = first->y;
    struct Row {
        int dx, dy, hovered;
    };
    for (Row row : {Row{-13, 13, 1}, Row{-14, 0, 0}, Row{18, -13, 1}, Row{19, 0, 0}, Row{0, 14, 0}}) {
        pointer.x = first->x + row.dx;
        pointer.y = first->y + row.dy;
        EXPECT_EQ(TStopSign::updateAll(), row.hovered) << row.dx << ", " << row.dy;
    }
    pointer.x = first->x;
    pointer.y = first->y;
    // A press where both signs are in reach hovers and clicks only the first, which grows to scale
    // 1.1 while the second stays at 1.
    pointer._leftPressed = 1;
    EXPECT_EQ(TStopSign::updateAll(), 1);
    EXPECT_EQ(hoveredStopSign, first);
    EXPECT_EQ(stopSignClicked, 1);
    EXPECT_FLOAT_EQ(first->s, 1.1f);
    EXPECT_FLOAT_EQ(second->s, 1.0f);
}

TEST_F(CabLook, SignsAreTintedByStopNumberAndNumbersPastNineUseSmallDigits) {
    // Twelve stops at b1 give signs numbered 1 to 12. The small digit images are made afterwards,
    // before drawing.
    for (int i = 0; i < 12; ++i) {
        auto stop = std::make_shared<TZadanie>();
        stop->obiekt = b("b1");
        TStopSign::dodaj(stop);
    }
    for (auto& img : signs.stopNumbersSmall) img = platform::createImage(1, 1);
    signs.rysujDrogeDoCelu();
    std::vector<Item> items = onLayer(5);
    // Items 1, 4 and 7 are read as the tinted parts of signs 1, 2 and 3: white, red (green channel
    // 30) and green (green channel 230).
    EXPECT_EQ(items[1].r, 255);  // 1 white
    EXPECT_EQ(items[1].g, 255);
    EXPECT_EQ(items[4].g, 30);  // 2 red
    EXPECT_EQ(items[7].g, 230);  // 3 green
    const Item& units = items.back();
    const Item& tens = items[items.size() - 2];
    const TStopSign& twelfth = *signs.stopSignsList.back();
    // Sign 12 is drawn with two small digits: the tens digit 1 at x − 6 and the units digit 2 at x
    // + 4. The units digit's depth is x + 800·y + 1800.
    EXPECT_EQ(tens.img, signs.stopNumbersSmall[1]);
    EXPECT_EQ(units.img, signs.stopNumbersSmall[2]);
    EXPECT_EQ(tens.x, twelfth.x - 6);
    EXPECT_EQ(units.x, twelfth.x + 4);
    EXPECT_EQ(units.z, int(units.x + units.y * 800) + 1800);  // raised over the sign
}

// The program folder's content: every client kind and the cab model load.
class Content : public ::testing::Test {
protected:
    // Relative content paths are read from VANTRO_GAME_DIR. TearDown restores the previous
    // directory and empties the global cab definitions and lift images that loading fills.
    void SetUp() override {
        before = std::filesystem::current_path();
        std::filesystem::current_path(VANTRO_GAME_DIR);
    }
    void TearDown() override {
        std::filesystem::current_path(before);
        cabDefinitions.clear();
        liftImages = {};
    }
    std::filesystem::path before;
};

// Each of the eight client kinds must load every face, three pick-up and three drop-off texts,
// strictly rising patience levels, waiting sounds and a first drop-off sound.
TEST_F(Content, EveryClientKindHasFacesTextsAndVoices) {
    TKlienci kinds;
    kinds.wgrajDefinicje();
    for (int i = 0; i < 8; ++i) {
        const TDKlient* k = kinds.typ[i].get();
        ASSERT_TRUE(k) << "kind " << i + 1;
        for (const auto& face : k->img) EXPECT_TRUE(face) << "kind " << i + 1;
        for (int row = 0; row < 3; ++row) {
            EXPECT_FALSE(k->getPickUpTxt(row).empty()) << "kind " << i + 1;
            EXPECT_FALSE(k->getDropOffTxt(row).empty()) << "kind " << i + 1;
        }
        EXPECT_LT(k->patience[0], k->patience[1]);
        EXPECT_LT(k->patience[1], k->patience[2]);
        EXPECT_FALSE(k->sfxWaiting.empty());
        EXPECT_TRUE(k->sfxDropOff.at(0));
    }
}

TEST_F(Content, TheCabModelLoadsWithEveryPictureAndIsTheFallback) {
    // Exactly one cab definition loads, and asking for ID 5 returns that one definition.
    TCabDef::loadDefs();
    ASSERT_EQ(cabDefinitions.size(), 1u);
    const TCabDef& d = *cabDefinitions[0];
    for (const auto* set : {&d.side, &d.front, &d.back})
        for (const auto& img : *set) EXPECT_TRUE(img);
    for (const auto& img : d.wheels) EXPECT_TRUE(img);
    for (const auto& img : liftImages) EXPECT_TRUE(img);
    EXPECT_EQ(platform::imageHandleX(d.side[0]), 28);
    EXPECT_EQ(TCabDef::findByID(5), cabDefinitions[0].get());
}
