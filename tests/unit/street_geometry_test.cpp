// Street lanes: measuring, positions along a lane, the direction at a street
// change, and section registration.
#include <gtest/gtest.h>

#include "road_fixture.h"

namespace {

// The points of every lane's two curves all lie on y = 20, running from x 10 to 110 and from 110
// to 210. Each curve is therefore a straight run of length 100, and the street is 200 long.
TStreet twoStraightCurves() {
    TStreet s;
    for (int lane : {LANE_CENTRE, LANE_LEFT, LANE_RIGHT}) {
        s.addLane(lane, 10, 20, 43, 20, 110, 20, 76, 20);
        s.addLane(lane, 110, 20, 143, 20, 210, 20, 176, 20);
    }
    for (int lane : {LANE_LEFT, LANE_RIGHT, LANE_CENTRE}) s.calcLen(lane);
    return s;
}

}  // namespace

// Each part holds its share of the street, 100 / 200 = 0.5. Its acc is 2 divided by the part's
// length, 0.02 here.
TEST(StreetLanes, StraightCurvesMeasureAndShareTheirLane) {
    TStreet s = twoStraightCurves();
    ASSERT_EQ(s.parts.size(), 2u);
    EXPECT_NEAR(s.parts[0].length, 100.0f, 0.01f);
    EXPECT_NEAR(s.length, 200.0f, 0.02f);
    EXPECT_NEAR(s.parts[0].perc, 0.5f, 1e-5f);
    EXPECT_NEAR(s.parts[1].perc, 0.5f, 1e-5f);
    EXPECT_NEAR(s.parts[0].acc, 2.0f / s.parts[0].length, 1e-6f);
}

// Positions are fractions of the whole street, clamped to 0 and 1: 0.25 is 50 along, so x = 10 +
// 50 = 60, while -0.2 gives the start and 1.7 the end. Coordinate 0 is x, 1 is y, and index 2
// gives 0.
TEST(StreetLanes, PositionsMapToPointsAndClamp) {
    TStreet s = twoStraightCurves();
    struct Case {
        float pos;
        int x, y;
    } cases[] = {
        {0.5f, 110, 20},  // a boundary belongs to the earlier curve: its end point
        {1.0f, 210, 20},  {1.7f, 210, 20}, {0.0f, 10, 20},
        {-0.2f, 10, 20},  {0.25f, 60, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos);
        for (int lane : {LANE_LEFT, LANE_RIGHT, LANE_CENTRE}) {
            EXPECT_NEAR(s.calcPos(c.pos, 0, lane), c.x, 1);
            EXPECT_EQ(s.calcPos(c.pos, 1, lane), c.y);
        }
    }
    EXPECT_EQ(s.calcPos(0.5f, 2, LANE_CENTRE), 0);
}

using StreetChange = RoadFixture;

// Position 0.5 already counts as street 1's end, and 0.49 as its start. Leaving by the end into 3,
// which starts there, gives dt 0.01 and entry 0. Into 2, which ends there, the cab enters at 1
// with dt -0.01. The start, a street sharing no end point, or no street at all gives 0 for both.
TEST_F(StreetChange, DirectionAndEntryFollowTheSharedEndPoint) {
    // 1 runs (0,10)-(300,10); 2 is built reversed so that its end is 1's end;
    // 3 starts at 1's end; 4 touches nothing.
    TStreet* one = street(1, 300, {}, {"2", "3"});
    auto reversed = std::make_unique<TStreet>();
    reversed->id = "2";
    reversed->intID = 2;
    for (int lane : {LANE_CENTRE, LANE_LEFT, LANE_RIGHT})
        reversed->addLane(lane, 300, 200, 300, 150, 300, 10, 300, 60);
    TStreet* two = reversed.get();
    // appendStreet takes the street over, so the raw pointer is kept before the move.
    loader.appendStreet(std::move(reversed));
    auto fromEnd = std::make_unique<TStreet>();
    fromEnd->id = "3";
    fromEnd->intID = 3;
    for (int lane : {LANE_CENTRE, LANE_LEFT, LANE_RIGHT})
        fromEnd->addLane(lane, 300, 10, 350, 10, 500, 10, 450, 10);
    TStreet* three = fromEnd.get();
    loader.appendStreet(std::move(fromEnd));
    TStreet* four = street(4, 100, {}, {});

    struct Case {
        TStreet* next;
        float pos, dt, entry;
    } cases[] = {
        {two, 0.8f, -0.01f, 1.0f},  {three, 0.8f, 0.01f, 0.0f}, {three, 0.5f, 0.01f, 0.0f},
        {two, 0.3f, 0.0f, 0.0f},    {three, 0.49f, 0.0f, 0.0f}, {four, 0.9f, 0.0f, 0.0f},
        {nullptr, 0.9f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.next ? c.next->id : "none") << " at " << c.pos);
        EXPECT_FLOAT_EQ(loader.findDT(one, c.next, c.pos), c.dt);
        EXPECT_FLOAT_EQ(loader.findPos(one, c.next, c.pos), c.entry);
    }
    // Leaving 3 through its start (pos below 0.5) into 1's end.
    EXPECT_FLOAT_EQ(loader.findDT(three, one, 0.2f), -0.01f);
    EXPECT_FLOAT_EQ(loader.findPos(three, one, 0.2f), 1.0f);
}

// Twelve streets form a ring, street 7 being given 8 and 6 as its two lists. Its length of 100.7 x
// 7 = 704.9 is kept as 704. The section points at the street's own connectsTo list rather than a
// copy. Ids match as text, so "07" finds nothing.
TEST_F(StreetChange, SectionsShareTheStreetsConnectionLists) {
    for (int i = 1; i <= 12; ++i)
        street(i, 100.7f * i, {std::to_string(i % 12 + 1)}, {std::to_string((i + 10) % 12 + 1)});
    EXPECT_EQ(sections.maxID, 12);
    TOdcinekDrogi* seven = sections.znajdzOdcinek("7");
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->street, loader.getByID("7"));
    EXPECT_EQ(seven->dlugosc, 704);
    EXPECT_EQ(seven->listaLacznikow, &loader.getByID("7")->connectsTo);
    EXPECT_EQ(sections.znajdzOdcinek("13"), nullptr);
    EXPECT_EQ(loader.getByID("07"), nullptr);
    sections.wyczysc();
    EXPECT_EQ(sections.maxID, 0);
    EXPECT_TRUE(sections.listaOdcinkow.empty());
}
