// The pointer over buildings: box edges, solid pixels, overlaps and the
// hover sound's timing.
#include <gtest/gtest.h>

#include "gameplay/miasto.h"
#include "road_fixture.h"

namespace {

// A 20 by 20 picture, solid but for a clear 5 by 5 top-left corner, its
// handle at the middle of its foot.
std::unique_ptr<TDefinicjaObiektu> cornerCutKind() {
    platform::Pixmap pm = platform::createPixmap(20, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) pm.write(x, y, x < 5 && y < 5 ? 0x00000000 : 0xFF808080);
    auto d = std::make_unique<TDefinicjaObiektu>();
    d->img = platform::imageFromPixmap(pm);
    d->ox = 10;
    d->oy = 20;
    platform::setImageHandle(d->img, 10, 20);
    return d;
}

}  // namespace

class BuildingHover : public RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        miasto = &city;
        street(1, 300, {}, {});
        kind = cornerCutKind();
        for (const char* id : {"a", "b", "c"}) {
            auto e = std::make_unique<TObiektNaMapie>();
            e->id_on_map = id;
            e->tdo = kind.get();
            map.listaObiektowNaMapie.push_back(std::move(e));
        }
        a = map.dodajObiekt("a", 100, 100, 1, 0.5f);  // box 90..110 by 80..100
        b = map.dodajObiekt("b", 112, 100, 1, 0.5f);  // box 102..122: overlaps a from x 103
        c = map.dodajObiekt("c", 300, 300, 1, 0.5f);
    }
    void TearDown() override {
        miasto = nullptr;
        RoadFixture::TearDown();
    }
    TObiekt* hover(int mx, int my, int onOverInfo = 0) {
        city.updateOverBuilding(mx, my, onOverInfo);
        return city.over;
    }
    TMiasto city;
    std::unique_ptr<TDefinicjaObiektu> kind;
    TObiekt *a = nullptr, *b = nullptr, *c = nullptr;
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
        EXPECT_EQ(city.updateOverBuilding(s.mx, s.my, 0), s.sound);
    }
    EXPECT_EQ(city.lastOver, a);
}
